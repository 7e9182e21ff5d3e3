#pragma once
// Pictures in the device-independent bitmap formats of .bmp and .ico files, as Windows draws
// them: uncompressed bitmaps of 1, 4, 8, 24 or 32 bits per pixel, and icons made of such a
// bitmap and a transparency mask. Any other kind of picture (compressed bitmaps, icons that
// hold a PNG) reads as an empty picture, for the caller to hand to another reader.

#include <cstdint>
#include <span>
#include <vector>

struct DibPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows from the top

  bool Empty() const { return pixels.empty(); }
};

// Pictures larger than this on either side are refused.
inline constexpr int MaxDibSide = 4096;

// A .bmp file; every pixel opaque.
DibPicture ReadBitmapFile(std::span<const unsigned char> bytes);

// The image of a .ico file whose width is closest to `size`, the first of equals; the mask's
// pixels are transparent (a 32-bit image's own alpha serves where it has any).
DibPicture ReadIconFile(std::span<const unsigned char> bytes, int size);
