#include "platform/WinResources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "platform/CodePage.h"

// ---- Byte sources ----

std::optional<std::vector<unsigned char>> ByteSource::Bytes(std::uint64_t offset,
                                                            std::size_t count) const {
  if (count > Size() || offset > Size() - count) return std::nullopt;
  std::vector<unsigned char> bytes(count);
  if (count > 0 && !Read(offset, bytes.data(), count)) return std::nullopt;
  return bytes;
}

bool MemorySource::Read(std::uint64_t offset, void* out, std::size_t count) const {
  if (count > FBytes.size() || offset > FBytes.size() - count) return false;
  if (count > 0) std::memcpy(out, FBytes.data() + offset, count);
  return true;
}

FileSource::FileSource(const std::string& nativePath) {
  // Non-blocking, so that opening a pipe cannot hang; only a regular file is kept.
  int descriptor = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
    ::close(descriptor);
    return;
  }
  FDescriptor = descriptor;
  FSize = std::uint64_t(status.st_size);
}

FileSource FileSource::FromAnsiPath(const char* ansiPath) {
  return FileSource(ansiPath ? CodePage::System().ToUtf8(ansiPath) : std::string());
}

FileSource::~FileSource() {
  if (FDescriptor >= 0) ::close(FDescriptor);
}

FileSource::FileSource(FileSource&& other) noexcept
    : FDescriptor(other.FDescriptor), FSize(other.FSize) {
  other.FDescriptor = -1;
  other.FSize = 0;
}

