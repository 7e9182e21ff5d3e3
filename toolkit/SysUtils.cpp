#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/CodePage.h"
#include "platform/LocaleSettings.h"

// ---------------------------------------------------------------------------------------
// Format settings

TFormatSettings TFormatSettings::FromUserLocale() { return FromLocale(LocaleSettings::User()); }

TFormatSettings TFormatSettings::FromLocale(const LocaleSettings& locale) {
  TFormatSettings settings;
  settings.DecimalSeparator = locale.DecimalSeparator;
  settings.ThousandSeparator = locale.ThousandSeparator;
  settings.ShortDateFormat = locale.ShortDateFormat;
  settings.LongTimeFormat = locale.LongTimeFormat;
  settings.TimeAMString = locale.TimeAMString;
  settings.TimePMString = locale.TimePMString;
  std::copy(locale.ShortMonthNames.begin(), locale.ShortMonthNames.end(),
            settings.ShortMonthNames.begin());
  std::copy(locale.LongMonthNames.begin(), locale.LongMonthNames.end(),
            settings.LongMonthNames.begin());
  std::copy(locale.ShortDayNames.begin(), locale.ShortDayNames.end(),
            settings.ShortDayNames.begin());
  std::copy(locale.LongDayNames.begin(), locale.LongDayNames.end(), settings.LongDayNames.begin());
  return settings;
}

TFormatSettings FormatSettings = TFormatSettings::FromUserLocale();

// ---------------------------------------------------------------------------------------
// Integers

AnsiString IntToStr(int value) { return std::to_string(value); }

AnsiString IntToStr(long value) { return std::to_string(value); }

AnsiString IntToStr(long long value) { return std::to_string(value); }

namespace {

int DecimalDigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

int HexDigitValue(char c) {
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return DecimalDigitValue(c);
}

}  // namespace

bool TryStrToInt(const AnsiString& text, int& value) {
  size_t i = text.find_first_not_of(' ');
  if (i == AnsiString::npos) return false;

  if (text[i] == '$') {
    if (++i == text.size()) return false;
    std::uint32_t bits = 0;
    for (; i < text.size(); ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0 || bits > 0x0FFFFFFF) return false;
      bits = bits * 16 + static_cast<std::uint32_t>(digit);
    }
    value = static_cast<int>(bits);
    return true;
  }

  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size()) return false;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DecimalDigitValue(text[i]);
    if (digit < 0 || magnitude > 214748364) return false;
    magnitude = magnitude * 10 + digit;
  }
  const long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<int>(signedValue);
  return true;
}

