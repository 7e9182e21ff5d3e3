#include "toolkit/qt/TextPictures.h"

#include <QHash>

#include <cstring>
#include <new>

#include "platform/linux/PageBlocks.h"

namespace {

// What a kept picture costs beyond its pixels and its name's characters: the entry, the
// list's and the index's nodes, the strings' and the image's headers, rounded up.
constexpr std::size_t BookkeepingBytes = 512;

// Room for two colourings of a whole chart at 72 points; larger sizes are drawn afresh once
// it is full.
constexpr std::size_t KeptPicturesBudget = 16 * 1024 * 1024;

}  // namespace

std::size_t TTextPictures::THash::operator()(const TTextPictureName& name) const {
  return qHashMulti(0, name.font, name.text, name.ink, name.background, name.pixelRatio);
}

namespace {

// The pages of a kept picture start with their own size, so that the image can give them
// back; the pixels follow, aligned for any pixel format.
struct TPagesHeader {
  std::size_t bytes;
};
constexpr std::size_t PixelsOffset = 64;
static_assert(sizeof(TPagesHeader) <= PixelsOffset);

void GivePicturePagesBack(void* pages) {
  GivePageBlockBack(pages, static_cast<TPagesHeader*>(pages)->bytes);
}

std::size_t PicturePagesSize(const QImage& picture) {
  return PixelsOffset + static_cast<std::size_t>(picture.sizeInBytes());
}

}  // namespace

QImage TTextPictures::PagedCopy(const QImage& picture) {
  const std::size_t bytes = PicturePagesSize(picture);
  void* pages = TakePageBlock(bytes);
  if (pages == nullptr) return {};
  new (pages) TPagesHeader{bytes};
  auto* pixels = static_cast<uchar*>(pages) + PixelsOffset;
  std::memcpy(pixels, picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
  QImage copy(pixels, picture.width(), picture.height(), picture.bytesPerLine(), picture.format(),
              GivePicturePagesBack, pages);
  copy.setDevicePixelRatio(picture.devicePixelRatio());
  return copy;
}

std::size_t TTextPictures::CostOf(const TTextPictureName& name, const QImage& picture) {
  return PageBlockSize(PicturePagesSize(picture)) +
         static_cast<std::size_t>(name.font.size() + name.text.size()) * sizeof(QChar) +
         BookkeepingBytes;
}

const QImage* TTextPictures::Find(const TTextPictureName& name) {
  const auto found = FIndex.find(name);
  if (found == FIndex.end()) return nullptr;
  FEntries.splice(FEntries.begin(), FEntries, found->second);
  return &found->second->picture;
}

void TTextPictures::Keep(const TTextPictureName& name, const QImage& picture) {
  const std::size_t bytes = CostOf(name, picture);
  if (picture.isNull() || bytes > FBudget) return;
  if (const auto found = FIndex.find(name); found != FIndex.end()) {
    FBytes -= found->second->bytes;
    FEntries.erase(found->second);
    FIndex.erase(found);
  }
  while (!FEntries.empty() && FBytes + bytes > FBudget) DropLeastRecentlyUsed();
  QImage copy = PagedCopy(picture);
  if (copy.isNull()) return;
  FEntries.push_front({name, std::move(copy), bytes});
  FIndex.emplace(name, FEntries.begin());
  FBytes += bytes;
}

void TTextPictures::DropLeastRecentlyUsed() {
  const TEntry& last = FEntries.back();
  FBytes -= last.bytes;
  FIndex.erase(last.name);
  FEntries.pop_back();
}

TTextPictures& KeptTextPictures() {
  static TTextPictures kept(KeptPicturesBudget);
  return kept;
}
