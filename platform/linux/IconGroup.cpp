// The first icon of a file (ReadFirstIcon in WinResources.h): its icon group and the images
// that the group names, put together as a .ico file.

#include <algorithm>
#include <map>

#include "platform/linux/WinResources.h"

namespace {

// Bounds on what a hostile file can make the assembly read.
constexpr std::size_t kMaxIconImageBytes = 8 << 20;  // one icon image
constexpr std::size_t kMaxIconFileBytes = 32 << 20;  // the assembled .ico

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
    bool sameImage = i > 0 && icons[i - 1].SameResource(icons[i]);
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

std::vector<unsigned char> ReadFirstIcon(const ByteSource& file) {
  auto resources = ResourceContainer::Open(file);
  return resources ? AssembleIcon(*resources) : std::vector<unsigned char>();
}

std::vector<unsigned char> ReadFirstIconA(const char* ansiPath) {
  FileSource file = FileSource::FromAnsiPath(ansiPath);
  return ReadFirstIcon(file);
}
