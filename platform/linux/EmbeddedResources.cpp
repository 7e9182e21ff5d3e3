#include "platform/linux/EmbeddedResources.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>

#include "platform/Align.h"

namespace {

// Bounds on what a hostile file can make the reader do.
constexpr std::size_t kMaxElfSections = 65536;     // section headers searched
constexpr std::size_t kMaxResHeaderBytes = 65536;  // one .res record header

bool InDirectoryOrder(const ResourceEntry& a, const ResourceEntry& b) {
  // Names before numbers, as a PE resource directory keeps them.
  return std::tuple(!a.named, a.name, a.id, a.language) <
         std::tuple(!b.named, b.name, b.id, b.language);
}

// The .res data in an ELF section: a sequence of records, each a header (data size, header
// size, type, name, language and a few fields we do not use) followed by its data, both
// aligned to four bytes.
class EmbeddedResResources : public ResourceContainer {
 public:
  static std::unique_ptr<ResourceContainer> Open(const ByteSource& file);

  std::vector<ResourceEntry> OfType(ResourceType type) const override;

 private:
  EmbeddedResResources(const ByteSource& file, std::uint64_t offset, std::uint64_t size)
      : ResourceContainer(file), FOffset(offset), FSize(size) {}

  std::uint64_t FOffset;  // of the section's data in the file
  std::uint64_t FSize;
};

struct ElfSection {
  std::uint32_t name = 0;  // offset in the section name table
  std::uint32_t type = 0;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint32_t link = 0;
};

class ElfSectionTable {
 public:
  static std::optional<ElfSectionTable> Read(const ByteSource& file);

  std::optional<ElfSection> Find(std::string_view name) const;

 private:
  explicit ElfSectionTable(const ByteSource& file) : FFile(file) {}
  std::optional<ElfSection> At(std::uint64_t index) const;

