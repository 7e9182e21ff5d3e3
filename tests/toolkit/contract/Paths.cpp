// Paths shortened to fit, in the platform's own way of writing them.

#include <doctest/doctest.h>

#include "toolkit/FileCtrl.h"
#include "toolkit/Forms.h"
#include "toolkit/Graphics.h"

TEST_CASE("the program's own path is shortened at its own separators") {
  // The path as the system writes it ("Z:\...\x.exe" under Wine), whatever the toolkit
  // takes its style to be.
  const AnsiString path = Application->ExeName();
  const AnsiString name = path.substr(path.find_last_of("\\/") + 1);
  REQUIRE(!name.empty());
  TCanvas canvas;
  const int room = canvas.TextWidth("C:\\...\\" + name) + canvas.TextWidth("ff");
  REQUIRE(canvas.TextWidth(path) > room);
  const AnsiString fitted = MinimizeName(path, &canvas, room);
  CAPTURE(path);
  CAPTURE(fitted);
  CHECK(fitted.find("...") != AnsiString::npos);
  CHECK(fitted.ends_with(name));
  CHECK(canvas.TextWidth(fitted) <= room);
  CHECK(MinimizeName(path, &canvas, canvas.TextWidth(path)) == path);
}
