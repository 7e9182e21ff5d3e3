#include "about/VersionStep.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "about/FileFacts.h"
#include "about/VersionQuery.h"
#include "platform/VersionInfo.h"
#include "toolkit/FileCtrl.h"
#include "toolkit/SysUtils.h"

namespace {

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

  // Room to spare past the size that the platform reports; the read is given the size.
  std::vector<unsigned char> block(size + 10);
  if (!GetFileVersionInfoA(fileName.c_str(), 0, size, block.data()) || !HasRootBlock(block))
    return TVersionStepResult::Unusable;
  const std::optional<TTranslation> translation = FirstTranslation(block);
  if (!translation) return TVersionStepResult::Unusable;

  const auto keyLabels = KeyLabels(labels);
  for (std::size_t i = 0; i < VersionKeys.size(); ++i) {
    const std::optional<AnsiString> value =
        VersionValueText(block, StringSubBlock(*translation, VersionKeys[i]));
    if (!value) continue;
    TLabel& label = *keyLabels[i];
    label.SetCaption(CaptionFor(VersionKeys[i], label, *value));
  }
  return TVersionStepResult::StringsRead;
}

void WriteFileLine(const AnsiString& aboutFileName, const TAboutLabels& labels) {
  TLabel& pathLabel = *labels.Label7;
  pathLabel.SetCaption(MinimizeName(aboutFileName, pathLabel.Canvas(), pathLabel.Width() - 10));
  labels.Label10->SetCaption(DateTimeToStr(FileDateOf(aboutFileName)) + " (" +
                             FormatByteSize(FileSizeOf(aboutFileName)) + ")");
}
