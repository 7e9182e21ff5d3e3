#include "platform/LocaleSettings.h"

#include <QList>
#include <QString>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <algorithm>
#include <array>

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
// as fields; in the numeric style, fields only, each joined to the one before by the
// separator of its kind.
class ToolkitFormatWriter {
 public:
  enum class Kind { Date, Time, HalfDay, DayName };

  explicit ToolkitFormatWriter(LocaleSettings::TFormatStyle style)
      : FNumeric(style == LocaleSettings::TFormatStyle::Numeric) {}

  void Literal(char c) {
    if (FNumeric) return;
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
  void Field(std::string_view field, Kind kind) {
    CloseQuote();
    if (FNumeric) {
      if (kind == Kind::DayName) return;
      if (field == "mmm" || field == "mmmm") field = "mm";
      if (!FText.empty()) {
        FText += kind == FLast && kind == Kind::Date   ? '/'
                 : kind == FLast && kind == Kind::Time ? ':'
                                                       : ' ';
      }
      FLast = kind;
    }
    FText += field;
  }
  // A directive left out takes the blanks written before it along.
  void LeaveOut() {
    CloseQuote();
    while (!FText.empty() && FText.back() == ' ') FText.pop_back();
  }
  std::string Take() {
    CloseQuote();
    const size_t start = FText.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : FText.substr(start);
  }

 private:
  void CloseQuote() {
    if (FQuoted) FText += '"';
    FQuoted = false;
  }

  const bool FNumeric;
  std::string FText;
  bool FQuoted = false;
  Kind FLast = Kind::Date;
};

// Converts one strftime format into writer; false on a format cut short after a "%".
// time12Format is what %r stands for; it is empty inside that expansion, so %r cannot
// recurse.
bool ConvertStrftime(std::string_view format, std::string_view time12Format,
                     ToolkitFormatWriter& writer) {
  using Kind = ToolkitFormatWriter::Kind;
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
        writer.Field(padded ? "dd" : "d", Kind::Date);
        break;
      case 'e':
        writer.Field("d", Kind::Date);
        break;
      case 'm':
        writer.Field(padded ? "mm" : "m", Kind::Date);
        break;
      case 'b':
      case 'h':
        writer.Field("mmm", Kind::Date);
        break;
      case 'B':
        writer.Field("mmmm", Kind::Date);
        break;
      case 'y':
        writer.Field("yy", Kind::Date);
        break;
      case 'Y':
        writer.Field("yyyy", Kind::Date);
        break;
      case 'a':
        writer.Field("ddd", Kind::DayName);
        break;
      case 'A':
        writer.Field("dddd", Kind::DayName);
        break;
      case 'H':
      case 'I':
        writer.Field(padded ? "hh" : "h", Kind::Time);
        break;
      case 'k':
      case 'l':
        writer.Field("h", Kind::Time);
        break;
      case 'M':
        writer.Field(padded ? "nn" : "n", Kind::Time);
        break;
      case 'S':
        writer.Field(padded ? "ss" : "s", Kind::Time);
        break;
      case 'p':
      case 'P':
        writer.Field("ampm", Kind::HalfDay);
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
        if (time12Format.empty() || !ConvertStrftime(time12Format, {}, writer)) {
          // Inside its own expansion, or a locale without one: the 12-hour clock as C has it.
          if (!ConvertStrftime("%I:%M:%S %p", {}, writer)) return false;
        }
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
        // A time zone, a week or a day of the year, a century alone, seconds since 1970.
        writer.LeaveOut();
        break;
    }
  }
  return true;
}

// Whether the code page can write every character of a UTF-8 text.
bool Writable(std::string_view utf8, const CodePage& codePage) {
  return codePage.ToUtf8(codePage.FromUtf8(utf8)) == utf8;
}

template <size_t N>
bool AllWritable(const std::array<std::string, N>& names, const CodePage& codePage) {
  return std::all_of(names.begin(), names.end(),
                     [&](const std::string& name) { return Writable(name, codePage); });
}

// The names of the locale's months and days, in UTF-8, Sunday first.
struct TCalendarNames {
  std::array<std::string, 12> shortMonths, longMonths;
  std::array<std::string, 7> shortDays, longDays;
};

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
  TCalendarNames names;
  for (int i = 0; i < 12; ++i) {
    names.shortMonths[static_cast<size_t>(i)] = timeText(ABMON_1 + i);
    names.longMonths[static_cast<size_t>(i)] = timeText(MON_1 + i);
  }
  for (int i = 0; i < 7; ++i) {
    names.shortDays[static_cast<size_t>(i)] = timeText(ABDAY_1 + i);
    names.longDays[static_cast<size_t>(i)] = timeText(DAY_1 + i);
  }
  const bool namesWritable =
      AllWritable(names.shortMonths, codePage) && AllWritable(names.longMonths, codePage) &&
      AllWritable(names.shortDays, codePage) && AllWritable(names.longDays, codePage);
  if (namesWritable) {
    const auto toCodePage = [&](const auto& from, auto& to) {
      std::transform(from.begin(), from.end(), to.begin(),
                     [&](const std::string& name) { return codePage.FromUtf8(name); });
    };
    toCodePage(names.shortMonths, settings.ShortMonthNames);
    toCodePage(names.longMonths, settings.LongMonthNames);
    toCodePage(names.shortDays, settings.ShortDayNames);
    toCodePage(names.longDays, settings.LongDayNames);
  }
  const std::string time12 = timeText(T_FMT_AMPM);
  // A format the code page cannot write, in its text or in its names, keeps its order in
  // numbers: a '?' in a date helps nobody.
  const auto convert = [&](const std::string& strftime) -> std::optional<std::string> {
    const auto written = LocaleSettings::FromStrftime(strftime, time12);
    if (!written) return std::nullopt;
    const bool usesNames =
        written->find("mmm") != std::string::npos || written->find("ddd") != std::string::npos;
    if (Writable(*written, codePage) && (namesWritable || !usesNames)) {
      return codePage.FromUtf8(*written);
    }
    return LocaleSettings::FromStrftime(strftime, time12, LocaleSettings::TFormatStyle::Numeric);
  };
  if (auto date = convert(timeText(D_FMT))) settings.ShortDateFormat = *date;
  if (auto clock = convert(timeText(T_FMT))) settings.LongTimeFormat = *clock;
  // The locale's own texts, empty ones too: a locale on the 24-hour clock writes nothing
  // for %p. Where the code page cannot write them, the defaults stay.
  const std::string am = timeText(AM_STR);
  const std::string pm = timeText(PM_STR);
  if (Writable(am, codePage) && Writable(pm, codePage)) {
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
                                                        std::string_view time12Format,
                                                        TFormatStyle style) {
  ToolkitFormatWriter writer(style);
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
