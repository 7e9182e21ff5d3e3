#include "platform/VersionInfo.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Align.h"
#include "platform/CodePage.h"
#include "platform/linux/WinResources.h"

namespace {

// Real trees are four levels deep (root, StringFileInfo, table, string); deeper nodes are
// neither converted nor found.
constexpr unsigned kMaxDepth = 16;
constexpr char kMarker[4] = {'A', 'N', 'S', 'I'};
constexpr std::uint32_t kHeaderBytes = 6;  // length, value length, type

// One node of a version tree: a header, a zero-terminated UTF-16 key, the value and the
// children, each aligned to four bytes. Every extent lies inside the parent.
struct VersionNode {
  std::uint32_t start = 0, end = 0;
  std::uint32_t keyStart = 0, keyUnits = 0;  // the key without its terminator
  bool text = false;                         // the value is UTF-16 text, counted in units
  std::uint32_t valueStart = 0, valueBytes = 0;
  std::uint32_t childrenStart = 0;
};

std::optional<VersionNode> ParseNode(const FieldReader& tree, std::uint32_t start,
                                     std::uint32_t limit) {
  if (limit > tree.Size() || start > limit || limit - start < kHeaderBytes) return std::nullopt;
  VersionNode node;
  node.start = start;
  std::uint32_t length = tree.U16(start);
  if (length < kHeaderBytes || length > limit - start) return std::nullopt;
  node.end = start + length;
  std::uint32_t valueLength = tree.U16(start + 2);
  node.text = tree.U16(start + 4) == 1;

  node.keyStart = start + kHeaderBytes;
  std::uint32_t at = node.keyStart;
  for (;; at += 2) {
    if (at + 2 > node.end) return std::nullopt;  // no terminator inside the node
    if (tree.U16(at) == 0) break;
  }
  node.keyUnits = (at - node.keyStart) / 2;

  // A value that claims more than the node holds is cut at the node's end.
  node.valueStart = std::min(AlignUp4(at + 2), node.end);
  std::uint32_t claimed = node.text ? 2 * valueLength : valueLength;
  node.valueBytes = std::min(claimed, node.end - node.valueStart);
  if (node.text) node.valueBytes &= ~std::uint32_t(1);
  node.childrenStart = std::min(AlignUp4(node.valueStart + node.valueBytes), node.end);
  return node;
}

// Calls visit(child) for each child in order until it returns true; the child found, if any.
// Each child is at least eight bytes long, so the walk ends.
template <typename Visit>
std::optional<VersionNode> FindChild(const FieldReader& tree, const VersionNode& parent,
                                     Visit visit) {
  for (std::uint32_t at = parent.childrenStart; at < parent.end;) {
    auto child = ParseNode(tree, at, parent.end);
    if (!child) break;
    if (visit(*child)) return child;
    at = AlignUp4(child->end);
  }
  return std::nullopt;
}

std::u16string Units(const FieldReader& tree, std::uint32_t start, std::uint32_t count) {
  std::u16string units;
  for (std::uint32_t i = 0; i < count; ++i) units.push_back(char16_t(tree.U16(start + 2 * i)));
  return units;
}

QString KeyOf(const FieldReader& tree, const VersionNode& node) {
  std::u16string key = Units(tree, node.keyStart, node.keyUnits);
  return QString::fromUtf16(key.data(), qsizetype(key.size()));
}

// The 8-bit copy: a text value's bytes at the value's offset, its length in the two bytes
// before. Those two bytes belong to the node's own key, and a value ends before its node's
// children, so the copies of two nodes never overlap. The code page never needs more bytes
// than UTF-16 does for the same text; a longer result would be cut.
void CopyTexts(const FieldReader& tree, const VersionNode& node, unsigned depth,
               unsigned char* copy) {
  if (node.text) {
    std::u16string units = Units(tree, node.valueStart, node.valueBytes / 2);
    QByteArray utf8 = QString::fromUtf16(units.data(), qsizetype(units.size())).toUtf8();
    // As Windows hands out a resource's text to the A functions: its nearest letters.
    std::string bytes =
        CodePage::System().FromUtf8NearestLetters(std::string_view(utf8.data(), utf8.size()));
    std::size_t count = std::min<std::size_t>(bytes.size(), node.valueBytes);
    std::memcpy(copy + node.valueStart, bytes.data(), count);
    copy[node.valueStart - 2] = std::uint8_t(count);
    copy[node.valueStart - 1] = std::uint8_t(count >> 8);
  }
  if (depth + 1 >= kMaxDepth) return;
  FindChild(tree, node, [&](const VersionNode& child) {
    CopyTexts(tree, child, depth + 1, copy);
    return false;
  });
}

std::optional<VersionNode> Root(const FieldReader& tree) {
  return ParseNode(tree, 0, std::uint32_t(tree.Size()));
}

// The tree of a resource: as long as its root says, which must fit the resource.
std::optional<std::uint32_t> TreeLength(std::span<const unsigned char> resource) {
  if (resource.size() < kHeaderBytes) return std::nullopt;
  std::uint32_t length = FieldReader(resource).U16(0);
  if (length > resource.size()) return std::nullopt;
  if (!Root(FieldReader(resource.first(length)))) return std::nullopt;
  return length;
}

}  // namespace

