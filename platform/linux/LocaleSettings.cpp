#include "platform/LocaleSettings.h"

#include <QList>
#include <QString>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include "platform/CodePage.h"

namespace {

// A locale object of our own, so that the process's global locale stays as it is.
class LocaleHandle {
 public:
  LocaleHandle(int categoryMask, const char* name)
      : FLocale(newlocale(categoryMask, name, static_cast<locale_t>(nullptr))) {}
  ~LocaleHandle() {
    if (FLocale != nullptr) freelocale(FLocale);
  }
  LocaleHandle(const LocaleHandle&) = delete;
  LocaleHandle& operator=(const LocaleHandle&) = delete;

  bool Valid() const { return FLocale != nullptr; }
  locale_t Get() const { return FLocale; }

 private:
  locale_t FLocale;
};

std::string AsciiOnly(std::string_view text) {
  std::string ascii;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x80) ascii += c;
  return ascii;
}

// A text of the locale's data in the character set it is stored in, as UTF-8.
std::string ToUtf8(const char* text, const char* codeset) {
  const std::string_view in(text != nullptr ? text : "");
  if (AsciiOnly(in).size() == in.size()) return std::string(in);
  if (codeset == nullptr || strcasecmp(codeset, "UTF-8") == 0) return std::string(in);

  iconv_t converter = iconv_open("UTF-8", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return AsciiOnly(in);
  // Four bytes of UTF-8 per input byte cover every character set the C library has.
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) return AsciiOnly(in);
  out.resize(out.size() - outLeft);
  return out;
}

// The character set that a category's texts are stored in; it may differ from LC_CTYPE's.
const char* CodesetOf(nl_item codesetItem, locale_t locale) {
#ifdef __GLIBC__
  return nl_langinfo_l(codesetItem, locale);
#else
  (void)codesetItem;
  return nl_langinfo_l(CODESET, locale);
#endif
}

#ifdef __GLIBC__
const nl_item NumericCodeset = _NL_NUMERIC_CODESET;
const nl_item TimeCodeset = _NL_TIME_CODESET;
#else
const nl_item NumericCodeset = CODESET;
const nl_item TimeCodeset = CODESET;
#endif

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Builds a format in the toolkit's notation, quoting literal text where it could be read
// as fields.
class ToolkitFormatWriter {
 public:
  void Literal(char c) {
    if (IsAsciiLetter(c)) {
      if (!FQuoted) FText += '"';
      FQuoted = true;
      FText += c;
      return;
    }
    CloseQuote();
    if (c == '"')
      FText += "'\"'";
    else if (c == '\'')
      FText += "\"'\"";
    else
      FText += c;
  }
  void Field(std::string_view field) {
    CloseQuote();
    FText += field;
  }
  std::string Take() {
    CloseQuote();
    return std::move(FText);
  }

 private:
  void CloseQuote() {
    if (FQuoted) FText += '"';
    FQuoted = false;
  }

  std::string FText;
  bool FQuoted = false;
};

// Converts one strftime format into writer; false on a directive with no counterpart.
// time12Format is what %r stands for; it is empty inside that expansion, so %r cannot
// recurse.
bool ConvertStrftime(std::string_view format, std::string_view time12Format,
                     ToolkitFormatWriter& writer) {
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      writer.Literal(format[i]);
      continue;
    }
    // Flags, a field width and the E or O modifier may stand between "%" and the letter.
    bool padded = true;
    ++i;
    while (i < format.size() &&
           std::string_view("-_0^#").find(format[i]) != std::string_view::npos) {
      if (format[i] == '-' || format[i] == '_') padded = false;
      ++i;
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
    if (i >= format.size()) return false;

    switch (format[i]) {
      case 'd':
        writer.Field(padded ? "dd" : "d");
        break;
      case 'e':
        writer.Field("d");
        break;
      case 'm':
        writer.Field(padded ? "mm" : "m");
        break;
      case 'y':
        writer.Field("yy");
        break;
      case 'Y':
        writer.Field("yyyy");
        break;
      case 'H':
      case 'I':
        writer.Field(padded ? "hh" : "h");
        break;
      case 'k':
      case 'l':
        writer.Field("h");
        break;
      case 'M':
        writer.Field(padded ? "nn" : "n");
        break;
      case 'S':
        writer.Field(padded ? "ss" : "s");
        break;
      case 'p':
      case 'P':
        writer.Field("ampm");
        break;
      case 'D':
        if (!ConvertStrftime("%m/%d/%y", {}, writer)) return false;
        break;
      case 'F':
        if (!ConvertStrftime("%Y-%m-%d", {}, writer)) return false;
        break;
      case 'T':
        if (!ConvertStrftime("%H:%M:%S", {}, writer)) return false;
        break;
      case 'R':
        if (!ConvertStrftime("%H:%M", {}, writer)) return false;
        break;
      case 'r':
        if (time12Format.empty() || !ConvertStrftime(time12Format, {}, writer)) return false;
        break;
      case 'n':
        writer.Literal('\n');
        break;
      case 't':
        writer.Literal('\t');
        break;
      case '%':
        writer.Literal('%');
        break;
      default:
        return false;
    }
  }
  return true;
}

