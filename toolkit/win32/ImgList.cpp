// The Win32 backend of image lists: the pictures' resources, kept by path.
//
// Not yet built: an HIMAGELIST of the pictures for the tool bar, coloured for the theme.

#include "toolkit/ImgList.h"

#include <vector>

#include "toolkit/FormReader.h"
#include "toolkit/private/Backend.h"

class TImageListPrivate {
 public:
  std::vector<std::string> images;
};

TImageList::TImageList(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TImageListPrivate>()) {}

TImageList::~TImageList() = default;

int TImageList::Count() const { return static_cast<int>(d->images.size()); }

void TImageList::AddResource(const AnsiString& resourcePath) {
  std::optional<std::string> bytes = ProgramResource(resourcePath);
  if (!bytes) throw EReadError("no picture '" + resourcePath + "'");
  d->images.push_back(std::move(*bytes));
}
