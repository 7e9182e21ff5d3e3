#pragma once
// Puts the C library's numbers into a comma locale for one test, as Qt leaves them in a
// French session when it sets the process's locale from the environment at start, and
// puts the process's own setting back afterwards.

#include <clocale>
#include <cstring>
#include <string>

class ScopedCommaNumericLocale {
 public:
  ScopedCommaNumericLocale() : FSaved(std::setlocale(LC_NUMERIC, nullptr)) {
    FActive = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr &&
              std::strcmp(std::localeconv()->decimal_point, ",") == 0;
  }
  ~ScopedCommaNumericLocale() { std::setlocale(LC_NUMERIC, FSaved.c_str()); }
  ScopedCommaNumericLocale(const ScopedCommaNumericLocale&) = delete;
  ScopedCommaNumericLocale& operator=(const ScopedCommaNumericLocale&) = delete;

  // False where the system lacks the locale (Debian: locales-all).
  bool Active() const { return FActive; }

 private:
  std::string FSaved;
  bool FActive = false;
};
