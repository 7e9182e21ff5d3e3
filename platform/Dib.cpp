#include "platform/Dib.h"

#include <cstdlib>

#include "platform/FieldReader.h"

namespace {

constexpr std::uint32_t InfoHeaderSize = 40;  // BITMAPINFOHEADER; later headers extend it
constexpr std::uint32_t NoCompression = 0;    // BI_RGB

// The blue, green and red bytes at `at`, as 0x00RRGGBB.
std::uint32_t Rgb(const unsigned char* at) {
  return std::uint32_t(at[2]) << 16 | std::uint32_t(at[1]) << 8 | at[0];
}

std::uint64_t RowBytes(std::uint64_t width, std::uint32_t bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

// The colour bitmap that starts at `offset` with its BITMAPINFOHEADER. For an icon the
// header's height counts the mask's rows too, and the mask follows the colours.
DibPicture ReadDib(std::span<const unsigned char> bytes, std::uint64_t offset,
                   std::uint64_t pixelOffset, bool icon) {
  const FieldReader fields(bytes);
  // Below, every byte read lies in a range checked whole beforehand.
  const unsigned char* data = bytes.data();
  if (!fields.Has(offset, InfoHeaderSize)) return {};
  const std::uint32_t headerSize = fields.U32(offset);
  const auto width = static_cast<std::int32_t>(fields.U32(offset + 4));
  auto height = static_cast<std::int32_t>(fields.U32(offset + 8));
  const std::uint32_t bits = fields.U16(offset + 14);
  const std::uint32_t compression = fields.U32(offset + 16);
  std::uint32_t paletteSize = fields.U32(offset + 32);
  if (headerSize < InfoHeaderSize || compression != NoCompression) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
  if (icon) height /= 2;
  // A negative height stores the rows from the top; icons always from the bottom.
  const bool topDown = !icon && height < 0;
  if (height == INT32_MIN) return {};
  height = std::abs(height);
  if (width <= 0 || height <= 0 || width > MaxDibSide || height > MaxDibSide) return {};

  const std::uint64_t palette = offset + headerSize;
  if (bits <= 8 && (paletteSize == 0 || paletteSize > (1u << bits))) paletteSize = 1u << bits;
  if (bits > 8) paletteSize = 0;
  if (!fields.Has(palette, std::uint64_t(paletteSize) * 4)) return {};
  if (pixelOffset == 0) pixelOffset = palette + std::uint64_t(paletteSize) * 4;
  const std::uint64_t colourRow = RowBytes(std::uint64_t(width), bits);
  const std::uint64_t maskRow = RowBytes(std::uint64_t(width), 1);
  const std::uint64_t maskOffset = pixelOffset + colourRow * std::uint64_t(height);
  if (!fields.Has(pixelOffset, colourRow * std::uint64_t(height))) return {};
  const bool masked = icon && fields.Has(maskOffset, maskRow * std::uint64_t(height));

  DibPicture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const std::uint64_t stored = topDown ? std::uint64_t(y) : std::uint64_t(height - 1 - y);
    const std::uint64_t row = pixelOffset + stored * colourRow;
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = 0;
      if (bits <= 8) {
        const std::uint64_t bit = std::uint64_t(x) * bits;
        const unsigned byte = data[row + bit / 8];
        const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        colour = index < paletteSize ? Rgb(data + palette + index * 4) : 0;
        colour |= 0xFF000000;
      } else if (bits == 24) {
        const std::uint64_t at = row + std::uint64_t(x) * 3;
        colour = 0xFF000000 | Rgb(data + at);
      } else {
        colour = Rgb(data + row + std::uint64_t(x) * 4) | std::uint32_t(data[row + x * 4ull + 3])
                                                              << 24;
        if (!icon) colour |= 0xFF000000;
        anyAlpha = anyAlpha || (colour >> 24) != 0;
      }
      picture.pixels[std::size_t(y) * width + x] = colour;
    }
  }
  if (icon && bits == 32 && anyAlpha) return picture;
  for (int y = 0; y < height; ++y) {
    const std::uint64_t row = maskOffset + std::uint64_t(height - 1 - y) * maskRow;
    for (int x = 0; x < width; ++x) {
      std::uint32_t& pixel = picture.pixels[std::size_t(y) * width + x];
      const bool transparent = masked && (data[row + std::uint64_t(x) / 8] >> (7 - x % 8) & 1) != 0;
      pixel = transparent ? 0 : pixel | 0xFF000000;
    }
  }
  return picture;
}

}  // namespace

DibPicture ReadBitmapFile(std::span<const unsigned char> bytes) {
  const FieldReader fields(bytes);
  constexpr std::uint64_t FileHeaderSize = 14;
  if (!fields.Has(0, FileHeaderSize) || fields.U16(0) != 0x4D42) return {};  // "BM"
  const std::uint32_t pixelOffset = fields.U32(10);
  if (pixelOffset < FileHeaderSize + InfoHeaderSize) return {};
  return ReadDib(bytes, FileHeaderSize, pixelOffset, false);
}

DibPicture ReadIconFile(std::span<const unsigned char> bytes, int size) {
  const FieldReader fields(bytes);
  constexpr std::uint64_t DirectorySize = 6;
  constexpr std::uint64_t EntrySize = 16;
  if (!fields.Has(0, DirectorySize) || fields.U16(0) != 0 || fields.U16(2) != 1) return {};
  const std::uint32_t count = fields.U16(4);
  int best = -1;
  int bestDistance = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t entry = DirectorySize + i * EntrySize;
    if (!fields.Has(entry, EntrySize)) return {};
    const int width = fields.U8(entry) == 0 ? 256 : fields.U8(entry);
    const int distance = std::abs(width - size);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  if (best < 0) return {};
  const std::uint64_t entry = DirectorySize + std::uint64_t(best) * EntrySize;
  const std::uint32_t length = fields.U32(entry + 8);
  const std::uint32_t offset = fields.U32(entry + 12);
  if (!fields.Has(offset, length)) return {};
  return ReadDib(bytes.subspan(offset, length), 0, 0, true);
}
