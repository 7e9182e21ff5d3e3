#pragma once
// The user's number and date conventions, read from the C library's locale data without
// touching the process's global locale, and given in code-page bytes and in the toolkit's
// date-format notation (see TFormatSettings in toolkit/SysUtils.h).

#include <array>
#include <optional>
#include <string>
#include <string_view>

class CodePage;

struct LocaleSettings {
  // Where the locale's own value cannot be expressed (a character the code page lacks, a
  // date directive the toolkit has no field for), these values stand in.
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';  // '\0' when the locale groups no digits
  std::string ShortDateFormat = "mm/dd/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  // The names of months and of days (Sunday first); the English ones where the code page
  // cannot write the locale's.
  std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
  std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

  // The locale of the user's environment as it is at this call, in the system code page:
  // numbers from LC_ALL, else LC_NUMERIC, else LANG; dates and times likewise with LC_TIME.
  // A category whose locale is not installed reads as "C".
  static LocaleSettings User();

#ifndef _WIN32
  // The locale of that name ("fr_FR.UTF-8"), in the given code page; nothing when the
  // system has no such locale.
  static std::optional<LocaleSettings> Named(const std::string& name, const CodePage& codePage);

  // How a strftime format is put in the toolkit's notation.
  enum class TFormatStyle {
    // As the format writes it: names of months and days as names, literal text as it is
    // (letters quoted).
    AsWritten,
    // Its fields in the same order, in numbers only: the date's joined by "/", the time's
    // by ":", the day's name left out. For a locale whose text the code page cannot write.
    Numeric,
  };

  // A strftime format ("%d/%m/%Y") in the toolkit's notation ("dd/mm/yyyy"); %r expands to
  // time12Format. A directive with no counterpart (a time zone, a week number) is left out
  // with the blanks before it, so that the rest keeps the locale's order. Nothing for a
  // format cut short after a "%".
  static std::optional<std::string> FromStrftime(std::string_view format,
                                                 std::string_view time12Format = "%I:%M:%S %p",
                                                 TFormatStyle style = TFormatStyle::AsWritten);

  // A separator from the locale (UTF-8) as one byte of the code page. The spaces that
  // locales put between digit groups become the code page's no-break space, or a blank
  // when it has none; an empty text, more than one character, or another character that
  // the code page lacks gives fallback.
  static char SeparatorByte(std::string_view utf8, const CodePage& codePage, char fallback);
#endif
};
