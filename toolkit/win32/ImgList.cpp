// The Win32 backend of image lists: the pictures' pixels, read from the program's resources
// by platform/Dib at the list's size, and an icon of each made when it is first shown.
//
// Not yet built: pictures drawn in grey alone are not recoloured for a dark face.

#include "toolkit/ImgList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Dib.h"
#include "toolkit/Backend.h"
#include "toolkit/FormReader.h"
#include "toolkit/Graphics.h"
#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/Painting.h"

class TImageListPrivate {
 public:
  TImageListPrivate() = default;
  ~TImageListPrivate() { Clear(); }

  void Clear() {
    for (HICON icon : icons) {
      if (icon != nullptr) DestroyIcon(icon);
    }
    if (list != nullptr) ImageList_Destroy(list);
    pictures.clear();
    icons.clear();
    list = nullptr;
    listed = 0;
  }
  TImageListPrivate(const TImageListPrivate&) = delete;
  TImageListPrivate& operator=(const TImageListPrivate&) = delete;

  static TImageListPrivate& Of(const TImageList& list) { return *list.d; }

  std::vector<DibPicture> pictures;
  std::vector<HICON> icons;   // by index, made on first use
  HIMAGELIST list = nullptr;  // of every picture, made on first use
  int listed = 0;             // the pictures the list has
};

TImageList::TImageList(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TImageListPrivate>()) {}

TImageList::~TImageList() = default;

int TImageList::Count() const { return static_cast<int>(d->pictures.size()); }

void TImageList::ClearPictures() { d->Clear(); }

void TImageList::AddPicture(const AnsiString& resourcePath) {
  const std::optional<std::string> bytes = ProgramResource(resourcePath);
  if (!bytes) throw EReadError("no picture '" + resourcePath + "'");
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes->data()),
                                            bytes->size());
  DibPicture picture = ReadIconFile(data, std::max(FWidth, FHeight));
  if (picture.Empty()) picture = ReadBitmapFile(data);
  if (picture.Empty()) throw EReadError("no picture '" + resourcePath + "'");
  // The list's pictures are all of its size: a file without one of it gives the nearest.
  if (picture.width != FWidth || picture.height != FHeight) {
    picture = ScaledPicture(picture, FWidth, FHeight);
  }
  d->pictures.push_back(std::move(picture));
  d->icons.push_back(nullptr);
}

HICON IconOf(const TImageList& list, int index) {
  TImageListPrivate& d = TImageListPrivate::Of(list);
  if (index < 0 || index >= static_cast<int>(d.pictures.size())) return nullptr;
  HICON& icon = d.icons[static_cast<size_t>(index)];
  if (icon == nullptr) icon = IconOfPicture(d.pictures[static_cast<size_t>(index)]);
  return icon;
}

namespace {

// Adds pictures of the list's size to it in one call, side by side in one bitmap whose alpha
// the list keeps: an icon each would cost the system several calls of its server apiece.
void AddToList(HIMAGELIST list, std::span<const DibPicture> pictures, int width, int height) {
  if (pictures.empty() || width <= 0 || height <= 0) return;
  const int stripWidth = width * static_cast<int>(pictures.size());
  std::uint32_t* target = nullptr;
  HBITMAP strip = NewTopDownBitmap(stripWidth, height, target);
  if (strip == nullptr) return;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::vector<std::uint32_t> pixels = PremultipliedPixels(pictures[i], false);
    for (int row = 0; row < height; ++row) {
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                  target + static_cast<std::ptrdiff_t>(row) * stripWidth +
                      static_cast<std::ptrdiff_t>(i) * width);
    }
  }
  ImageList_Add(list, strip, nullptr);
  DeleteObject(strip);
}

}  // namespace

HIMAGELIST ImageListOf(const TImageList& images) {
  TImageListPrivate& d = TImageListPrivate::Of(images);
  if (d.list == nullptr) {
    d.list = ImageList_Create(images.Width(), images.Height(), ILC_COLOR32 | ILC_MASK,
                              static_cast<int>(d.pictures.size()), 4);
  }
  if (d.list == nullptr) return nullptr;
  // Pictures added since the list was made join it, in their order (all of the list's size).
  const auto pending =
      std::span<const DibPicture>(d.pictures).subspan(static_cast<size_t>(d.listed));
  AddToList(d.list, pending, images.Width(), images.Height());
  d.listed = images.Count();
  return d.list;
}
