#include "platform/linux/PeResources.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// Directory entries read for one type at the most, whatever the directories claim.
constexpr std::uint64_t kMaxDirectoryRows = 1 << 20;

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

}  // namespace

std::unique_ptr<ResourceContainer> OpenPeResources(const ByteSource& file) {
  return PeResources::Open(file);
}
