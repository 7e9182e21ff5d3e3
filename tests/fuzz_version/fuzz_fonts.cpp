// libFuzzer target for the font file reader: each input is read as a font file's bytes, at
// its first two face indexes, the way the size list reads an installed font.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/linux/FontFaces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FontFileReader reader;
  for (const int index : {0, 1}) {
    for (const MeasuredFace& face : reader.Faces(std::span(data, size), index)) {
      // A face's measures are read as the size list reads them.
      volatile long height = face.metric.tmHeight - face.metric.tmInternalLeading;
      (void)height;
    }
  }
  return 0;
}
