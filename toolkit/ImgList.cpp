// The members of ImgList's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ImgList.h"

#include "toolkit/Graphics.h"
#include "toolkit/PropertyTable.h"

void TImageList::AddResource(const AnsiString& resourcePath) {
  AddPicture(resourcePath);
  FResources.push_back(resourcePath);
}

void TImageList::ChangeScale(int to, int from) {
  const int width = ScaledLength(FWidth, to, from);
  const int height = ScaledLength(FHeight, to, from);
  if ((width == FWidth && height == FHeight) || width <= 0 || height <= 0 || width > MaxDibSide ||
      height > MaxDibSide) {
    return;
  }
  FWidth = width;
  FHeight = height;
  ClearPictures();
  for (const AnsiString& path : FResources) AddPicture(path);
}

const TPropertyTable<TImageList>& TImageList::PublishedProperties() {
  static const TPropertyTable<TImageList> table{
      {{"Width", [](TImageList& list, const TPropertyValue& value,
                    TFormReader&) { list.FWidth = value.AsInteger(); }},
       {"Height", [](TImageList& list, const TPropertyValue& value,
                     TFormReader&) { list.FHeight = value.AsInteger(); }},
       {"Images", [](TImageList& list, const TPropertyValue& value, TFormReader&) {
          for (const TPropertyValue& item : value.AsList()) list.AddResource(item.AsString());
        }}}};
  return table;
}

bool TImageList::SetPublished(const AnsiString& name, const TPropertyValue& value,
                              TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TComponent::SetPublished(name, value, reader);
}
