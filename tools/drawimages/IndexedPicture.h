#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

// The sixteen colours of the classic 4-bit palette, in their usual order; every picture the
// tool draws uses only these, so that each can be written as a 16-colour bitmap or icon.
// Pixel art names each colour by one letter (see IndexedPicture::fromArt).
struct PaletteColour {
  char letter;
  QRgb rgb;
};
inline constexpr std::array<PaletteColour, 16> kPalette{{
    {'k', 0xff000000},  // black
    {'m', 0xff800000},  // dark red
    {'g', 0xff008000},  // dark green
    {'o', 0xff808000},  // dark yellow (olive)
    {'n', 0xff000080},  // dark blue (navy)
    {'p', 0xff800080},  // purple
    {'t', 0xff008080},  // teal
    {'s', 0xffc0c0c0},  // light grey (silver)
    {'d', 0xff808080},  // grey
    {'r', 0xffff0000},  // red
    {'l', 0xff00ff00},  // lime
    {'y', 0xffffff00},  // yellow
    {'b', 0xff0000ff},  // blue
    {'f', 0xffff00ff},  // magenta (fuchsia)
    {'c', 0xff00ffff},  // cyan
    {'w', 0xffffffff},  // white
}};
// Palette index of the colour named by letter.
int paletteIndex(char letter);

// A small picture in palette indices, each pixel either one of the sixteen colours or
// transparent.
class IndexedPicture {
 public:
  static constexpr int kTransparent = -1;

  IndexedPicture(int width, int height);
  // Builds a picture from rows of palette letters, '.' being transparent. Every row must
  // be as long as the first; an unknown letter or a ragged row aborts the tool.
  static IndexedPicture fromArt(std::initializer_list<std::string_view> rows);

  int width() const { return width_; }
  int height() const { return height_; }
  // The palette index at x, y, or kTransparent.
  int at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, int paletteIndex);

  // Paints the opaque pixels of other with their left top corner at x, y; pixels that fall
  // outside this picture are dropped.
  void paint(const IndexedPicture& other, int x, int y);
  // Paints every opaque pixel of other in one colour: the silhouette, for drop shadows.
  void paintSilhouette(const IndexedPicture& other, int x, int y, int paletteIndex);

  // Gives every pixel of colour from the colour to.
  void recolour(int from, int to);

  // Opaque pixels in their colours, transparent ones with alpha 0.
  QImage toImage() const;

 private:
  std::size_t index(int x, int y) const;
  // Paints other's opaque pixels in their own colours, or all in colour when it is given.
  void paintOpaque(const IndexedPicture& other, int x, int y, std::optional<int> colour);

  int width_;
  int height_;
  std::vector<int> pixels_;
};
