// ImgList's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

#include "toolkit/ImgList.h"

#include "toolkit/PropertyTable.h"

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
