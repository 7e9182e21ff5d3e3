#include "platform/CodePage.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

struct CodePageTable {
  int number;
  char32_t characters[256];
};

constexpr CodePageTable Tables[] = {
#include "CodePageTables.inc"
};

const CodePageTable* TableOf(int number) {
  for (const CodePageTable& table : Tables) {
    if (table.number == number) return &table;
  }
  return nullptr;
}

int KnownOrDefault(int number) { return TableOf(number) != nullptr ? number : 1252; }

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

}  // namespace

int CodePage::NumberForLocale(std::string_view localeName) {
  const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
  const std::string_view rest = localeName.substr(language.size());
  const std::string_view territory =
      rest.starts_with('_') ? rest.substr(1, rest.find_first_of(".@") - 1) : std::string_view{};
  const bool cyrillicScript = localeName.find("@cyrillic") != std::string_view::npos;

  struct LanguageCodePage {
    const char* language;
    int codePage;
  };
  // Windows ties the ANSI code page to the language of the system locale.
  static constexpr LanguageCodePage table[] = {
      {"cs", 1250}, {"pl", 1250}, {"hu", 1250}, {"hr", 1250}, {"sk", 1250}, {"sl", 1250},
      {"ro", 1250}, {"sq", 1250}, {"bs", 1250}, {"ru", 1251}, {"uk", 1251}, {"be", 1251},
      {"bg", 1251}, {"mk", 1251}, {"kk", 1251}, {"ky", 1251}, {"tt", 1251}, {"mn", 1251},
      {"ba", 1251}, {"tg", 1251}, {"el", 1253}, {"tr", 1254}, {"az", 1254}, {"uz", 1254},
      {"he", 1255}, {"yi", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"ps", 1256},
      {"et", 1257}, {"lv", 1257}, {"lt", 1257}, {"vi", 1258}, {"th", 874},  {"ja", 932},
      {"ko", 949},
  };
  if (language == "zh") {
    return (territory == "TW" || territory == "HK" || territory == "MO") ? 950 : 936;
  }
  if (language == "sr") return cyrillicScript ? 1251 : 1250;
  if ((language == "az" || language == "uz") && cyrillicScript) return 1251;
  for (const auto& entry : table) {
    if (language == entry.language) return entry.codePage;
  }
  return 1252;
}

// The locale that the environment names: the first of LC_ALL, LC_CTYPE and LANG that is set
// and not empty, as the C library reads them.
int CodePage::NumberForEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return NumberForLocale(value);
  }
  return NumberForLocale({});
}

const CodePage& CodePage::System() {
  static const CodePage system(NumberForEnvironment());
  return system;
}

CodePage CodePage::ForNumber(int number) { return CodePage(KnownOrDefault(number)); }

CodePage::CodePage(int number) : FNumber(number) {
  const CodePageTable& table = *TableOf(KnownOrDefault(number));
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t ch = table.characters[byte];
    FAssigned[byte] = byte == 0 || ch != 0;
    FToUnicode[byte] = FAssigned[byte] ? ch : static_cast<char32_t>(byte);
    FByCharacter[byte] = {FToUnicode[byte], static_cast<unsigned char>(byte)};
  }
  std::sort(std::begin(FByCharacter), std::end(FByCharacter));
}

std::optional<unsigned char> CodePage::FromUnicode(char32_t ch) const {
  if (ch == 0) return 0;
  // The lowest byte that stands for the character.
  const auto found = std::lower_bound(std::begin(FByCharacter), std::end(FByCharacter),
                                      std::pair<char32_t, unsigned char>(ch, 0));
  for (auto entry = found; entry != std::end(FByCharacter) && entry->first == ch; ++entry) {
    if (FAssigned[entry->second]) return entry->second;
  }
  return std::nullopt;
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(text, ToUnicode(static_cast<unsigned char>(byte)));
  return text;
}

namespace {

// Each character of a UTF-8 text as the byte that `byteOf` gives it, '?' where it gives none.
template <typename ByteOf>
std::string EachCharacter(std::string_view utf8, ByteOf&& byteOf) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const char32_t ch : text.toUcs4()) {
    bytes.push_back(static_cast<char>(byteOf(ch).value_or('?')));
  }
  return bytes;
}

}  // namespace

std::string CodePage::FromUtf8(std::string_view utf8) const {
  return EachCharacter(utf8, [this](char32_t ch) { return FromUnicode(ch); });
}

std::string CodePage::FromUtf8NearestLetters(std::string_view utf8) const {
  return EachCharacter(utf8, [this](char32_t ch) {
    std::optional<unsigned char> byte = FromUnicode(ch);
    if (byte) return byte;
    // The letter and its accents apart: the letter alone, if all the rest are accents.
    const QList<uint> parts =
        QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_D).toUcs4();
    if (parts.size() > 1 && std::all_of(parts.begin() + 1, parts.end(),
                                        [](uint part) { return QChar::isMark(part); })) {
      byte = FromUnicode(parts.front());
    }
    return byte;
  });
}