int StrToInt(const AnsiString& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

int StrToIntDef(const AnsiString& text, int defaultValue) {
  int value = defaultValue;
  return TryStrToInt(text, value) ? value : defaultValue;
}

AnsiString IntToHex(int value, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  auto bits = static_cast<std::uint32_t>(value);
  AnsiString text;
  do {
    text.insert(text.begin(), hex[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (digits > static_cast<int>(text.size())) text.insert(0, digits - text.size(), '0');
  return text;
}

// ---------------------------------------------------------------------------------------
// Floating point

namespace {

// A value as decimal digits: value = 0.Digits x 10^Exponent, so Exponent is the number of
// integer digits. Zero has no digits. Trailing zeros are dropped.
struct DecimalNumber {
  bool Negative = false;
  std::string Digits;
  int Exponent = 0;

  bool IsZero() const { return Digits.empty(); }

  void DropTrailingZeros() {
    Digits.erase(Digits.find_last_not_of('0') + 1);
    if (Digits.empty()) *this = DecimalNumber{};
  }

  // The digit at 10^(Exponent - 1 - index), '0' beyond the digits held.
  char DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[index] : '0';
  }

  // Rounds to the given number of decimals, a digit of 5 or more after the last one kept
  // rounding the magnitude up.
  void RoundToDecimals(int decimals) {
    const int kept = Exponent + decimals;
    if (kept >= static_cast<int>(Digits.size())) return;
    if (kept < 0) {
      *this = DecimalNumber{};
      return;
    }
    const bool up = Digits[kept] >= '5';
    Digits.resize(kept);
    if (up) {
      int position = kept - 1;
      while (position >= 0 && Digits[position] == '9') Digits[position--] = '0';
      if (position < 0) {
        Digits.insert(Digits.begin(), '1');
        ++Exponent;
      } else {
        ++Digits[position];
      }
    }
    DropTrailingZeros();
  }
};

// The value to that many significant digits, rounded from its exact binary value. to_chars
// never consults the C library's locale, whose decimal comma Qt switches on at start.
DecimalNumber ToDecimal(long double value, int precision) {
  DecimalNumber number;
  if (value == 0) return number;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, std::fabs(value),
                                     std::chars_format::scientific, precision - 1);
  // text is "d.ddde+XX" (no point when precision is 1)
  const std::string_view view(text, written.ptr);
  const size_t e = view.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') number.Digits += text[i];
  std::from_chars(view.data() + e + 1 + (view[e + 1] == '+'), view.data() + view.size(),
                  number.Exponent);
  ++number.Exponent;
  number.Negative = value < 0;
  number.DropTrailingZeros();
  return number;
}

AnsiString IntegerPart(const DecimalNumber& number, char thousandSeparator) {
  if (number.Exponent <= 0) return "0";
  AnsiString text;
  for (int i = 0; i < number.Exponent; ++i) {
    if (thousandSeparator != '\0' && i > 0 && (number.Exponent - i) % 3 == 0)
      text += thousandSeparator;
    text += number.DigitAt(i);
  }
  return text;
}

AnsiString Sign(const DecimalNumber& number) { return number.Negative ? "-" : ""; }

AnsiString ExponentText(int exponent, int minDigits, bool plusSign) {
  AnsiString digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return AnsiString("E") + (exponent < 0 ? "-" : plusSign ? "+" : "") + digits;
}

AnsiString GeneralText(const DecimalNumber& number, int precision, int exponentDigits,
                       char decimalSeparator) {
  if (number.IsZero()) return "0";
  if (number.Exponent > precision || number.Exponent < -4) {
    AnsiString mantissa(1, number.Digits[0]);
    if (number.Digits.size() > 1) mantissa += decimalSeparator + number.Digits.substr(1);
    return Sign(number) + mantissa + ExponentText(number.Exponent - 1, exponentDigits, false);
  }
  AnsiString text = Sign(number) + IntegerPart(number, '\0');
  const int decimals = static_cast<int>(number.Digits.size()) - number.Exponent;
  if (decimals > 0) {
    text += decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.Exponent + i);
  }
  return text;
}

AnsiString ExponentFormText(const DecimalNumber& number, int precision, int exponentDigits,
                            char decimalSeparator) {
  AnsiString text = Sign(number) + number.DigitAt(0);
  if (precision > 1) {
    text += decimalSeparator;
    for (int i = 1; i < precision; ++i) text += number.DigitAt(i);
  }
  return text + ExponentText(number.IsZero() ? 0 : number.Exponent - 1, exponentDigits, true);
}

AnsiString FixedText(DecimalNumber number, int decimals, char decimalSeparator,
                     char thousandSeparator) {
  number.RoundToDecimals(decimals);
  AnsiString text = Sign(number) + IntegerPart(number, thousandSeparator);
  if (decimals > 0) {
    text += decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.Exponent + i);
  }
  return text;
}

}  // namespace

AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, FormatSettings);
}

AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, 18);

  const DecimalNumber number = ToDecimal(value, precision);
  const char point = settings.DecimalSeparator;
  switch (format) {
    case ffExponent:
      return ExponentFormText(number, precision, std::clamp(digits, 0, 4), point);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
      if (number.Exponent <= precision) {
        const char groups = format == ffFixed ? '\0' : settings.ThousandSeparator;
        return FixedText(number, std::clamp(digits, 0, 18), point, groups);
      }
      break;
    case ffGeneral:
      break;
  }
  return GeneralText(number, precision, std::clamp(digits, 0, 4), point);
}

// ---------------------------------------------------------------------------------------
// Dates and times

