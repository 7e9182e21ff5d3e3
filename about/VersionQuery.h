#pragma once
// The queries of the version step on a version block that GetFileVersionInfoA has filled:
// whether its root is there, the first pair of its translation table, the sub-block path of
// a key in that translation, and a key's value text. The about box and the verquery tool
// both read through these, so that the tool prints what the box reads. Plain C++ over the
// platform's version functions, without the toolkit, so that the tool needs nothing more.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The most characters of a version value that the about box shows; a longer value is cut to
// this length.
inline constexpr std::size_t MaxVersionValueLength = 256;

// One language and code-page pair of a translation table.
struct TTranslation {
  std::uint16_t Language;
  std::uint16_t CodePage;
};

// Whether the root block "\" of the version block can be queried. Its contents, the fixed
// file information, are not read: a root without any is as good as one with it.
bool HasRootBlock(std::span<const unsigned char> block);

// The first language and code-page pair of "\VarFileInfo\Translation"; nothing when the
// table cannot be queried or holds less than one whole pair. Further pairs are ignored.
std::optional<TTranslation> FirstTranslation(std::span<const unsigned char> block);

// "\StringFileInfo\" + the language and the code page as four uppercase hexadecimal digits
// each + "\" + key: "\StringFileInfo\040C04E4\CompanyName".
std::string StringSubBlock(const TTranslation& translation, std::string_view key);

// The text of the value at subBlock: its characters up to the first zero character, within
// the length that the query reports and within the block, and at most maxLength of them.
// Nothing when the query fails or reports a length of 0; a found value may be empty.
std::optional<std::string> VersionValueText(std::span<const unsigned char> block,
                                            const std::string& subBlock,
                                            std::size_t maxLength = MaxVersionValueLength);

// A file's version block as the about box reads it: room to spare past the size that the
// platform reports, the read given that size, and the first translation of its table.
struct TVersionBlock {
  std::vector<unsigned char> Data;
  TTranslation Translation{};

  // The text of a key's value in that translation, as VersionValueText gives it.
  std::optional<std::string> Value(std::string_view key) const;
};

enum class TVersionBlockRead {
  NoResource,  // the file has no version resource, or cannot be read
  Unusable,    // the block cannot be read, or its root or translation cannot be queried
  Read
};

// Reads the version block of the file (a code-page file name) into `block`.
TVersionBlockRead ReadVersionBlock(const std::string& fileName, TVersionBlock& block);
