/*
 * Loads a file's version resource into memory and looks values up in it. ReadVersionBlock has to
 * succeed first: it fills the block, checks its root and stores the first translation, from which
 * TVersionBlock::Value builds the path of each key. The translation table and the texts are both
 * fetched through Query, which keeps the result inside the block.
 */
#include "about/VersionQuery.h"

#include <algorithm>
#include <cstdio>

#include "platform/Text.h"
#include "platform/VersionInfo.h"

namespace {

// The bytes of the value at subBlock, within the length that the query reports and within
// the block; nothing when the query fails or reports a length of 0.
std::optional<std::string_view> Query(std::span<const unsigned char> block,
                                      const std::string& subBlock) {
  void* value = nullptr;
  unsigned length = 0;
  if (block.empty() || !VerQueryValueA(block.data(), subBlock.c_str(), &value, &length) ||
      length == 0)
    return std::nullopt;
  const auto* begin = static_cast<const unsigned char*>(value);
  if (begin < block.data() || begin >= block.data() + block.size()) return std::nullopt;
  // The reported length may run past the end of the block, so the smaller count wins: a length of
  // 40 with 12 bytes left gives a view of 12. The view points into the block and is valid only
  // while the block's data stays in place.
  const auto available = static_cast<std::size_t>(block.data() + block.size() - begin);
  return std::string_view(reinterpret_cast<const char*>(begin),
                          std::min<std::size_t>(length, available));
}

}  // namespace

bool HasRootBlock(std::span<const unsigned char> block) {
  void* value = nullptr;
  return !block.empty() && VerQueryValueA(block.data(), "\\", &value, nullptr);
}

std::optional<TTranslation> FirstTranslation(std::span<const unsigned char> block) {
  const std::optional<std::string_view> table = Query(block, "\\VarFileInfo\\Translation");
  if (!table || table->size() < 4) return std::nullopt;
  // 16 bits each, little-endian, the language first.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>((*table)[i]); };
  // The bytes 0C 04 E4 04 give language 040C and code page 04E4.
  return TTranslation{static_cast<std::uint16_t>(byte(0) | byte(1) << 8),
                      static_cast<std::uint16_t>(byte(2) | byte(3) << 8)};
}

std::string StringSubBlock(const TTranslation& translation, std::string_view key) {
  // Eight hexadecimal digits and the closing zero.
  char table[9];
  std::snprintf(table, sizeof table, "%04X%04X", unsigned(translation.Language),
                unsigned(translation.CodePage));
  return "\\StringFileInfo\\" + std::string(table) + "\\" + std::string(key);
}

std::optional<std::string> VersionValueText(std::span<const unsigned char> block,
                                            const std::string& subBlock, std::size_t maxLength) {
  const std::optional<std::string_view> value = Query(block, subBlock);
  if (!value) return std::nullopt;
  // The text is copied, so it can outlive the block.
  return std::string(UpToFirstNul(*value).substr(0, maxLength));
}

std::optional<std::string> TVersionBlock::Value(std::string_view key) const {
  return VersionValueText(Data, StringSubBlock(Translation, key));
}

TVersionBlockRead ReadVersionBlock(const std::string& fileName, TVersionBlock& block) {
  unsigned long handle = 0;
  const unsigned long size = GetFileVersionInfoSizeA(fileName.c_str(), &handle);
  if (size == 0) return TVersionBlockRead::NoResource;
  block.Data.assign(size + 10, 0);
  // The read is given the size without the 10 extra bytes, so those stay zero behind the resource.
  if (!GetFileVersionInfoA(fileName.c_str(), 0, size, block.Data.data()) ||
      !HasRootBlock(block.Data))
    return TVersionBlockRead::Unusable;
  const std::optional<TTranslation> translation = FirstTranslation(block.Data);
  if (!translation) return TVersionBlockRead::Unusable;
  block.Translation = *translation;
  return TVersionBlockRead::Read;
}
