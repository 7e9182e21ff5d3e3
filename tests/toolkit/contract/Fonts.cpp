// Fonts as the canvas draws them.

#include <doctest/doctest.h>

#include "toolkit/Graphics.h"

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
