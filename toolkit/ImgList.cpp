#include "toolkit/ImgList.h"

#include <QPixmap>

#include "toolkit/FormReader.h"

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

TImageList::~TImageList() {
  for (QPixmap* image : FImages) delete image;
}

void TImageList::AddResource(const AnsiString& resourcePath) {
  auto* image = new QPixmap(QString::fromStdString(":/" + resourcePath));
  if (image->isNull()) {
    delete image;
    throw EReadError("no picture '" + resourcePath + "'");
  }
  FImages.push_back(image);
}

const QPixmap* TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FImages[static_cast<size_t>(index)];
}

bool TImageList::SetPublished(const AnsiString& name, const TPropertyValue& value,
                              TFormReader& reader) {
  if (name == "Width") {
    FWidth = value.AsInteger();
  } else if (name == "Height") {
    FHeight = value.AsInteger();
  } else if (name == "Images") {
    for (const TPropertyValue& item : value.AsList()) AddResource(item.AsString());
  } else {
    return TComponent::SetPublished(name, value, reader);
  }
  return true;
}
