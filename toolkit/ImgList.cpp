#include "toolkit/ImgList.h"

#include "toolkit/PropertyTable.h"
#include "toolkit/private/ImgListPrivate.h"
#include "toolkit/private/QtBridge.h"

#include <algorithm>

TImageList::TImageList(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TImageListPrivate>()) {}

TImageList::~TImageList() = default;

int TImageList::Count() const { return static_cast<int>(d->images.size()); }

void TImageList::AddResource(const AnsiString& resourcePath) {
  const QPixmap image = ResourcePixmap(resourcePath, std::max(FWidth, FHeight));
  if (image.isNull()) throw EReadError("no picture '" + resourcePath + "'");
  d->images.push_back(image);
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
