// The user's number and date conventions on Windows, from the regional settings, in the
// toolkit's date-format notation.

#include "platform/LocaleSettings.h"

#include "platform/win32/WindowsApi.h"

namespace {

std::string Info(LCTYPE type) {
  char buffer[128] = {};
  const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer);
  return length > 1 ? std::string(buffer, static_cast<size_t>(length - 1)) : std::string();
}

// A Windows date or time picture ("dd/MM/yyyy", "HH:mm:ss tt") in the toolkit's notation
// ("dd/mm/yyyy", "hh:nn:ss ampm"): months are m (MMM and MMMM their names, as ddd and dddd
// the days'), minutes n, hours h whatever the clock, the half of the day ampm. Quoted
// literals stay as they are.
std::string ToolkitFormat(const std::string& picture, bool time) {
  std::string format;
  bool quoted = false;
  for (size_t i = 0; i < picture.size(); ++i) {
    const char ch = picture[i];
    if (ch == '\'') {
      quoted = !quoted;
      format += '"';
    } else if (quoted) {
      format += ch;
    } else if (ch == 'M') {
      format += 'm';
    } else if (ch == 'm' && time) {
      format += 'n';
    } else if (ch == 'H') {
      format += 'h';
    } else if (ch == 't') {
      while (i + 1 < picture.size() && picture[i + 1] == 't') ++i;
      format += "ampm";
    } else {
      format += ch;
    }
  }
  return format;
}

}  // namespace

LocaleSettings LocaleSettings::User() {
  LocaleSettings settings;
  if (const std::string decimal = Info(LOCALE_SDECIMAL); decimal.size() == 1) {
    settings.DecimalSeparator = decimal[0];
  }
  if (const std::string thousand = Info(LOCALE_STHOUSAND); thousand.size() <= 1) {
    settings.ThousandSeparator = thousand.empty() ? '\0' : thousand[0];
  }
  if (const std::string date = Info(LOCALE_SSHORTDATE); !date.empty()) {
    settings.ShortDateFormat = ToolkitFormat(date, false);
  }
  if (const std::string clock = Info(LOCALE_STIMEFORMAT); !clock.empty()) {
    settings.LongTimeFormat = ToolkitFormat(clock, true);
  }
  for (int i = 0; i < 12; ++i) {
    const auto month = static_cast<size_t>(i);
    if (std::string name = Info(LOCALE_SABBREVMONTHNAME1 + i); !name.empty())
      settings.ShortMonthNames[month] = name;
    if (std::string name = Info(LOCALE_SMONTHNAME1 + i); !name.empty())
      settings.LongMonthNames[month] = name;
  }
  // Windows counts the days from Monday; the toolkit from Sunday.
  for (int i = 0; i < 7; ++i) {
    const auto day = static_cast<size_t>((i + 1) % 7);
    if (std::string name = Info(LOCALE_SABBREVDAYNAME1 + i); !name.empty())
      settings.ShortDayNames[day] = name;
    if (std::string name = Info(LOCALE_SDAYNAME1 + i); !name.empty())
      settings.LongDayNames[day] = name;
  }
  if (const std::string am = Info(LOCALE_S1159); !am.empty()) settings.TimeAMString = am;
  if (const std::string pm = Info(LOCALE_S2359); !pm.empty()) settings.TimePMString = pm;
  return settings;
}
