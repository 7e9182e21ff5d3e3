#include "DibWriter.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kPaletteSize = 16 * 4;
constexpr std::int32_t kPixelsPerMetreAt96Dpi = 3780;

void put16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xff));
  out.append(char(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.append(char((v >> shift) & 0xff));
}

// Rows of a bitmap are padded to whole 32-bit words.
std::uint32_t rowBytes(int width, int bitsPerPixel) {
  return ((std::uint32_t(width) * bitsPerPixel + 31) / 32) * 4;
}

// BITMAPINFOHEADER. An icon's bitmap counts the colour rows and the mask rows in its
// height, hence the separate heightField.
void putInfoHeader(QByteArray& out, int width, int heightField, int bitsPerPixel,
                   std::uint32_t imageBytes, std::int32_t pixelsPerMetre) {
  put32(out, kInfoHeaderSize);
  put32(out, std::uint32_t(width));
  put32(out, std::uint32_t(heightField));
  put16(out, 1);  // planes
  put16(out, std::uint16_t(bitsPerPixel));
  put32(out, 0);  // no compression
  put32(out, imageBytes);
  put32(out, std::uint32_t(pixelsPerMetre));
  put32(out, std::uint32_t(pixelsPerMetre));
  put32(out, bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0);  // colours used
  put32(out, 0);                                           // all colours important
}

void putPalette(QByteArray& out) {
  for (const PaletteColour& colour : kPalette) {
    out.append(char(qBlue(colour.rgb)));
    out.append(char(qGreen(colour.rgb)));
    out.append(char(qRed(colour.rgb)));
    out.append(char(0));
  }
}

// The colour rows of a 4-bit bitmap, bottom row first.
void putColourRows4(QByteArray& out, const IndexedPicture& picture) {
  const std::uint32_t stride = rowBytes(picture.width(), 4);
  for (int y = picture.height() - 1; y >= 0; --y) {
    QByteArray row(stride, '\0');
    for (int x = 0; x < picture.width(); ++x) {
      const int i = picture.at(x, y);
      const int nibble = i == IndexedPicture::kTransparent ? 0 : i;
      row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? nibble << 4 : nibble));
    }
    out.append(row);
  }
}

// The 1-bit mask rows of an icon, bottom row first: a set bit lets the background show.
void putMaskRows(QByteArray& out, const IndexedPicture& picture) {
  const std::uint32_t stride = rowBytes(picture.width(), 1);
  for (int y = picture.height() - 1; y >= 0; --y) {
    QByteArray row(stride, '\0');
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.at(x, y) == IndexedPicture::kTransparent) {
        row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
      }
    }
    out.append(row);
  }
}

void putFileHeader(QByteArray& out, std::uint32_t fileSize, std::uint32_t pixelOffset) {
  out.append("BM");
  put32(out, fileSize);
  put32(out, 0);  // reserved
  put32(out, pixelOffset);
}

QByteArray iconImage(const IndexedPicture& picture) {
  const std::uint32_t colourBytes = rowBytes(picture.width(), 4) * picture.height();
  const std::uint32_t maskBytes = rowBytes(picture.width(), 1) * picture.height();
  QByteArray out;
  putInfoHeader(out, picture.width(), 2 * picture.height(), 4, colourBytes + maskBytes, 0);
  putPalette(out);
  putColourRows4(out, picture);
  putMaskRows(out, picture);
  return out;
}

}  // namespace

QByteArray bmpFile4(const IndexedPicture& picture) {
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
  const std::uint32_t imageBytes = rowBytes(picture.width(), 4) * picture.height();
  QByteArray out;
  putFileHeader(out, pixelOffset + imageBytes, pixelOffset);
  putInfoHeader(out, picture.width(), picture.height(), 4, imageBytes, kPixelsPerMetreAt96Dpi);
  putPalette(out);
  putColourRows4(out, picture);
  return out;
}

QByteArray bmpFile24(const QImage& image) {
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;
  const std::uint32_t stride = rowBytes(image.width(), 24);
  const std::uint32_t imageBytes = stride * image.height();
  QByteArray out;
  putFileHeader(out, pixelOffset + imageBytes, pixelOffset);
  putInfoHeader(out, image.width(), image.height(), 24, imageBytes, kPixelsPerMetreAt96Dpi);
  for (int y = image.height() - 1; y >= 0; --y) {
    QByteArray row(stride, '\0');
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      row[3 * x] = char(qBlue(pixel));
      row[3 * x + 1] = char(qGreen(pixel));
      row[3 * x + 2] = char(qRed(pixel));
    }
    out.append(row);
  }
  return out;
}

QByteArray icoFile(const std::vector<IndexedPicture>& pictures) {
  constexpr std::uint32_t kDirHeaderSize = 6, kDirEntrySize = 16;
  QByteArray directory, images;
  put16(directory, 0);  // reserved
  put16(directory, 1);  // an icon, not a cursor
  put16(directory, std::uint16_t(pictures.size()));
  std::uint32_t offset = kDirHeaderSize + kDirEntrySize * std::uint32_t(pictures.size());
  for (const IndexedPicture& picture : pictures) {
    const QByteArray image = iconImage(picture);
    directory.append(char(picture.width() & 0xff));  // 256 is written as 0
    directory.append(char(picture.height() & 0xff));
    directory.append(char(16));  // colours in the palette
    directory.append(char(0));   // reserved
    put16(directory, 1);         // planes
    put16(directory, 4);         // bits per pixel
    put32(directory, std::uint32_t(image.size()));
    put32(directory, offset);
    offset += std::uint32_t(image.size());
    images.append(image);
  }
  return directory + images;
}