bool FileSource::Read(std::uint64_t offset, void* out, std::size_t count) const {
  if (FDescriptor < 0 || count > FSize || offset > FSize - count) return false;
  auto* target = static_cast<unsigned char*>(out);
  while (count > 0) {
    ssize_t got = ::pread(FDescriptor, target, count, off_t(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // an error, or the file shrank since it was opened
    target += got;
    offset += std::uint64_t(got);
    count -= std::size_t(got);
  }
  return true;
}

std::uint64_t FieldReader::Field(std::uint64_t offset, unsigned width) const {
  if (!Has(offset, width)) return 0;
  std::uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) {
    unsigned shift = 8 * (FBigEndian ? width - 1 - i : i);
    value |= std::uint64_t(FBytes[offset + i]) << shift;
  }
  return value;
}

namespace {

// Bounds on what a hostile file can make the readers do.
constexpr std::size_t kMaxEntries = 65536;            // resources listed for one type
constexpr std::uint64_t kMaxDirectoryRows = 1 << 20;  // directory entries read for one type
constexpr std::size_t kMaxElfSections = 65536;        // section headers searched
constexpr std::size_t kMaxResHeaderBytes = 65536;     // one .res record header
constexpr std::size_t kMaxVersionBytes = 65536;       // a version tree's length is 16-bit
constexpr std::size_t kMaxIconImageBytes = 8 << 20;   // one icon image
constexpr std::size_t kMaxIconFileBytes = 32 << 20;   // the assembled .ico

constexpr std::uint64_t AlignUp4(std::uint64_t value) { return (value + 3) & ~std::uint64_t(3); }

bool Sorted(const ResourceEntry& a, const ResourceEntry& b) {
  // Names before numbers, as a PE resource directory keeps them.
  return std::tuple(!a.named, a.name, a.id, a.language) <
         std::tuple(!b.named, b.name, b.id, b.language);
}

bool SameResource(const ResourceEntry& a, const ResourceEntry& b) {
  return a.named == b.named && (a.named ? a.name == b.name : a.id == b.id);
}

// ---- PE images ----

// The resource section of a PE image: the resource directory (three levels: type, name,
// language) whose offsets count from its root, and data entries that give the data by its
// address in the loaded image, which the section table maps back to the file.
class PeResources : public ResourceContainer {
 public:
  static std::unique_ptr<ResourceContainer> Open(const ByteSource& file);

  std::vector<ResourceEntry> OfType(ResourceType type) const override;

 private:
  struct Section {
    std::uint32_t address;  // in the loaded image
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
  };
  struct DirectoryEntry {
    std::uint32_t name;    // a number, or (high bit set) the offset of a name string
    std::uint32_t target;  // a data entry, or (high bit set) a subdirectory
    bool Named() const { return name & 0x80000000u; }
    bool IsDirectory() const { return target & 0x80000000u; }
    std::uint32_t TargetOffset() const { return target & 0x7fffffffu; }
  };

  PeResources(const ByteSource& file, std::vector<Section> sections)
      : ResourceContainer(file), FSections(std::move(sections)) {}

  // The file offset of the count bytes at an image address, when they all lie in one
  // section's file data; with how many bytes of that section follow the address.
  struct Span {
    std::uint64_t offset;
    std::uint64_t available;
  };
  std::optional<Span> FileSpan(std::uint32_t address, std::uint32_t count) const;

  // The entries of the directory at offset, charged to budget (the rows still allowed to be
  // read); none once the budget is spent.
  std::vector<DirectoryEntry> Directory(std::uint32_t offset, std::uint64_t& budget) const;
  std::u16string NameAt(std::uint32_t offset) const;
  std::optional<ResourceEntry> DataEntry(std::uint32_t offset) const;
  // Reads count bytes at an offset from the directory root; nothing when they run past it.
  std::optional<std::vector<unsigned char>> RootBytes(std::uint64_t offset,
                                                      std::uint64_t count) const;

  std::vector<Section> FSections;
  std::uint64_t FRootOffset = 0;  // of the directory root in the file
  std::uint64_t FRootSize = 0;    // bytes of its section from the root on
};

std::unique_ptr<ResourceContainer> PeResources::Open(const ByteSource& file) {
  auto dos = file.Bytes(0, 64);
  if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') return nullptr;
  std::uint64_t pe = FieldReader(*dos).U32(0x3c);
  auto coff = file.Bytes(pe, 24);
  if (!coff || std::memcmp(coff->data(), "PE\0\0", 4) != 0) return nullptr;
  FieldReader header(*coff);
  std::uint16_t sectionCount = header.U16(6);
  std::uint16_t optionalSize = header.U16(20);

  auto optional = file.Bytes(pe + 24, optionalSize);
  if (!optional) return nullptr;
  FieldReader fields(*optional);
  std::uint64_t countField = 0, directories = 0;
  switch (fields.U16(0)) {
    case 0x10b:  // PE32
      countField = 92, directories = 96;
      break;
    case 0x20b:  // PE32+
      countField = 108, directories = 112;
      break;
    default:
      return nullptr;
  }
  constexpr unsigned kResourceDirectory = 2;
  if (!fields.Has(countField, 4) || fields.U32(countField) <= kResourceDirectory ||
      !fields.Has(directories + 8 * kResourceDirectory, 8))
    return nullptr;
  std::uint32_t rootAddress = fields.U32(directories + 8 * kResourceDirectory);
  if (rootAddress == 0) return nullptr;

  auto table = file.Bytes(pe + 24 + optionalSize, std::size_t(sectionCount) * 40);
  if (!table) return nullptr;
  FieldReader rows(*table);
  std::vector<Section> sections;
  for (std::size_t i = 0; i < sectionCount; ++i) {
    std::uint64_t row = i * 40;
    sections.push_back({rows.U32(row + 12), rows.U32(row + 16), rows.U32(row + 20)});
  }

  std::unique_ptr<PeResources> resources(new PeResources(file, std::move(sections)));
  auto root = resources->FileSpan(rootAddress, 16);
  if (!root) return nullptr;
  resources->FRootOffset = root->offset;
  resources->FRootSize = root->available;
  return resources;
}

std::optional<PeResources::Span> PeResources::FileSpan(std::uint32_t address,
                                                       std::uint32_t count) const {
  for (const Section& section : FSections) {
    if (address < section.address) continue;
    std::uint64_t into = address - section.address;
    if (into >= section.rawSize || count > section.rawSize - into) continue;
    std::uint64_t offset = std::uint64_t(section.rawOffset) + into;
    std::uint64_t end =
        std::min<std::uint64_t>(std::uint64_t(section.rawOffset) + section.rawSize, FFile.Size());
    if (offset > end || count > end - offset) continue;
    return Span{offset, end - offset};
  }
  return std::nullopt;
}

std::optional<std::vector<unsigned char>> PeResources::RootBytes(std::uint64_t offset,
                                                                 std::uint64_t count) const {
  if (count > FRootSize || offset > FRootSize - count) return std::nullopt;
  return FFile.Bytes(FRootOffset + offset, std::size_t(count));
}

std::vector<PeResources::DirectoryEntry> PeResources::Directory(std::uint32_t offset,
                                                                std::uint64_t& budget) const {
  auto header = RootBytes(offset, 16);
  if (!header) return {};
  FieldReader fields(*header);
  std::uint64_t count = std::uint64_t(fields.U16(12)) + fields.U16(14);
  // A count larger than the section holds is cut to the entries that are there.
  count = std::min({count, (FRootSize - offset - 16) / 8, budget});
  budget -= count;
  auto bytes = RootBytes(std::uint64_t(offset) + 16, count * 8);
  if (!bytes) return {};
  FieldReader rows(*bytes);
  std::vector<DirectoryEntry> entries;
  for (std::uint64_t i = 0; i < count; ++i)
    entries.push_back({rows.U32(8 * i), rows.U32(8 * i + 4)});
  return entries;
}

std::u16string PeResources::NameAt(std::uint32_t offset) const {
  auto length = RootBytes(offset, 2);
  if (!length) return {};
  auto units = RootBytes(std::uint64_t(offset) + 2, 2 * std::uint64_t(FieldReader(*length).U16(0)));
  if (!units) return {};
  FieldReader text(*units);
  std::u16string name;
  for (std::size_t i = 0; i + 1 < units->size(); i += 2) name.push_back(char16_t(text.U16(i)));
  return name;
}

std::optional<ResourceEntry> PeResources::DataEntry(std::uint32_t offset) const {
  auto bytes = RootBytes(offset, 16);
  if (!bytes) return std::nullopt;
  FieldReader fields(*bytes);
  std::uint32_t size = fields.U32(4);
  auto data = FileSpan(fields.U32(0), size);
  if (!data) return std::nullopt;
  ResourceEntry entry;
  entry.offset = data->offset;
  entry.size = size;
  return entry;
}

std::vector<ResourceEntry> PeResources::OfType(ResourceType type) const {
  // Exactly three levels are walked and no deeper, and each directory once: a directory
  // that points back at one of its parents cannot make the walk loop, and one that many
  // entries point at is not read again for each (well-formed files share no directories).
  // Disjoint directories hold no more rows than their section has room for, which bounds
  // what overlapping ones can make the walk read.
  std::vector<ResourceEntry> entries;
  std::uint64_t budget = std::min<std::uint64_t>(kMaxDirectoryRows, FRootSize / 8);
  std::set<std::uint32_t> walked = {0};
  for (const DirectoryEntry& typeEntry : Directory(0, budget)) {
    if (typeEntry.Named() || typeEntry.name != std::uint32_t(type) || !typeEntry.IsDirectory() ||
        !walked.insert(typeEntry.TargetOffset()).second)
      continue;
    for (const DirectoryEntry& nameEntry : Directory(typeEntry.TargetOffset(), budget)) {
      if (!nameEntry.IsDirectory() || !walked.insert(nameEntry.TargetOffset()).second) continue;
      std::u16string name = nameEntry.Named() ? NameAt(nameEntry.name & 0x7fffffffu) : u"";
      for (const DirectoryEntry& languageEntry : Directory(nameEntry.TargetOffset(), budget)) {
        if (languageEntry.IsDirectory()) continue;
        auto entry = DataEntry(languageEntry.TargetOffset());
        if (!entry) continue;
        entry->named = nameEntry.Named();
        entry->id = entry->named ? 0 : std::uint16_t(nameEntry.name);
        entry->name = name;
        entry->language = std::uint16_t(languageEntry.name);
        entries.push_back(std::move(*entry));
        if (entries.size() >= kMaxEntries) return entries;
      }
    }
    break;  // the first directory of the type is the one the loader uses
  }
  return entries;
}

// ---- ELF executables with embedded .res data ----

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
  std::stable_sort(entries.begin(), entries.end(), Sorted);
  return entries;
}

// ---- Icons ----

// A .ico image from an icon group: the group's 14-byte rows (size, colours, planes, bits,
// bytes, image number) become the 16-byte rows of the file, whose last field is the offset
// of the image in the file.
std::vector<unsigned char> AssembleIcon(const ResourceContainer& resources) {
  auto group = resources.Find(ResourceType::GroupIcon, std::nullopt);
  if (!group) return {};
  auto groupData = resources.Data(*group, 6 + 14 * std::size_t(0xffff));
  if (!groupData) return {};
  FieldReader directory(*groupData);
  constexpr std::uint16_t kIconKind = 1;  // 2 would be a cursor
  if (!directory.Has(0, 6) || directory.U16(2) != kIconKind) return {};
  std::size_t rows = std::min<std::size_t>(directory.U16(4), (groupData->size() - 6) / 14);

  // The images by number, each in the group's language where it has that one; indexed once,
  // since a group may have as many rows as there are images.
  const std::vector<ResourceEntry> icons = resources.OfType(ResourceType::Icon);
  std::map<std::uint16_t, const ResourceEntry*> byNumber;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (icons[i].named) continue;
    auto [found, added] = byNumber.emplace(icons[i].id, &icons[i]);
    bool sameImage = i > 0 && SameResource(icons[i - 1], icons[i]);
    if (!added && sameImage && icons[i].language == group->language &&
        found->second->language != group->language)
      found->second = &icons[i];
  }

  struct Image {
    std::size_t row;
    std::vector<unsigned char> data;
  };
  std::vector<Image> images;
  std::size_t total = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    auto icon = byNumber.find(directory.U16(6 + 14 * row + 12));
    if (icon == byNumber.end()) continue;
    const ResourceEntry& entry = *icon->second;
    if (entry.size == 0 || entry.size > kMaxIconImageBytes ||
        total + entry.size > kMaxIconFileBytes)
      continue;
    auto data = resources.Data(entry, entry.size);
    if (!data) continue;
    total += data->size();
    images.push_back({row, std::move(*data)});
  }
  if (images.empty()) return {};

  std::vector<unsigned char> file;
  auto put16 = [&file](std::uint32_t value) {
    file.push_back(std::uint8_t(value));
    file.push_back(std::uint8_t(value >> 8));
  };
  auto put32 = [&put16](std::uint32_t value) {
    put16(value & 0xffff);
    put16(value >> 16);
  };
  put16(0);
  put16(kIconKind);
  put16(std::uint32_t(images.size()));
  std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
  for (const Image& image : images) {
    std::size_t at = 6 + 14 * image.row;
    file.insert(file.end(), groupData->begin() + at, groupData->begin() + at + 4);
    put16(directory.U16(at + 4));  // planes
    put16(directory.U16(at + 6));  // bits per pixel
    put32(std::uint32_t(image.data.size()));
    put32(offset);
    offset += std::uint32_t(image.data.size());
  }
  for (const Image& image : images) file.insert(file.end(), image.data.begin(), image.data.end());
  return file;
}

}  // namespace

