#include "platform/linux/WinResources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/FileNames.h"
#include "platform/linux/EmbeddedResources.h"
#include "platform/linux/PeResources.h"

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
  return FileSource(ansiPath ? FileNameToSystem(ansiPath) : std::string());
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

// ---- Lookups ----

std::unique_ptr<ResourceContainer> ResourceContainer::Open(const ByteSource& file) {
  if (auto pe = OpenPeResources(file)) return pe;
  return OpenEmbeddedResources(file);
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
    for (auto it = first; it != entries.end() && it->SameResource(*first); ++it)
      if (it->language == *language) return *it;
  }
  return *first;
}

std::optional<std::vector<unsigned char>> ResourceContainer::Data(const ResourceEntry& entry,
                                                                  std::size_t maxBytes) const {
  return FFile.Bytes(entry.offset, std::min<std::size_t>(entry.size, maxBytes));
}

std::vector<unsigned char> ReadVersionResource(const ByteSource& file) {
  constexpr std::size_t kMaxVersionBytes = 65536;  // a version tree's length is 16-bit
  auto resources = ResourceContainer::Open(file);
  if (!resources) return {};
  constexpr std::uint16_t kVersionInfoId = 1;
  auto entry = resources->Find(ResourceType::Version, kVersionInfoId);
  if (!entry) return {};
  return resources->Data(*entry, kMaxVersionBytes).value_or(std::vector<unsigned char>());
}
