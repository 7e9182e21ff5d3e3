#include "about/VersionStep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "about/FileFacts.h"
#include "platform/VersionInfo.h"
#include "toolkit/FileCtrl.h"
#include "toolkit/SysUtils.h"

namespace {

// The version resource as read, with room to spare past the size the platform reports.
class TVersionBlock {
 public:
  explicit TVersionBlock(unsigned long size) : FBytes(size + 10) {}

  bool Read(const AnsiString& fileName, unsigned long size) {
    return GetFileVersionInfoA(fileName.c_str(), 0, size, FBytes.data());
  }

  // The bytes of the value at subBlock, within the length that the query reports and
  // within the block; nothing when the query fails or reports a length of 0.
  std::optional<std::string_view> Query(const AnsiString& subBlock) const {
    void* value = nullptr;
    unsigned length = 0;
    if (!VerQueryValueA(FBytes.data(), subBlock.c_str(), &value, &length) || length == 0) {
      return std::nullopt;
    }
    const auto* begin = static_cast<const char*>(value);
    const char* blockBegin = FBytes.data();
    const char* blockEnd = blockBegin + FBytes.size();
    if (begin < blockBegin || begin >= blockEnd) return std::nullopt;
    const auto available = static_cast<std::size_t>(blockEnd - begin);
    return std::string_view(begin, std::min<std::size_t>(length, available));
  }

 private:
  std::vector<char> FBytes;
};

struct TTranslation {
  std::uint16_t Language;
  std::uint16_t CodePage;
};

// The first language and code-page pair of the table, 16 bits each, little-endian.
std::optional<TTranslation> FirstTranslation(std::string_view table) {
  if (table.size() < 4) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(table[i]); };
  return TTranslation{static_cast<std::uint16_t>(byte(0) | byte(1) << 8),
                      static_cast<std::uint16_t>(byte(2) | byte(3) << 8)};
}

// A value's text: up to its first zero character, and at most MaxVersionValueLength.
AnsiString ValueText(std::string_view value) {
  value = value.substr(0, std::min(value.find('\0'), MaxVersionValueLength));
  return AnsiString(value);
}

// The label that each of VersionKeys writes, in the keys' order.
std::array<TLabel*, VersionKeys.size()> KeyLabels(const TAboutLabels& labels) {
  return {labels.Label1, labels.Label2, labels.Label3,   labels.Label4, labels.Label4,
          labels.Label5, labels.Label6, labels.URLLink1, labels.Label8, labels.Label9};
}

// The caption that a found key gives its label.
AnsiString CaptionFor(std::string_view key, const TLabel& label, const AnsiString& value) {
  if (key == "ProductVersion") return "Version " + value;
  if (key == "FileVersion") return label.Caption() + " (Build " + value + ")";
  return value;
}

}  // namespace

TVersionStepResult ReadVersionStrings(const AnsiString& fileName, const TAboutLabels& labels) {
  unsigned long handle = 0;
  const unsigned long size = GetFileVersionInfoSizeA(fileName.c_str(), &handle);
  if (size == 0) return TVersionStepResult::NoResource;

  TVersionBlock block(size);
  if (!block.Read(fileName, size)) return TVersionStepResult::Unusable;
  if (!block.Query("\\")) return TVersionStepResult::Unusable;
  const std::optional<std::string_view> table = block.Query("\\VarFileInfo\\Translation");
  const std::optional<TTranslation> translation = table ? FirstTranslation(*table) : std::nullopt;
  if (!translation) return TVersionStepResult::Unusable;

  const AnsiString stringTable = "\\StringFileInfo\\" + IntToHex(translation->Language, 4) +
                                 IntToHex(translation->CodePage, 4) + "\\";
  const auto keyLabels = KeyLabels(labels);
  for (std::size_t i = 0; i < VersionKeys.size(); ++i) {
    const std::optional<std::string_view> value = block.Query(stringTable + VersionKeys[i]);
    if (!value) continue;
    TLabel& label = *keyLabels[i];
    label.SetCaption(CaptionFor(VersionKeys[i], label, ValueText(*value)));
  }
  return TVersionStepResult::StringsRead;
}

void WriteFileLine(const AnsiString& aboutFileName, const TAboutLabels& labels) {
  TLabel& pathLabel = *labels.Label7;
  pathLabel.SetCaption(MinimizeName(aboutFileName, pathLabel.Canvas(), pathLabel.Width() - 10));
  labels.Label10->SetCaption(DateTimeToStr(FileDateOf(aboutFileName)) + " (" +
                             FormatByteSize(FileSizeOf(aboutFileName)) + ")");
}