namespace {

using namespace std::chrono;

constexpr sys_days DayZero = sys_days(1899y / December / 30);
constexpr long long MillisecondsPerDay = 86400000;
constexpr long long FirstDay = (sys_days(1y / January / 1) - DayZero).count();
constexpr long long LastDay = (sys_days(9999y / December / 31) - DayZero).count();

// The day number and the milliseconds of the day, to the nearest millisecond.
struct DayAndTime {
  long long Day;
  long long Milliseconds;
};

DayAndTime Split(TDateTime value) {
  if (!std::isfinite(value)) throw EConvertError("Invalid date value");
  const double day = std::trunc(value);
  DayAndTime parts{static_cast<long long>(day),
                   std::llround(std::fabs(value - day) * MillisecondsPerDay)};
  if (parts.Milliseconds >= MillisecondsPerDay) {
    parts.Milliseconds -= MillisecondsPerDay;
    ++parts.Day;
  }
  if (parts.Day < FirstDay || parts.Day > LastDay) throw EConvertError("Invalid date value");
  return parts;
}

struct DateTimeParts {
  int Year, Month, Day, Hour, Minute, Second, Millisecond;
  int WeekDay;  // 0 for Sunday
};

DateTimeParts Decode(TDateTime value) {
  const DayAndTime split = Split(value);
  const year_month_day date(DayZero + days(split.Day));
  const long long ms = split.Milliseconds;
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(ms / 3600000),
          static_cast<int>(ms / 60000 % 60),
          static_cast<int>(ms / 1000 % 60),
          static_cast<int>(ms % 1000),
          static_cast<int>(weekday(sys_days(date)).c_encoding())};
}

bool IsLetter(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (c >= 'a' && c <= 'z' ? !IsLetter(text[at + i], c) : text[at + i] != c) return false;
  }
  return true;
}

// One piece of a date-time format: a run of one field letter, an am/pm marker, or
// literal text.
struct FormatToken {
  enum Kind { Literal, Day, Month, Year, Hour, Minute, Second, AmPm, AP, AmPmStrings } kind;
  size_t length;          // letters in the run
  std::string_view text;  // Literal: the text; AmPm and AP: the marker as written
};

std::vector<FormatToken> Tokenize(std::string_view format) {
  std::vector<FormatToken> tokens;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const size_t close = format.find(c, i + 1);
      const size_t end = close == std::string_view::npos ? format.size() : close;
      tokens.push_back({FormatToken::Literal, 0, format.substr(i + 1, end - i - 1)});
      i = end == format.size() ? end : end + 1;
      continue;
    }
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p")) {
      const size_t length = StartsWithNoCase(format, i, "am/pm") ? 5 : 3;
      tokens.push_back({FormatToken::AmPm, length, format.substr(i, length)});
      if (length == 3) tokens.back().kind = FormatToken::AP;
      i += length;
      continue;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
      tokens.push_back({FormatToken::AmPmStrings, 4, {}});
      i += 4;
      continue;
    }
    static const struct {
      char letter;
      FormatToken::Kind kind;
    } fields[] = {{'d', FormatToken::Day},  {'m', FormatToken::Month},  {'y', FormatToken::Year},
                  {'h', FormatToken::Hour}, {'n', FormatToken::Minute}, {'s', FormatToken::Second}};
    bool matched = false;
    for (const auto& field : fields) {
      if (!IsLetter(c, field.letter)) continue;
      size_t end = i;
      while (end < format.size() && IsLetter(format[end], field.letter)) ++end;
      tokens.push_back({field.kind, end - i, {}});
      i = end;
      matched = true;
      break;
    }
    if (!matched) tokens.push_back({FormatToken::Literal, 0, format.substr(i++, 1)});
  }
  return tokens;
}

AnsiString Padded(int value, size_t width) {
  AnsiString text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
  const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                            std::chrono::day(day)};
  if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok())
    throw EConvertError("Invalid argument to date encode");
  return static_cast<TDateTime>((sys_days(date) - DayZero).count());
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    throw EConvertError("Invalid argument to time encode");
  return static_cast<TDateTime>(((hour * 60LL + minute) * 60 + second) * 1000 + millisecond) /
         MillisecondsPerDay;
}

AnsiString FormatDateTime(const AnsiString& format, TDateTime value) {
  return FormatDateTime(format, value, FormatSettings);
}