  const ByteSource& FFile;
  bool F64 = false;
  bool FBigEndian = false;
  std::uint64_t FTableOffset = 0;
  std::uint64_t FEntrySize = 0;
  std::uint64_t FCount = 0;
  std::uint64_t FNamesIndex = 0;
};

std::optional<ElfSectionTable> ElfSectionTable::Read(const ByteSource& file) {
  auto ident = file.Bytes(0, 16);
  if (!ident || std::memcmp(ident->data(),
                            "\x7f"
                            "ELF",
                            4) != 0)
    return std::nullopt;
  ElfSectionTable table(file);
  unsigned char elfClass = (*ident)[4], encoding = (*ident)[5];
  if ((elfClass != 1 && elfClass != 2) || (encoding != 1 && encoding != 2)) return std::nullopt;
  table.F64 = elfClass == 2;
  table.FBigEndian = encoding == 2;

  auto header = file.Bytes(0, table.F64 ? 64 : 52);
  if (!header) return std::nullopt;
  FieldReader fields(*header, table.FBigEndian);
  std::uint64_t minimumEntry = table.F64 ? 64 : 40;
  table.FTableOffset = table.F64 ? fields.U64(0x28) : fields.U32(0x20);
  table.FEntrySize = fields.U16(table.F64 ? 0x3a : 0x2e);
  table.FCount = fields.U16(table.F64 ? 0x3c : 0x30);
  table.FNamesIndex = fields.U16(table.F64 ? 0x3e : 0x32);
  if (table.FTableOffset == 0 || table.FEntrySize < minimumEntry) return std::nullopt;

  // Counts too large for the header live in the first section header.
  constexpr std::uint64_t kExtendedIndex = 0xffff;
  if (table.FCount == 0 || table.FNamesIndex == kExtendedIndex) {
    auto first = table.At(0);
    if (!first) return std::nullopt;
    if (table.FCount == 0) table.FCount = first->size;
    if (table.FNamesIndex == kExtendedIndex) table.FNamesIndex = first->link;
  }
  table.FCount = std::min<std::uint64_t>(table.FCount, kMaxElfSections);
  if (table.FNamesIndex >= table.FCount) return std::nullopt;
  return table;
}

std::optional<ElfSection> ElfSectionTable::At(std::uint64_t index) const {
  auto bytes = FFile.Bytes(FTableOffset + index * FEntrySize, F64 ? 64 : 40);
  if (!bytes) return std::nullopt;
  FieldReader fields(*bytes, FBigEndian);
  ElfSection section;
  section.name = fields.U32(0);
  section.type = fields.U32(4);
  section.offset = F64 ? fields.U64(24) : fields.U32(16);
  section.size = F64 ? fields.U64(32) : fields.U32(20);
  section.link = fields.U32(F64 ? 40 : 24);
  return section;
}

std::optional<ElfSection> ElfSectionTable::Find(std::string_view wanted) const {
  auto names = At(FNamesIndex);
  if (!names) return std::nullopt;
  for (std::uint64_t i = 0; i < FCount; ++i) {
    auto section = At(i);
    if (!section) return std::nullopt;  // the table is cut short
    // The name with its terminating zero must lie inside the name table.
    std::uint64_t length = wanted.size() + 1;
    if (section->name > names->size || length > names->size - section->name) continue;
    auto name = FFile.Bytes(names->offset + section->name, length);
    if (!name || std::memcmp(name->data(), wanted.data(), wanted.size()) != 0 || name->back() != 0)
      continue;
    return section;
  }
  return std::nullopt;
}

std::unique_ptr<ResourceContainer> EmbeddedResResources::Open(const ByteSource& file) {
  auto table = ElfSectionTable::Read(file);
  if (!table) return nullptr;
  auto section = table->Find(kEmbeddedResourceSection);
  constexpr std::uint32_t kNoBits = 8;  // a section that takes no room in the file
  if (!section || section->type == kNoBits || section->offset > file.Size() ||
      section->size > file.Size() - section->offset)
    return nullptr;
  return std::unique_ptr<ResourceContainer>(
      new EmbeddedResResources(file, section->offset, section->size));
}

// A type or name field of a .res record header: 0xFFFF and a number, or a zero-terminated
// UTF-16 string.
struct ResName {
  bool named = false;
  std::uint16_t id = 0;
  std::u16string name;
  std::uint64_t end = 0;  // offset just after the field
};

std::optional<ResName> ReadResName(const FieldReader& header, std::uint64_t offset) {
  ResName field;
  if (!header.Has(offset, 2)) return std::nullopt;
  if (header.U16(offset) == 0xffff) {
    if (!header.Has(offset, 4)) return std::nullopt;
    field.id = header.U16(offset + 2);
    field.end = offset + 4;
    return field;
  }
  field.named = true;
  for (std::uint64_t at = offset;; at += 2) {
    if (!header.Has(at, 2)) return std::nullopt;  // no terminator inside the header
    if (std::uint16_t unit = header.U16(at)) {
      field.name.push_back(char16_t(unit));
    } else {
      field.end = at + 2;
      return field;
    }
  }
}

std::vector<ResourceEntry> EmbeddedResResources::OfType(ResourceType type) const {
  std::vector<ResourceEntry> entries;
  std::uint64_t position = 0;
  for (std::size_t records = 0; records < kMaxEntries && position < FSize; ++records) {
    if (FSize - position < 8) break;
    auto sizes = FFile.Bytes(FOffset + position, 8);
    if (!sizes) break;
    FieldReader prefix(*sizes);
    std::uint64_t dataSize = prefix.U32(0), headerSize = prefix.U32(4);
    if (headerSize < 8 || headerSize > kMaxResHeaderBytes) break;
    std::uint64_t recordEnd = position + headerSize + dataSize;
    if (recordEnd > FSize) break;

    auto bytes = FFile.Bytes(FOffset + position, std::size_t(headerSize));
    if (!bytes) break;
    FieldReader header(*bytes);
    auto typeField = ReadResName(header, 8);
    auto nameField = typeField ? ReadResName(header, typeField->end) : std::nullopt;
    if (!nameField) break;
    // After the name, aligned: data version (4), memory flags (2), language (2), version (4)
    // and characteristics (4).
    std::uint64_t tail = AlignUp4(nameField->end);
    if (!header.Has(tail, 16)) break;

    if (!typeField->named && typeField->id == std::uint16_t(type)) {
      ResourceEntry entry;
      entry.named = nameField->named;
      entry.id = nameField->id;
      entry.name = std::move(nameField->name);
      entry.language = header.U16(tail + 6);
      entry.offset = FOffset + position + headerSize;
      entry.size = std::uint32_t(dataSize);
      entries.push_back(std::move(entry));
    }
    position = AlignUp4(recordEnd);
  }
  std::stable_sort(entries.begin(), entries.end(), InDirectoryOrder);
  return entries;
}

}  // namespace

std::unique_ptr<ResourceContainer> OpenEmbeddedResources(const ByteSource& file) {
  return EmbeddedResResources::Open(file);
}
