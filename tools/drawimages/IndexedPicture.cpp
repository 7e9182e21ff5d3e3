#include "IndexedPicture.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "drawimages: %s\n", what);
  std::exit(1);
}

}  // namespace

int paletteIndex(char letter) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i].letter == letter) return static_cast<int>(i);
  }
  fail("unknown colour letter in pixel art");
}

IndexedPicture::IndexedPicture(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, kTransparent) {}

IndexedPicture IndexedPicture::fromArt(std::initializer_list<std::string_view> rows) {
  const int width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
  IndexedPicture picture(width, static_cast<int>(rows.size()));
  int y = 0;
  for (std::string_view row : rows) {
    if (static_cast<int>(row.size()) != width) fail("ragged row in pixel art");
    for (int x = 0; x < width; ++x) {
      if (row[x] != '.') picture.set(x, y, paletteIndex(row[x]));
    }
    ++y;
  }
  return picture;
}

void IndexedPicture::set(int x, int y, int paletteIndex) { pixels_[index(x, y)] = paletteIndex; }

void IndexedPicture::paint(const IndexedPicture& other, int x, int y) {
  paintOpaque(other, x, y, std::nullopt);
}

void IndexedPicture::paintSilhouette(const IndexedPicture& other, int x, int y, int paletteIndex) {
  paintOpaque(other, x, y, paletteIndex);
}

void IndexedPicture::paintOpaque(const IndexedPicture& other, int x, int y,
                                 std::optional<int> colour) {
  for (int oy = 0; oy < other.height(); ++oy) {
    for (int ox = 0; ox < other.width(); ++ox) {
      const int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      if (other.at(ox, oy) != kTransparent) set(tx, ty, colour.value_or(other.at(ox, oy)));
    }
  }
}

void IndexedPicture::recolour(int from, int to) {
  for (int& pixel : pixels_) {
    if (pixel == from) pixel = to;
  }
}

QImage IndexedPicture::toImage() const {
  QImage image(width_, height_, QImage::Format_ARGB32);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const int i = at(x, y);
      image.setPixel(x, y, i == kTransparent ? qRgba(0, 0, 0, 0) : kPalette[i].rgb);
    }
  }
  return image;
}

std::size_t IndexedPicture::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) fail("pixel outside the picture");
  return std::size_t(y) * width_ + x;
}
