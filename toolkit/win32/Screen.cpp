// The Win32 backend of the screen: the font families that GDI lists, sorted as the user's
// locale sorts them.

#include "toolkit/Screen.h"

#include <algorithm>
#include <numeric>

#include "platform/Fonts.h"
#include "toolkit/Backend.h"
#include "toolkit/Graphics.h"

namespace {

TScreen TheScreen;

// Whether `left` sorts before `right` in the user's locale, without regard to case.
bool SortsBefore(const AnsiString& left, const AnsiString& right) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(),
                        static_cast<int>(left.size()), right.data(),
                        static_cast<int>(right.size())) == CSTR_LESS_THAN;
}

}  // namespace

TScreen* const Screen = &TheScreen;

const std::vector<AnsiString>& TScreen::Fonts() {
  if (!FFonts) FFonts = SortedFontList(FontFamilyNames());
  return *FFonts;
}

std::vector<AnsiString> SortedFontList(const std::vector<AnsiString>& families) {
  std::vector<AnsiString> names{DefaultFontName};
  names.reserve(families.size() + 1);
  for (const AnsiString& family : families) {
    if (SameTextIgnoringCase(family, names.back())) continue;
    names.push_back(family);
  }
  std::stable_sort(names.begin(), names.end(), SortsBefore);
  return names;
}
