// The tool bar's layout: its items in the order of their design positions, buttons at the
// bar's button size, other controls at their own; and a check button's state, which
// outlives the bar's every new layout.

#include <doctest/doctest.h>

#include <string>

#include "toolkit/ComCtrls.h"
#include "toolkit/FormReader.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

namespace {

class TBarForm : public TForm {
 public:
  explicit TBarForm(TComponent* owner) : TForm(owner) {
    Published().Field("Bar1", Bar1);
    Published().Field("Bold", Bold);
    Published().Field("Gap", Gap);
    Published().Field("Box", Box);
    Published().Field("About", About);
    TFormReader::Read("Bar.dfm",
                      "object Form: TBarForm\n"
                      "  ClientWidth = 400\n"
                      "  object Bar1: TToolBar\n"
                      "    Width = 400\n"
                      "    ButtonWidth = 24\n"
                      "    ButtonHeight = 22\n"
                      // Written out of order: the design positions give the order.
                      "    object About: TToolButton\n"
                      "      Left = 200\n"
                      "    end\n"
                      "    object Box: TComboBox\n"
                      "      Left = 40\n"
                      "      Width = 100\n"
                      "    end\n"
                      "    object Bold: TToolButton\n"
                      "      Left = 0\n"
                      "      Style = tbsCheck\n"
                      "    end\n"
                      "    object Gap: TToolButton\n"
                      "      Left = 24\n"
                      "      Width = 8\n"
                      "      Style = tbsSeparator\n"
                      "    end\n"
                      "  end\n"
                      "end\n",
                      this, Published());
  }
  TToolBar* Bar1 = nullptr;
  TToolButton* Bold = nullptr;
  TToolButton* Gap = nullptr;
  TComboBox* Box = nullptr;
  TToolButton* About = nullptr;
};

}  // namespace

TEST_CASE("the tool bar lays its items out in design order, buttons at the button size") {
  TBarForm form(nullptr);
  const struct {
    TControl* item;
    int left;
    int width;
  } expected[] = {
      {form.Bold, 0, 24},
      {form.Gap, 24, 8},  // a separator keeps its own width
      {form.Box, 32, 100},
      {form.About, 132, 24},
  };
  for (const auto& [item, left, width] : expected) {
    CAPTURE(item->Name());
    CHECK(item->Left() == left);
    CHECK(item->Top() == 0);
    CHECK(item->Width() == width);
  }
  CHECK(form.Bold->Height() == 22);

  form.Bar1->SetButtonWidth(30);
  CHECK(form.Gap->Left() == 30);
  CHECK(form.About->Left() == 138);

  // A bar that wraps starts a row where an item would pass its edge.
  form.Bar1->SetWrapable(true);
  form.Bar1->SetWidth(150);
  CHECK(form.About->Left() == 0);
  CHECK(form.About->Top() == 22);
}

TEST_CASE("a check button keeps its state through the bar's new layouts") {
  TBarForm form(nullptr);
  CHECK_FALSE(form.Bold->Down());
  form.Bold->SetDown(true);
  CHECK(form.Bold->Down());
  form.Bar1->SetButtonWidth(30);  // the bar gives its buttons anew
  CHECK(form.Bold->Down());
  form.About->SetVisible(false);
  CHECK(form.Bold->Down());
  form.Bold->SetDown(false);
  CHECK_FALSE(form.Bold->Down());
}
