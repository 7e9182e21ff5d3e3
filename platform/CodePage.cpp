#include "platform/CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdlib>
#include <cstring>

namespace {

const char* IcuNameOf(int number) {
  switch (number) {
    case 874:
      return "windows-874";
    case 932:
      return "Shift_JIS";
    case 936:
      return "GBK";
    case 949:
      return "windows-949";
    case 950:
      return "Big5";
    case 1250:
      return "windows-1250";
    case 1251:
      return "windows-1251";
    case 1253:
      return "windows-1253";
    case 1254:
      return "windows-1254";
    case 1255:
      return "windows-1255";
    case 1256:
      return "windows-1256";
    case 1257:
      return "windows-1257";
    case 1258:
      return "windows-1258";
    default:
      return "windows-1252";
  }
}

int KnownOrDefault(int number) {
  switch (number) {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
      return number;
    default:
      return 1252;
  }
}

// The locale name that decides the character set: the first of LC_ALL, LC_CTYPE, LANG
// that is set, as the C library reads them.
std::string UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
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

const CodePage& CodePage::System() {
  static const CodePage system(NumberForLocale(UserLocaleName()));
  return system;
}

CodePage CodePage::ForNumber(int number) { return CodePage(KnownOrDefault(number)); }

CodePage::CodePage(int number) : FNumber(number) {
  const char* name = IcuNameOf(number);
  for (int byte = 0; byte < 256; ++byte) {
    // A fresh decoder per byte, so that a lead byte of a double-byte code page is read
    // alone and shows as invalid rather than swallowing the next one.
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
    const char one = static_cast<char>(byte);
    const QString decoded = decoder.decode(QByteArrayView(&one, 1));
    const bool single = decoded.size() == 1 && !decoder.hasError() &&
                        decoded.at(0) != QChar::ReplacementCharacter &&
                        !(byte >= 0x80 && decoded.at(0).unicode() < 0x20);
    FAssigned[byte] = single;
    FToUnicode[byte] = single ? decoded.at(0).unicode() : static_cast<char32_t>(byte);
  }
}

std::optional<unsigned char> CodePage::FromUnicode(char32_t ch) const {
  if (ch == 0) return 0;
  for (int byte = 1; byte < 256; ++byte) {
    if (FAssigned[byte] && FToUnicode[byte] == ch) return static_cast<unsigned char>(byte);
  }
  return std::nullopt;
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    const char32_t ch = ToUnicode(static_cast<unsigned char>(byte));
    text.append(QString::fromUcs4(&ch, 1));
  }
  return text.toStdString();
}

std::string CodePage::FromUtf8(std::string_view utf8) const {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const char32_t ch : text.toUcs4()) {
    bytes.push_back(static_cast<char>(FromUnicode(ch).value_or('?')));
  }
  return bytes;
}
