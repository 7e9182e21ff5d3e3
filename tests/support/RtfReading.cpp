#include "tests/support/RtfReading.h"

#include <cctype>
#include <set>
#include <utility>

#include "platform/CodePage.h"

int RtfReading::Property(const std::string& word) const {
  const auto found = Properties.find(word);
  return found == Properties.end() ? -1 : found->second;
}

namespace {

enum class Destination { Body, FontTable, FontAlternate, ColourTable };

struct Group {
  Destination Dest = Destination::Body;
  std::map<std::string, int> Properties;
  int Uc = 1;
  bool Ignorable = false;  // opened by \*: the next word names a destination
};

const std::set<std::string> PropertyWords = {"f",  "af", "fs", "afs",    "b",
                                             "ab", "i",  "ai", "strike", "cf"};
const std::set<std::string> WordsNeedingValue = {"rtf", "ansicpg", "uc",  "deff", "f",
                                                 "af",  "fs",      "afs", "cf",   "fcharset",
                                                 "red", "green",   "blue"};
const std::set<std::string> NeutralWords = {"ansi",  "deff", "fnil", "rtlch",
                                            "ltrch", "dbch", "loch", "hich"};

class Reader {
 public:
  explicit Reader(const std::string& rtf) : FRtf(rtf) {}

  RtfReading Read() {
    if (FRtf.rfind("{\\rtf1", 0) != 0) return Fail("no {\\rtf1 at the start");
    while (FPos < FRtf.size() && FReading.Error.isEmpty()) Step();
    if (FReading.Error.isEmpty() && !FEnded) Fail("a group is not closed");
    return FReading;
  }

 private:
  RtfReading& Fail(const QString& why) {
    if (FReading.Error.isEmpty()) FReading.Error = why + QStringLiteral(" at %1").arg(FPos);
    return FReading;
  }

  void Step() {
    const auto c = static_cast<unsigned char>(FRtf[FPos]);
    if (FEnded) {
      Fail("bytes after the document");
    } else if (c < 0x20 || c > 0x7E) {
      Fail(QStringLiteral("byte %1 outside printable ASCII").arg(c));
    } else if (c == '{') {
      if (FSkip > 0) return void(Fail("\\u without its fallback"));
      FGroups.push_back(FGroups.empty() ? Group{} : FGroups.back());
      ++FPos;
    } else if (c == '}') {
      if (FSkip > 0) return void(Fail("\\u without its fallback"));
      if (FGroups.size() == 1) {
        if (!FTextSeen) FReading.Properties = FGroups.back().Properties;
        FEnded = true;
      }
      FGroups.pop_back();
      ++FPos;
    } else if (c == '\\') {
      Control();
    } else {
      ++FPos;
      Character(c, c == ';');
    }
  }

  void Control() {
    if (FPos + 1 >= FRtf.size()) return void(Fail("a lone backslash"));
    const char next = FRtf[FPos + 1];
    if (std::islower(static_cast<unsigned char>(next))) return Word();
    if (next == '\'') {
      if (FPos + 3 >= FRtf.size() || !std::isxdigit(static_cast<unsigned char>(FRtf[FPos + 2])) ||
          !std::isxdigit(static_cast<unsigned char>(FRtf[FPos + 3]))) {
        return void(Fail("\\' without two hex digits"));
      }
      const auto byte =
          static_cast<unsigned char>(std::stoi(FRtf.substr(FPos + 2, 2), nullptr, 16));
      FPos += 4;
      const CodePage codePage = CodePage::ForNumber(FReading.AnsiCodePage.value_or(1252));
      return Character(codePage.ToUnicode(byte), false);
    }
    if (next == '\\' || next == '{' || next == '}') {
      FPos += 2;
      return Character(static_cast<unsigned char>(next), false);
    }
    if (next == '*') {
      FPos += 2;
      if (FGroups.empty()) return void(Fail("\\* outside the document"));
      FGroups.back().Ignorable = true;
      return;
    }
    Fail(QStringLiteral("unknown control symbol \\%1").arg(QChar(next)));
  }

  void Word() {
    std::size_t end = FPos + 1;
    while (end < FRtf.size() && std::islower(static_cast<unsigned char>(FRtf[end]))) ++end;
    const std::string word = FRtf.substr(FPos + 1, end - FPos - 1);
    const std::size_t digitsStart = end;
    if (end < FRtf.size() && FRtf[end] == '-') ++end;
    while (end < FRtf.size() && std::isdigit(static_cast<unsigned char>(FRtf[end])) &&
           end - digitsStart < 7) {
      ++end;
    }
    std::optional<int> value;
    if (end > digitsStart) {
      if (end - digitsStart == 1 && FRtf[digitsStart] == '-')
        return void(Fail("\\" + QString::fromStdString(word) + "-"));
      value = std::stoi(FRtf.substr(digitsStart, end - digitsStart));
    }
    if (end < FRtf.size() && FRtf[end] == ' ') ++end;
    FPos = end;
    if (FGroups.empty()) return void(Fail("a control word outside the document"));
    if (FSkip > 0 && word != "u") return void(Fail("\\u without its fallback"));
    if (!value && WordsNeedingValue.count(word))
      return void(Fail("\\" + QString::fromStdString(word) + " without a value"));
    Apply(word, value);
  }

