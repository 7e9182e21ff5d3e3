#pragma once
// Runs a test under chosen format settings and puts the user's back afterwards.

#include <algorithm>

#include "toolkit/SysUtils.h"

// The French conventions: comma, no-break space (byte 0xA0 of code page 1252) between
// digit groups, day/month/year and the 24-hour clock.
inline TFormatSettings FrenchSettings() {
  TFormatSettings settings;
  settings.DecimalSeparator = ',';
  settings.ThousandSeparator = '\xA0';
  settings.ShortDateFormat = "dd/mm/yyyy";
  settings.LongTimeFormat = "hh:nn:ss";
  return settings;
}

// The French conventions with the separators of English: a point, and commas between
// groups. Beside the French ones they show where a separator comes from.
inline TFormatSettings PointSettings() {
  TFormatSettings settings = FrenchSettings();
  settings.DecimalSeparator = '.';
  settings.ThousandSeparator = ',';
  return settings;
}

// A number text of the French settings as the point settings give it.
inline AnsiString InPointSettings(AnsiString french) {
  std::replace(french.begin(), french.end(), ',', '.');
  std::replace(french.begin(), french.end(), '\xA0', ',');
  return french;
}

class ScopedFormatSettings {
 public:
  explicit ScopedFormatSettings(const TFormatSettings& settings) : FSaved(FormatSettings) {
    FormatSettings = settings;
  }
  ~ScopedFormatSettings() { FormatSettings = FSaved; }
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

 private:
  TFormatSettings FSaved;
};