bool IsDigitGroupSpace(char32_t ch) {
  return ch == 0x20 || ch == 0xA0 || ch == 0x2007 || ch == 0x2009 || ch == 0x202F;
}

LocaleSettings Read(locale_t numeric, locale_t time, const CodePage& codePage) {
  LocaleSettings settings;
  const char* numericCodeset = CodesetOf(NumericCodeset, numeric);
  const std::string decimal = ToUtf8(nl_langinfo_l(RADIXCHAR, numeric), numericCodeset);
  const std::string thousands = ToUtf8(nl_langinfo_l(THOUSEP, numeric), numericCodeset);
  settings.DecimalSeparator =
      LocaleSettings::SeparatorByte(decimal, codePage, settings.DecimalSeparator);
  settings.ThousandSeparator =
      thousands.empty()
          ? '\0'
          : LocaleSettings::SeparatorByte(thousands, codePage, settings.ThousandSeparator);

  const char* timeCodeset = CodesetOf(TimeCodeset, time);
  auto timeText = [&](nl_item item) { return ToUtf8(nl_langinfo_l(item, time), timeCodeset); };
  const std::string time12 = timeText(T_FMT_AMPM);
  if (auto date = LocaleSettings::FromStrftime(timeText(D_FMT), time12))
    settings.ShortDateFormat = codePage.FromUtf8(*date);
  if (auto clock = LocaleSettings::FromStrftime(timeText(T_FMT), time12))
    settings.LongTimeFormat = codePage.FromUtf8(*clock);
  // Locales on the 24-hour clock often have no such texts; the defaults stay then.
  const std::string am = timeText(AM_STR);
  const std::string pm = timeText(PM_STR);
  if (!am.empty() && !pm.empty()) {
    settings.TimeAMString = codePage.FromUtf8(am);
    settings.TimePMString = codePage.FromUtf8(pm);
  }
  return settings;
}

}  // namespace

LocaleSettings LocaleSettings::User() {
  // Each category on its own, so that one missing locale does not lose the other.
  LocaleHandle numeric(LC_NUMERIC_MASK, "");
  LocaleHandle time(LC_TIME_MASK, "");
  LocaleHandle fallback(LC_NUMERIC_MASK | LC_TIME_MASK, "C");
  return Read(numeric.Valid() ? numeric.Get() : fallback.Get(),
              time.Valid() ? time.Get() : fallback.Get(), CodePage::System());
}

std::optional<LocaleSettings> LocaleSettings::Named(const std::string& name,
                                                    const CodePage& codePage) {
  LocaleHandle locale(LC_NUMERIC_MASK | LC_TIME_MASK, name.c_str());
  if (!locale.Valid()) return std::nullopt;
  return Read(locale.Get(), locale.Get(), codePage);
}

std::optional<std::string> LocaleSettings::FromStrftime(std::string_view format,
                                                        std::string_view time12Format) {
  ToolkitFormatWriter writer;
  if (!ConvertStrftime(format, time12Format, writer)) return std::nullopt;
  return writer.Take();
}

char LocaleSettings::SeparatorByte(std::string_view utf8, const CodePage& codePage, char fallback) {
  const QList<uint> characters =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
  if (characters.size() != 1) return fallback;
  const char32_t ch = characters.front();
  if (auto byte = codePage.FromUnicode(ch)) return static_cast<char>(*byte);
  if (IsDigitGroupSpace(ch)) {
    if (auto noBreak = codePage.FromUnicode(0xA0)) return static_cast<char>(*noBreak);
    return ' ';
  }
  return fallback;
}
