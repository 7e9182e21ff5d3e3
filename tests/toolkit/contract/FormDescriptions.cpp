// Form descriptions: what they set overrides what constructors installed, each class sets its
// own properties and passes the others to its base, and what cannot be read is named with the
// description, the line and the name.

#include <doctest/doctest.h>

#include <string>

#include "tests/toolkit/contract/SampleForms.h"

TEST_CASE("a description overrides the constructor and binds events") {
  TSampleForm form(nullptr);
  form.Read(
      "object Form: TSampleForm\n"
      "  Caption = 'Sample'\n"
      "  object Sample1: TSample\n"
      "    Caption = 'caract'#232'res' +\n"
      "      ' en ''fonte'''\n"
      "    OnPing = Pinged\n"
      "  end\n"
      "end\n");
  REQUIRE(form.Sample1 != nullptr);
  CHECK(form.Sample1->Caption == "caract\xE8res en 'fonte'");
  CHECK(form.Sample1->Number == 7);  // what the description leaves stays
  CHECK(form.Caption() == "Sample");
  form.Sample1->OnPing(form.Sample1);
  CHECK(form.Pings == 1);
  CHECK(form.Sample1->Owner() == &form);
}

// A property that is read and ignored must still be of its kind.
TEST_CASE("each class sets its own properties and passes the others to its base") {
  TControlsForm form(nullptr);
  form.Read(
      "  ClientWidth = 300\n"
      "  PixelsPerInch = 96\n"
      "  object Box1: TComboBox\n"
      "    Style = csDropDownList\n"
      "    ItemHeight = 16\n"
      "    TabStop = False\n"
      "    Left = 5\n"
      "    Align = alTop\n"
      "  end\n"
      "  object Bar1: TToolBar\n"
      "    Flat = True\n"
      "    EdgeBorders = []\n"
      "  end\n"
      "  object Grid1: TStringGrid\n"
      "    Options = [goVertLine, goRowSelect]\n"
      "  end\n");
  CHECK(form.ClientWidth() == 300);
  CHECK(form.Box1->Style() == csDropDownList);
  CHECK(form.Box1->TabStop() == false);
  CHECK(form.Box1->Align() == alTop);
  CHECK(form.Box1->Parent() == &form);
  CHECK(form.Grid1->Options() == TGridOptions(goVertLine | goRowSelect));
}

TEST_CASE("a value of the wrong kind is named") {
  const struct {
    const char* body;
    const char* message;
  } cases[] = {
      {"  object Box1: TComboBox\n    ItemHeight = 'tall'\n  end\n",
       "Controls.dfm(3): ItemHeight: an integer was expected"},
      {"  object Bar1: TToolBar\n    EdgeBorders = 3\n  end\n",
       "Controls.dfm(3): EdgeBorders: a set was expected"},
      {"  object Bar1: TToolBar\n    Flat = Maybe\n  end\n",
       "Controls.dfm(3): Flat: unknown value 'Maybe'"},
      {"  object Box1: TComboBox\n    Align = alMiddle\n  end\n",
       "Controls.dfm(3): Align: unknown value 'alMiddle'"},
      {"  object Grid1: TStringGrid\n    Options = [goNone]\n  end\n",
       "Controls.dfm(3): Options: unknown set member 'goNone'"},
      {"  object Box1: TComboBox\n    ColCount = 3\n  end\n",
       "Controls.dfm(3): unknown property 'ColCount' of Box1"},
  };
  for (const auto& [body, message] : cases) {
    CAPTURE(body);
    TControlsForm form(nullptr);
    try {
      form.Read(body);
      FAIL("the description was read");
    } catch (const EReadError& error) {
      CHECK(error.Message() == message);
    }
  }
}

TEST_CASE("a load error names the description, the line and the name") {
  const std::string deepLists =
      "  object Sample1: TSample\n    Number = " + std::string(10000, '(') +
      std::string(10000, ')') + "\n  end\n";
  std::string deepObjects;
  for (int i = 0; i < 20000; ++i) deepObjects += "  object Sample1: TSample\n";
  for (int i = 0; i < 20000; ++i) deepObjects += "  end\n";
  const struct {
    std::string body;
    const char* message;
  } cases[] = {
      {"  object Sample1: TNoSuchClass\n  end\n",
       "Sample.dfm(2): unknown class 'TNoSuchClass' for Sample1"},
      {"  object Other: TSample\n  end\n", "Sample.dfm(2): unknown component 'Other'"},
      {"  object Sample1: TSample\n    Colour = 3\n  end\n",
       "Sample.dfm(3): unknown property 'Colour' of Sample1"},
      {"  object Sample1: TSample\n    OnPing = Nowhere\n  end\n",
       "Sample.dfm(3): OnPing: unknown method 'Nowhere'"},
      {"  object Sample1: TSample\n    Number = 'seven'\n  end\n",
       "Sample.dfm(3): Number: an integer was expected"},
      {"  object Sample1: TSample\n", "Sample.dfm(4): 'end' expected"},
      // Nesting has a bound, far below what would exhaust the stack.
      {deepLists, "Sample.dfm(3): lists nested deeper than 64"},
      {deepObjects, "Sample.dfm(66): objects nested deeper than 64"},
  };
  for (const auto& [body, message] : cases) {
    CAPTURE(message);
    TSampleForm form(nullptr);
    try {
      form.Read("object Form: TSampleForm\n" + body + "end\n");
      FAIL("the description was read");
    } catch (const EReadError& error) {
      CHECK(error.Message() == message);
    }
  }
}
