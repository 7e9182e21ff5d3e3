// What the controls promise the units built on them: which changes raise OnChange and which
// do not, and that an error in a handler goes to the application and no further.

#include <doctest/doctest.h>

#include <vector>

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

TEST_CASE("an error in a handler reaches the application and stops there") {
  std::vector<AnsiString> reported;
  Application->SetOnException([&](const Exception& e) { reported.push_back(e.Message()); });
  TEdit edit(nullptr);
  edit.SetOnChange([](TObject*) { throw Exception("bad change"); });
  edit.SetText("x");  // the setter returns normally: the error went to the handler
  CHECK(edit.Text() == "x");
  CHECK(reported == std::vector<AnsiString>{"bad change"});
  Application->SetOnException(nullptr);
}

TEST_CASE("an edit box raises OnChange only for a new text, before the setter returns") {
  TEdit edit(nullptr);
  int changes = 0;
  AnsiString seen;
  edit.SetOnChange([&](TObject*) {
    ++changes;
    seen = edit.Text();
  });
  edit.SetText("a");
  CHECK(changes == 1);
  CHECK(seen == "a");
  edit.SetText("a");
  CHECK(changes == 1);
  edit.SetText(AnsiString(1, '\0'));  // the box cannot hold code 0: it empties
  CHECK(edit.Text() == "");
  CHECK(changes == 2);
}

TEST_CASE("a combo box raises no OnChange for what code does to it") {
  TComboBox box(nullptr);
  int changes = 0;
  box.SetOnChange([&](TObject*) { ++changes; });
  box.Items()->Add("10");
  box.Items()->Add("12");
  box.Items()->Insert(2, "14");  // at the count: appended
  box.Items()->Insert(0, "8");
  REQUIRE(box.Items()->Count() == 4);
  CHECK((*box.Items())[0] == "8");
  CHECK((*box.Items())[3] == "14");
  CHECK(box.ItemIndex() == -1);  // adding selects nothing
  box.SetText("typed");
  box.SetItemIndex(1);
  CHECK(box.Text() == "10");
  box.SetText("typed");
  box.SetItemIndex(1);  // already selected: the entry's text comes back all the same
  CHECK(box.Text() == "10");
  box.SetText("typed");
  box.Items()->Clear();  // the edit text survives
  CHECK(box.Text() == "typed");
  box.SetText(AnsiString("ab\0c", 4));  // the text ends at its first zero character
  CHECK(box.Text() == "ab");
  CHECK(changes == 0);
  box.Items()->Add("Arial");
  CHECK(box.Items()->IndexOf("ARIAL") == 0);
  CHECK(box.Items()->IndexOf("Arial ") == -1);
}

TEST_CASE("a list box shows only its entries") {
  TComboBox box(nullptr);
  box.SetStyle(csDropDownList);
  box.Items()->Add("Default");
  box.Items()->Add("DejaVu Sans");
  CHECK(box.Text() == "");
  box.SetItemIndex(1);
  CHECK(box.Text() == "DejaVu Sans");
  box.SetItemIndex(-1);
  CHECK(box.Text() == "");
}