  void Apply(const std::string& word, std::optional<int> value) {
    Group& group = FGroups.back();
    if (std::exchange(group.Ignorable, false)) {
      // The one destination of \* that the clipboard's documents hold.
      if (word != "falt" || group.Dest != Destination::FontTable) {
        return void(Fail("an unknown destination \\*\\" + QString::fromStdString(word)));
      }
      group.Dest = Destination::FontAlternate;
      return;
    }
    if (word == "rtf") {
      if (*value != 1 || FPos > 7) Fail("not \\rtf1 at the start");
    } else if (word == "ansicpg") {
      FReading.AnsiCodePage = value;
    } else if (word == "uc") {
      group.Uc = *value;
    } else if (word == "fonttbl") {
      group.Dest = Destination::FontTable;
    } else if (word == "colortbl") {
      group.Dest = Destination::ColourTable;
    } else if (group.Dest == Destination::FontTable && word == "f") {
      FFont = *value;
      FReading.Fonts[FFont];
    } else if (group.Dest == Destination::FontTable && word == "fcharset") {
      FReading.Fonts[FFont].Charset = value;
    } else if (group.Dest == Destination::ColourTable &&
               (word == "red" || word == "green" || word == "blue")) {
      if (*value < 0 || *value > 255) return void(Fail("a colour component out of range"));
      if (!FColour) FColour = QColor(0, 0, 0);
      if (word == "red") FColour->setRed(*value);
      if (word == "green") FColour->setGreen(*value);
      if (word == "blue") FColour->setBlue(*value);
    } else if (word == "u") {
      Unicode(value);
    } else if (word == "tab") {
      Character('\t', false);
    } else if (word == "line") {
      Character(0x2028, false);
    } else if (group.Dest == Destination::Body && PropertyWords.count(word)) {
      group.Properties[word] = value.value_or(1);
    } else if (group.Dest == Destination::Body && (word == "ul" || word == "ulnone")) {
      group.Properties["ul"] = word == "ul" ? value.value_or(1) : 0;
    } else if (!NeutralWords.count(word)) {
      Fail("unknown or misplaced control word \\" + QString::fromStdString(word));
    }
  }

  void Unicode(std::optional<int> value) {
    if (!value || *value < -32768 || *value > 32767) return void(Fail("\\u out of 16 bits"));
    if (FSkip > 0) return void(Fail("\\u without its fallback"));
    const auto unit = static_cast<char32_t>(*value < 0 ? *value + 65536 : *value);
    if (unit >= 0xD800 && unit < 0xDC00) {
      FHighSurrogate = unit;
    } else if (unit >= 0xDC00 && unit < 0xE000) {
      if (!FHighSurrogate) return void(Fail("a lone low surrogate"));
      Add(0x10000 + ((*FHighSurrogate - 0xD800) << 10) + (unit - 0xDC00), false);
      FHighSurrogate.reset();
    } else {
      Add(unit, false);
    }
    FSkip = FGroups.back().Uc;
  }

  // A character of the document: the fallback of a \u, or one to add.
  void Character(char32_t ch, bool isSeparator) {
    if (FGroups.empty()) return void(Fail("text outside the document"));
    if (FSkip > 0) {
      --FSkip;
      return;
    }
    Add(ch, isSeparator);
  }

  void Add(char32_t ch, bool isSeparator) {
    switch (FGroups.back().Dest) {
      case Destination::FontTable:
        if (isSeparator) {
          FReading.Fonts[FFont].Name = FName;
          FName.clear();
        } else {
          FName.append(QString::fromUcs4(&ch, 1));
        }
        break;
      case Destination::FontAlternate:
        FReading.Fonts[FFont].Alternate.append(QString::fromUcs4(&ch, 1));
        break;
      case Destination::ColourTable:
        if (!isSeparator) return void(Fail("text in the colour table"));
        FReading.Colours.push_back(FColour);
        FColour.reset();
        break;
      case Destination::Body:
        if (!FTextSeen) FReading.Properties = FGroups.back().Properties;
        FTextSeen = true;
        FReading.Text.append(QString::fromUcs4(&ch, 1));
        break;
    }
  }

  const std::string& FRtf;
  std::size_t FPos = 0;
  RtfReading FReading;
  std::vector<Group> FGroups;
  bool FEnded = false;
  bool FTextSeen = false;
  int FSkip = 0;
  std::optional<char32_t> FHighSurrogate;
  int FFont = 0;
  QString FName;
  std::optional<QColor> FColour;
};

}  // namespace

RtfReading ReadRtf(const std::string& rtf) { return Reader(rtf).Read(); }