AnsiString FormatDateTime(const AnsiString& format, TDateTime value,
                          const TFormatSettings& settings) {
  const DateTimeParts parts = Decode(value);
  const std::vector<FormatToken> tokens = Tokenize(format);
  bool twelveHour = false;
  for (const FormatToken& token : tokens)
    if (token.kind == FormatToken::AmPm || token.kind == FormatToken::AP ||
        token.kind == FormatToken::AmPmStrings)
      twelveHour = true;
  const bool pm = parts.Hour >= 12;
  const int hour = twelveHour ? (parts.Hour % 12 == 0 ? 12 : parts.Hour % 12) : parts.Hour;

  AnsiString text;
  for (const FormatToken& token : tokens) {
    const size_t width = token.length >= 2 ? 2 : 1;
    switch (token.kind) {
      case FormatToken::Literal:
        text += token.text;
        break;
      case FormatToken::Day:
        if (token.length >= 3) {
          const auto& names = token.length == 3 ? settings.ShortDayNames : settings.LongDayNames;
          text += names[static_cast<size_t>(parts.WeekDay)];
        } else {
          text += Padded(parts.Day, width);
        }
        break;
      case FormatToken::Month:
        if (token.length >= 3) {
          const auto& names =
              token.length == 3 ? settings.ShortMonthNames : settings.LongMonthNames;
          text += names[static_cast<size_t>(parts.Month - 1)];
        } else {
          text += Padded(parts.Month, width);
        }
        break;
      case FormatToken::Year:
        text += token.length <= 2 ? Padded(parts.Year % 100, 2) : Padded(parts.Year, 4);
        break;
      case FormatToken::Hour:
        text += Padded(hour, width);
        break;
      case FormatToken::Minute:
        text += Padded(parts.Minute, width);
        break;
      case FormatToken::Second:
        text += Padded(parts.Second, width);
        break;
      case FormatToken::AmPm:  // "am/pm": the half written in the format, in its case
        text += pm ? token.text.substr(3, 2) : token.text.substr(0, 2);
        break;
      case FormatToken::AP:
        text += pm ? token.text[2] : token.text[0];
        break;
      case FormatToken::AmPmStrings:
        text += pm ? settings.TimePMString : settings.TimeAMString;
        break;
    }
  }
  return text;
}

AnsiString DateTimeToStr(TDateTime value) { return DateTimeToStr(value, FormatSettings); }

AnsiString DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  const DateTimeParts parts = Decode(value);
  AnsiString text = FormatDateTime(settings.ShortDateFormat, value, settings);
  if (parts.Hour != 0 || parts.Minute != 0 || parts.Second != 0) {
    // Appended in two steps: GCC 12 warns falsely about the temporary of " " + text.
    text += ' ';
    text += FormatDateTime(settings.LongTimeFormat, value, settings);
  }
  return text;
}

TDateTime FileDateToDateTime(int fileDate) {
  const auto bits = static_cast<std::uint32_t>(fileDate);
  const std::uint32_t date = bits >> 16;
  const std::uint32_t time = bits & 0xFFFF;
  return EncodeDate(static_cast<int>(date >> 9) + 1980, static_cast<int>(date >> 5 & 15),
                    static_cast<int>(date & 31)) +
         EncodeTime(static_cast<int>(time >> 11), static_cast<int>(time >> 5 & 63),
                    static_cast<int>(time & 31) * 2, 0);
}

// ---------------------------------------------------------------------------------------
// Command line and console

namespace {

std::vector<AnsiString>& CommandLine() {
  static std::vector<AnsiString> arguments;
  return arguments;
}

}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  std::vector<AnsiString>& arguments = CommandLine();
  arguments.clear();
  for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
    arguments.emplace_back(argv[i]);
  }
}

int ParamCount() {
  const std::size_t count = CommandLine().size();
  return count == 0 ? 0 : static_cast<int>(count - 1);
}

AnsiString ParamStr(int index) {
  const std::vector<AnsiString>& arguments = CommandLine();
  if (index < 0 || static_cast<std::size_t>(index) >= arguments.size()) return {};
  return arguments[static_cast<std::size_t>(index)];
}

bool WriteLn(const AnsiString& text) {
  const std::string utf8 = CodePage::System().ToUtf8(text) + "\n";
  return std::fwrite(utf8.data(), 1, utf8.size(), stdout) == utf8.size() &&
         std::fflush(stdout) == 0;
}
