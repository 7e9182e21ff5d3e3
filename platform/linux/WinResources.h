#pragma once
// Windows resources read from a file: the resource section of a PE executable or DLL (32- and
// 64-bit), or the compiled resource data (.res) that our build embeds into an ELF executable
// in a section of its own. Every offset and size read from the file is checked against the
// data before use; a malformed file reads as one without resources. The reader of each kind
// of file has a unit of its own (PeResources, EmbeddedResources), and so has the assembly of
// an icon from its group (IconGroup.cpp).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/FieldReader.h"

// Random access to the bytes of a file or of a buffer. A read that reaches past the end
// fails as a whole.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual std::uint64_t Size() const = 0;

  // Copies count bytes from offset into out; false when any of them lies past the end (out
  // then holds nothing of use).
  virtual bool Read(std::uint64_t offset, void* out, std::size_t count) const = 0;

  // The count bytes from offset, or nothing when they do not all exist.
  std::optional<std::vector<unsigned char>> Bytes(std::uint64_t offset, std::size_t count) const;
};

// A buffer held by the caller, which must outlive the source.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const unsigned char> bytes) : FBytes(bytes) {}

  std::uint64_t Size() const override { return FBytes.size(); }
  bool Read(std::uint64_t offset, void* out, std::size_t count) const override;

 private:
  std::span<const unsigned char> FBytes;
};

// A regular file, opened read-only for the life of the source. Anything else (a directory, a
// pipe, a device) is refused, so that reading can neither block nor run forever.
class FileSource : public ByteSource {
 public:
  // nativePath is a path as the file system spells it (UTF-8 here).
  explicit FileSource(const std::string& nativePath);
  // A path in the system's 8-bit code page, as the Windows "A" functions take it.
  static FileSource FromAnsiPath(const char* ansiPath);

  ~FileSource() override;
  FileSource(FileSource&& other) noexcept;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  FileSource& operator=(FileSource&&) = delete;

  bool IsOpen() const { return FDescriptor >= 0; }
  std::uint64_t Size() const override { return FSize; }
  bool Read(std::uint64_t offset, void* out, std::size_t count) const override;

 private:
  int FDescriptor = -1;
  std::uint64_t FSize = 0;
};

// Resource types that the version and icon lookups use.
enum class ResourceType : std::uint16_t { Icon = 3, GroupIcon = 14, Version = 16 };

// One resource of one language, located in the file.
struct ResourceEntry {
  bool named = false;    // named by a string rather than a number
  std::uint16_t id = 0;  // its number, when it has one
  std::u16string name;   // its name, when it has one
  std::uint16_t language = 0;
  std::uint64_t offset = 0;  // of its data in the file; the data lies wholly inside the file
  std::uint32_t size = 0;

  // Whether other is the same resource, in this language or another: the same name or the
  // same number.
  bool SameResource(const ResourceEntry& other) const {
    return named == other.named && (named ? name == other.name : id == other.id);
  }
};

// The resource table of one file.
class ResourceContainer {
 public:
  virtual ~ResourceContainer() = default;

  // The resources of a PE image (PeResources.h) or of an ELF executable's embedded .res
  // section (EmbeddedResources.h); nothing for any other file or for one whose resource table
  // cannot be read. The container reads from file, which must outlive it.
  static std::unique_ptr<ResourceContainer> Open(const ByteSource& file);

  // The resources of one numbered type, in the order of a PE resource directory (names
  // before numbers, numbers ascending, each name's languages ascending): as a PE file keeps
  // them, and sorted so for .res data.
  virtual std::vector<ResourceEntry> OfType(ResourceType type) const = 0;

  // The resource of that type with that number (with any name when id is empty, the first),
  // in that language when it has it, else in its first language.
  std::optional<ResourceEntry> Find(ResourceType type, std::optional<std::uint16_t> id,
                                    std::optional<std::uint16_t> language = {}) const;

  // The first maxBytes at most of a resource's data, or nothing when they cannot be read.
  std::optional<std::vector<unsigned char>> Data(const ResourceEntry& entry,
                                                 std::size_t maxBytes) const;

 protected:
  // The most resources that OfType lists, and the most .res records it reads, whatever a
  // hostile file claims.
  static constexpr std::size_t kMaxEntries = 65536;

  explicit ResourceContainer(const ByteSource& file) : FFile(file) {}

  const ByteSource& FFile;
};

// The version resource (RT_VERSION number 1, the number Windows looks up, in its first
// language): its first 64 KiB at most, which hold every version tree, since a tree's length
// is a 16-bit field. Empty when the file has none.
std::vector<unsigned char> ReadVersionResource(const ByteSource& file);

// The file's first icon group (RT_GROUP_ICON with its RT_ICON images) assembled as the image
// of a .ico file; images that the file lacks are left out. Empty when there is no icon.
std::vector<unsigned char> ReadFirstIcon(const ByteSource& file);
// The same for a path in the system's 8-bit code page.
std::vector<unsigned char> ReadFirstIconA(const char* ansiPath);
