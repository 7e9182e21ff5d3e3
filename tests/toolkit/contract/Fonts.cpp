// Fonts as the canvas draws them.

#include <doctest/doctest.h>

#include "platform/Fonts.h"
#include "toolkit/Graphics.h"

TEST_CASE("a font holds its name, size and height") {
  TFont font;
  CHECK(font.Name() == "MS Sans Serif");
  CHECK(font.Size() == 8);
  CHECK(font.Height() == -11);
  int changes = 0;
  font.SetOnChange([&] { ++changes; });
  // As long a name as the platform's fonts hold, a longer one cut to that.
  font.SetName(AnsiString(300, 'x'));
  CHECK(font.Name() == AnsiString(MaxFaceNameLength, 'x'));
  font.SetName("");
  CHECK(font.Name() == AnsiString(MaxFaceNameLength, 'x'));
  font.SetSize(8);
  CHECK(changes == 1);  // the same size changes nothing
  font.SetSize(36);
  CHECK(font.Height() == -48);
  font.SetHeight(-11);
  CHECK(font.Size() == 8);
  font.SetHeight(13);  // a cell height
  CHECK(font.Size() == -10);
  // Sizes beyond what a height can hold stay as set; drawing bounds them.
  for (const int size : {2147483647, -2147483647 - 1, 0}) {
    font.SetSize(size);
    CHECK(font.Size() == size);
  }
}

TEST_CASE("a font of any size is drawn at most MaxDrawnPixelSize pixels high") {
  // A size typed a digit at a time passes through every prefix of it.
  for (const int size : {8, 72, 2147, 21474, 2147483647, -2147483647 - 1}) {
    CAPTURE(size);
    TCanvas canvas;
    canvas.Font()->SetSize(size);
    const int height = canvas.TextHeight("A");
    CHECK(height >= 1);
    // The line holds the character height and the face's leading.
    CHECK(height <= MaxDrawnPixelSize * 3 / 2);
  }
  for (const int height : {2147483647, -2147483647}) {
    CAPTURE(height);
    TCanvas canvas;
    canvas.Font()->SetHeight(height);
    CHECK(canvas.TextHeight("A") <= MaxDrawnPixelSize * 3 / 2);
  }
}
