// The clipboard gives back the 8-bit text put on it.

#include <doctest/doctest.h>

#include "toolkit/Clipbrd.h"

TEST_CASE("the clipboard gives back the text put on it, up to its first zero character") {
  const struct {
    AnsiString put;
    AnsiString read;
  } cases[] = {
      {"A", "A"},
      {"caract\xE8res \x80", "caract\xE8res \x80"},  // beyond ASCII, through the code page
      {AnsiString("ab\0cd", 5), "ab"},
      {"", ""},
  };
  for (const auto& [put, read] : cases) {
    CAPTURE(put);
    Clipboard()->SetAsText(put);
    CHECK(Clipboard()->AsText() == read);
  }
}
