// The Qt backend of image lists.

#include "toolkit/ImgList.h"

#include "toolkit/FormReader.h"
#include "toolkit/qt/ImgListPrivate.h"
#include "toolkit/qt/QtBridge.h"

#include <algorithm>
#include <utility>

TImageList::TImageList(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TImageListPrivate>()) {}

TImageList::~TImageList() = default;

int TImageList::Count() const { return static_cast<int>(d->images.size()); }

void TImageList::ClearPictures() { d->images.clear(); }

void TImageList::AddPicture(const AnsiString& resourcePath) {
  const QPixmap image = ResourcePixmap(resourcePath, std::max(FWidth, FHeight));
  if (image.isNull()) throw EReadError("no picture '" + resourcePath + "'");
  d->images.emplace_back(image);
}

TImageListPrivate::TEntry::TEntry(QPixmap image) : picture(std::move(image)) {
  const QImage pixels = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  int darkest = 256;
  monochrome = true;
  for (int y = 0; y < pixels.height() && monochrome; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      const int red = qRed(line[x]);
      if (red != qGreen(line[x]) || red != qBlue(line[x])) {
        monochrome = false;
        break;
      }
      darkest = std::min(darkest, red);
    }
  }
  if (darkest >= 255) monochrome = false;  // nothing drawn, or only in white
  if (monochrome) ink = QColor(darkest, darkest, darkest);
}

const QPixmap* ImageOf(const TImageList& list, int index, const QColor& face, const QColor& text) {
  const std::vector<TImageListPrivate::TEntry>& images = TImageListPrivate::Of(list).images;
  if (index < 0 || static_cast<size_t>(index) >= images.size()) return nullptr;
  const TImageListPrivate::TEntry& entry = images[static_cast<size_t>(index)];
  if (!entry.monochrome || ContrastRatio(entry.ink, face) >= ReadableContrast ||
      ContrastRatio(text, face) <= ContrastRatio(entry.ink, face)) {
    return &entry.picture;
  }
  if (entry.inked.isNull() || entry.inkedWith != text) {
    // The ink becomes the text colour; a lighter grey moves toward it as far as it was dark.
    QImage pixels = entry.picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
      for (int x = 0; x < pixels.width(); ++x) {
        const int grey = qRed(line[x]);
        const int inkShare = std::clamp((255 - grey) * 255 / (255 - entry.ink.red()), 0, 255);
        const auto channel = [&](int inked) {
          return (inked * inkShare + grey * (255 - inkShare)) / 255;
        };
        line[x] = qRgba(channel(text.red()), channel(text.green()), channel(text.blue()),
                        qAlpha(line[x]));
      }
    }
    entry.inked = QPixmap::fromImage(pixels);
    entry.inkedWith = text;
  }
  return &entry.inked;
}