// ---- Lookups ----

std::unique_ptr<ResourceContainer> ResourceContainer::Open(const ByteSource& file) {
  if (auto pe = PeResources::Open(file)) return pe;
  return EmbeddedResResources::Open(file);
}

std::optional<ResourceEntry> ResourceContainer::Find(ResourceType type,
                                                     std::optional<std::uint16_t> id,
                                                     std::optional<std::uint16_t> language) const {
  std::vector<ResourceEntry> entries = OfType(type);
  auto first = std::find_if(entries.begin(), entries.end(), [&](const ResourceEntry& entry) {
    return !id || (!entry.named && entry.id == *id);
  });
  if (first == entries.end()) return std::nullopt;
  if (language) {
    for (auto it = first; it != entries.end() && SameResource(*it, *first); ++it)
      if (it->language == *language) return *it;
  }
  return *first;
}

std::optional<std::vector<unsigned char>> ResourceContainer::Data(const ResourceEntry& entry,
                                                                  std::size_t maxBytes) const {
  return FFile.Bytes(entry.offset, std::min<std::size_t>(entry.size, maxBytes));
}

std::vector<unsigned char> ReadVersionResource(const ByteSource& file) {
  auto resources = ResourceContainer::Open(file);
  if (!resources) return {};
  constexpr std::uint16_t kVersionInfoId = 1;
  auto entry = resources->Find(ResourceType::Version, kVersionInfoId);
  if (!entry) return {};
  return resources->Data(*entry, kMaxVersionBytes).value_or(std::vector<unsigned char>());
}

std::vector<unsigned char> ReadFirstIcon(const ByteSource& file) {
  auto resources = ResourceContainer::Open(file);
  return resources ? AssembleIcon(*resources) : std::vector<unsigned char>();
}

std::vector<unsigned char> ReadFirstIconA(const char* ansiPath) {
  FileSource file = FileSource::FromAnsiPath(ansiPath);
  return ReadFirstIcon(file);
}
