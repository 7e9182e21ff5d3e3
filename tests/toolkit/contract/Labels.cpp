// A label that sizes itself measures its caption exactly as it draws it, with its own font.

#include <doctest/doctest.h>

#include "toolkit/Forms.h"
#include "toolkit/Labels.h"

TEST_CASE("an auto-sized label takes its caption's extent in its font") {
  TForm form(nullptr);
  TLabel label(&form);
  label.SetParent(&form);
  label.Font()->SetSize(10);
  label.SetCaption("Character map");
  CHECK(label.Width() == label.Canvas()->TextWidth("Character map"));
  // A line of the font, with the leading the font puts between lines.
  const int lineHeight = label.Height();
  CHECK(lineHeight >= label.Canvas()->TextHeight("Character map"));
  CHECK(lineHeight <= label.Canvas()->TextHeight("Character map") + 2);

  // A larger font makes a larger label.
  const int width = label.Width();
  label.Font()->SetSize(20);
  CHECK(label.Width() > width);
  CHECK(label.Height() > lineHeight);
  label.Font()->SetSize(10);

  // An empty caption keeps a line's height.
  label.SetCaption("");
  CHECK(label.Height() == lineHeight);

  // Right-justified, the label keeps its right edge.
  label.SetCaption("ab");
  label.SetAlignment(taRightJustify);
  label.SetLeft(100);
  const int right = label.Left() + label.Width();
  label.SetCaption("abcdef");
  CHECK(label.Left() + label.Width() == right);
  CHECK(label.Left() < 100);

  // Wrapped, it keeps its width and grows a line per line of text.
  label.SetAlignment(taLeftJustify);
  label.SetWordWrap(true);
  label.SetWidth(label.Canvas()->TextWidth("abcdef") + 2);
  label.SetCaption("abcdef abcdef");
  CHECK(label.Width() == label.Canvas()->TextWidth("abcdef") + 2);
  CHECK(label.Height() == 2 * lineHeight);

  // Without AutoSize it keeps the size it is given.
  label.SetAutoSize(false);
  label.SetBounds(0, 0, 7, 5);
  label.SetCaption("a longer caption than before");
  CHECK(label.Width() == 7);
  CHECK(label.Height() == 5);
}
