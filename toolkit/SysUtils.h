#pragma once
// The run-time library: conversions between numbers, dates and text, the user's format
// settings, and the file functions. Text is code-page bytes, file names included; they reach
// the file system through the platform's one conversion of file names (FileNames.h).

#include <array>

#include "toolkit/System.h"

struct LocaleSettings;

// ---------------------------------------------------------------------------------------
// Format settings

// The user's separators and date and time formats. FormatSettings is filled from the
// user's locale when the program starts; tests assign it to run under chosen settings.
//
// Date and time formats use these fields (letters in either case):
//   d, dd      day, without or with a leading zero
//   ddd, dddd  the day of the week: ShortDayNames, or LongDayNames for four letters or more
//   m, mm      month, without or with a leading zero (m is always the month)
//   mmm, mmmm  the month's name: ShortMonthNames, or LongMonthNames for four letters or more
//   yy, yyyy   year, two or four digits (y and yy give two, three or more give four)
//   h, hh      hour, without or with a leading zero; 12-hour when the format has am/pm
//   n, nn      minute
//   s, ss      second
//   am/pm      "am" or "pm", in the case written ("AM/PM" gives "AM")
//   a/p        "a" or "p", likewise
//   ampm       TimeAMString or TimePMString
//   "..." '...' literal text
// Every other character stands for itself.
struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';  // '\0': no grouping
  AnsiString ShortDateFormat = "mm/dd/yyyy";
  AnsiString LongTimeFormat = "hh:nn:ss";
  AnsiString TimeAMString = "AM";
  AnsiString TimePMString = "PM";
  std::array<AnsiString, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<AnsiString, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
  // Sunday first.
  std::array<AnsiString, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<AnsiString, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};

  // The settings of the user's locale (LC_NUMERIC and LC_TIME of the environment).
  static TFormatSettings FromUserLocale();
  // The settings of a locale as the platform read it.
  static TFormatSettings FromLocale(const LocaleSettings& locale);
};

extern TFormatSettings FormatSettings;

// ---------------------------------------------------------------------------------------
// Integers

// The decimal text, with a leading "-" for negatives; long and long long for 64-bit counts.
AnsiString IntToStr(int value);
AnsiString IntToStr(long value);
AnsiString IntToStr(long long value);

// Reads a whole number by these rules, and only these: leading blanks (code 32 only), then
// either one optional "+" or "-" and decimal digits within -2147483648..2147483647, or "$"
// and hexadecimal digits whose 32 bits are taken as they are ("$FFFFFFFF" is -1). Nothing
// may follow the digits. Returns false, leaving value untouched, on any other text.
bool TryStrToInt(const AnsiString& text, int& value);

// TryStrToInt, raising EConvertError ("'abc' is not a valid integer value") on failure.
int StrToInt(const AnsiString& text);

// TryStrToInt, giving defaultValue on failure.
int StrToIntDef(const AnsiString& text, int defaultValue);

// The 32 bits of value in uppercase hexadecimal, with leading zeros up to digits digits.
AnsiString IntToHex(int value, int digits);

// ---------------------------------------------------------------------------------------
// Floating point

enum TFloatFormat {
  ffGeneral,   // shortest of fixed and scientific, precision significant digits
  ffExponent,  // d.dddE+XX: precision digits, at least digits exponent digits (0 to 4)
  ffFixed,     // integer part, separator, exactly digits decimals
  ffNumber,    // ffFixed with thousands separators in the integer part
  ffCurrency,  // no currency settings are kept: formats as ffNumber
};

// The value is first taken to precision significant digits (1 to 18), then formatted.
// ffFixed and ffNumber round to digits decimals (0 to 18), halves away from zero; a value
// with more integer digits than precision is shown as ffGeneral. NaN and infinities give
// "NAN", "INF" and "-INF".
AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings);

// ---------------------------------------------------------------------------------------
// Dates and times

// Whole days since 30 December 1899, the time of day as the fraction. For a negative value
// the integer part is the day and the magnitude of the fraction the time: -1.25 is
// 29 December 1899 at 06:00.
using TDateTime = double;

// Raise EConvertError on a date or time that does not exist (year 1 to 9999).
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

AnsiString FormatDateTime(const AnsiString& format, TDateTime value);
AnsiString FormatDateTime(const AnsiString& format, TDateTime value,
                          const TFormatSettings& settings);

// The date in ShortDateFormat, followed by a blank and the time in LongTimeFormat unless
// the time of day is 00:00:00 (milliseconds not counted).
AnsiString DateTimeToStr(TDateTime value);
AnsiString DateTimeToStr(TDateTime value, const TFormatSettings& settings);

// The MS-DOS packed date and time: from the high bit down, year less 1980 (7 bits), month
// (4), day (5), hour (5), minute (6), seconds divided by two (5). Raises EConvertError when
// it holds no valid date and time.
TDateTime FileDateToDateTime(int fileDate);

// ---------------------------------------------------------------------------------------
// Files

// Attribute bits of a directory entry.
const int faReadOnly = 0x01;
const int faHidden = 0x02;  // a name beginning with "."
const int faSysFile = 0x04;
const int faVolumeID = 0x08;
const int faDirectory = 0x10;
const int faArchive = 0x20;
const int faAnyFile = 0x3F;

// One entry found by FindFirst.
struct TSearchRec {
  int Time = 0;        // last write, local time, packed as FileDateToDateTime reads it;
                       // 0 (no valid date) when the time is before 1980 or after 2107
  long long Size = 0;  // bytes; 0 for a directory
  int Attr = 0;        // fa* bits
  AnsiString Name;     // the entry's name, without its directory
};

// The path made absolute from the current directory, with "." and ".." components and
// repeated separators resolved; symbolic links are left as they are. "" stays "".
AnsiString ExpandFileName(const AnsiString& fileName);

// Looks up the entry named by path, taken literally (file names here may hold "*" and
// "?"). An entry with the hidden, system or directory attribute is found only when attr
// includes it. Returns 0 and fills searchRec on success, otherwise a non-zero error
// number (errno).
int FindFirst(const AnsiString& path, int attr, TSearchRec& searchRec);

// Ends the search that FindFirst began.
void FindClose(TSearchRec& searchRec);

// Whether path names a regular file (after following symbolic links); false for a
// directory.
bool FileExists(const AnsiString& fileName);

// ---------------------------------------------------------------------------------------
// Command line and console

// Keeps a copy of the program's command line as main received it, for ParamCount and
// ParamStr and for the windowing system, to which TApplication::Initialize hands the
// arguments so that it takes its own options (-platform, -style...) from them.
void SetCommandLine(int argc, const char* const* argv);

// The number of arguments after the program's name; 0 before SetCommandLine.
int ParamCount();

// Argument `index`, from 1 to ParamCount(); 0 gives the program's name as it was started.
// Any other index gives "".
AnsiString ParamStr(int index);

// Writes the text and a line break to the standard output, in UTF-8 as terminals read it,
// and flushes it there: false when it could not all be written (the output closed, or its
// disk full), errno telling why.
bool WriteLn(const AnsiString& text);
