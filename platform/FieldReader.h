#pragma once
// Fixed-width fields read from a buffer of outside bytes, every one checked against the
// buffer's end: the resource readers and the picture readers take files apart with it.

#include <cstddef>
#include <cstdint>
#include <span>

// Fixed-width fields of a buffer, little-endian unless told otherwise. A field that does not
// lie wholly inside the buffer reads as 0; parsers ask Has() wherever 0 would mislead.
class FieldReader {
 public:
  explicit FieldReader(std::span<const unsigned char> bytes, bool bigEndian = false)
      : FBytes(bytes), FBigEndian(bigEndian) {}

  std::size_t Size() const { return FBytes.size(); }
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return count <= FBytes.size() && offset <= FBytes.size() - count;
  }
  std::uint8_t U8(std::uint64_t offset) const { return std::uint8_t(Field(offset, 1)); }
  std::uint16_t U16(std::uint64_t offset) const { return std::uint16_t(Field(offset, 2)); }
  std::uint32_t U32(std::uint64_t offset) const { return std::uint32_t(Field(offset, 4)); }
  std::uint64_t U64(std::uint64_t offset) const { return Field(offset, 8); }

 private:
  std::uint64_t Field(std::uint64_t offset, unsigned width) const;

  std::span<const unsigned char> FBytes;
  bool FBigEndian;
};

inline std::uint64_t FieldReader::Field(std::uint64_t offset, unsigned width) const {
  if (!Has(offset, width)) return 0;
  std::uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) {
    unsigned shift = 8 * (FBigEndian ? width - 1 - i : i);
    value |= std::uint64_t(FBytes[offset + i]) << shift;
  }
  return value;
}
