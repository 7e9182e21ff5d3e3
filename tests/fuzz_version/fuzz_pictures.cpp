// libFuzzer target for the bitmap and icon readers: each input is read as a .bmp file and as
// an .ico file at the sizes the program asks for, and every pixel of a picture is read.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Dib.h"

namespace {

void Touch(const DibPicture& picture) {
  if (picture.Empty()) return;
  if (picture.width <= 0 || picture.height <= 0 || picture.width > MaxDibSide ||
      picture.height > MaxDibSide ||
      picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height)) {
    __builtin_trap();
  }
  volatile std::uint32_t sum = 0;
  for (const std::uint32_t pixel : picture.pixels) sum = sum + pixel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span bytes(data, size);
  Touch(ReadBitmapFile(bytes));
  for (const int iconSize : {16, 32, 256}) Touch(ReadIconFile(bytes, iconSize));
  return 0;
}