unsigned long VersionBlockSize(std::span<const unsigned char> resource) {
  if (!TreeLength(resource)) return 0;
  return 2 * static_cast<unsigned long>(resource.size()) + 4;
}

bool FillVersionBlock(std::span<const unsigned char> resource, unsigned long len, void* data) {
  auto length = TreeLength(resource);
  if (!length || !data) return false;
  unsigned long needed = 2 * static_cast<unsigned long>(*length) + sizeof kMarker;
  if (len < needed) return false;

  auto* block = static_cast<unsigned char*>(data);
  std::memset(block, 0, needed);
  std::memcpy(block, resource.data(), *length);
  std::memcpy(block + *length, kMarker, sizeof kMarker);
  FieldReader tree(std::span(block, *length));
  CopyTexts(tree, *Root(tree), 0, block + *length + sizeof kMarker);
  return true;
}

unsigned long GetFileVersionInfoSizeA(const char* path, unsigned long* handle) {
  if (handle) *handle = 0;
  if (!path) return 0;
  return VersionBlockSize(ReadVersionResource(FileSource::FromAnsiPath(path)));
}

bool GetFileVersionInfoA(const char* path, unsigned long /*handle*/, unsigned long len,
                         void* data) {
  if (!path) return false;
  return FillVersionBlock(ReadVersionResource(FileSource::FromAnsiPath(path)), len, data);
}

bool VerQueryValueA(const void* block, const char* subBlock, void** buffer, unsigned* len) {
  if (buffer) *buffer = nullptr;
  if (len) *len = 0;
  if (!block || !subBlock || !buffer) return false;

  const auto* bytes = static_cast<const unsigned char*>(block);
  std::uint32_t length = FieldReader(std::span(bytes, 2)).U16(0);
  if (std::memcmp(bytes + length, kMarker, sizeof kMarker) != 0) return false;
  FieldReader tree(std::span(bytes, length));
  const unsigned char* copy = bytes + length + sizeof kMarker;

  auto node = Root(tree);
  std::string_view path(subBlock);
  for (unsigned depth = 1; node; ++depth) {
    std::size_t start = path.find_first_not_of('\\');
    if (start == std::string_view::npos) break;
    path.remove_prefix(start);
    std::string_view name = path.substr(0, path.find('\\'));
    path.remove_prefix(name.size());
    if (depth >= kMaxDepth) return false;
    QString wanted = QString::fromStdString(CodePage::System().ToUtf8(name));
    node = FindChild(tree, *node, [&](const VersionNode& child) {
      return KeyOf(tree, child).compare(wanted, Qt::CaseInsensitive) == 0;
    });
  }
  if (!node) return false;

  if (node->text) {
    *buffer = const_cast<unsigned char*>(copy + node->valueStart);
    if (len)
      *len = unsigned(copy[node->valueStart - 2]) | unsigned(copy[node->valueStart - 1]) << 8;
  } else {
    *buffer = const_cast<unsigned char*>(bytes + node->valueStart);
    if (len) *len = node->valueBytes;
  }
  return true;
}
