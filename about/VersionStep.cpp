/*
 * Turns a file's version strings and file facts into captions. ReadVersionStrings loads the
 * version block, then walks VersionKeys and the label table in step, entry i of one belonging to
 * entry i of the other. It writes nothing unless the block is usable; WriteFileLine does not
 * depend on its result.
 */
#include "about/VersionStep.h"

#include <array>
#include <optional>
#include <string_view>

#include "about/FileFacts.h"
#include "about/VersionQuery.h"
#include "toolkit/FileCtrl.h"
#include "toolkit/SysUtils.h"

namespace {

// The label that each of VersionKeys writes, in the keys' order.
std::array<TLabel*, VersionKeys.size()> KeyLabels(const TAboutLabels& labels) {
  // Label4 stands twice, for ProductVersion and then FileVersion. A change to the order of
  // VersionKeys has to be made here too.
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
  TVersionBlock version;
  switch (ReadVersionBlock(fileName, version)) {
    case TVersionBlockRead::NoResource:
      return TVersionStepResult::NoResource;
    case TVersionBlockRead::Unusable:
      return TVersionStepResult::Unusable;
    case TVersionBlockRead::Read:
      break;
  }
  const auto keyLabels = KeyLabels(labels);
  for (std::size_t i = 0; i < VersionKeys.size(); ++i) {
    const std::optional<AnsiString> value = version.Value(VersionKeys[i]);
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
