#pragma once
// The screen object: what the application asks of the screen as a whole. For now that is the
// list of installed font families behind the family box.

#include <optional>
#include <utility>
#include <vector>

#include "toolkit/System.h"

class TScreen : public TObject {
 public:
  // The font families, built once on first use (which is at start-up) and never refreshed,
  // so that fonts installed while the program runs do not appear: SortedFontList of the
  // families that the platform reports.
  const std::vector<AnsiString>& Fonts();
  // Puts a list in the platform's place: for tests of names that the platform never
  // reports, such as one family twice.
  void SetFonts(std::vector<AnsiString> fonts) { FFonts = std::move(fonts); }

 private:
  std::optional<std::vector<AnsiString>> FFonts;
};

// The program's one screen object.
extern TScreen* const Screen;

// The font list made of the platform's families: "Default" (DefaultFontName) first, then
// each family in the order given, a name equal without regard to case to the one added just
// before it skipped; then the whole list sorted without regard to case in the collation of
// the user's locale (names that collate equal keep their order).
std::vector<AnsiString> SortedFontList(const std::vector<AnsiString>& families);
