// Forms: the tab order of their controls, and the modal loop.

#include <doctest/doctest.h>

#include <vector>

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

TEST_CASE("the tab order follows TabOrder among the shown controls that take the focus") {
  TForm form(nullptr);
  TEdit first(&form);
  TEdit second(&form);
  TEdit hidden(&form);
  TEdit skipped(&form);
  TButton third(&form);
  for (TWinControl* control :
       std::vector<TWinControl*>{&third, &second, &hidden, &skipped, &first}) {
    control->SetParent(&form);
  }
  first.SetTabOrder(0);
  second.SetTabOrder(1);
  third.SetTabOrder(2);
  hidden.SetVisible(false);
  skipped.SetTabStop(false);
  std::vector<TWinControl*> order;
  form.CollectTabOrder(order);
  CHECK(order == std::vector<TWinControl*>{&first, &second, &third});
}

TEST_CASE("a modal form runs until its result is set or it closes, and then hides") {
  const struct {
    const char* name;
    void (*act)(TForm& form);
    int result;
  } cases[] = {
      {"a result", [](TForm& form) { form.SetModalResult(mrOk); }, mrOk},
      {"closed", [](TForm& form) { form.Close(); }, mrCancel},
  };
  for (const auto& [name, act, result] : cases) {
    CAPTURE(name);
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    // The form's first layout, when it shows, happens inside the loop.
    bool acted = false;
    form.SetOnResize([&](TObject*) {
      if (acted || !form.InModalLoop()) return;
      acted = true;
      act(form);
    });
    CHECK(form.ShowModal() == result);
    CHECK(acted);
    CHECK_FALSE(form.Visible());
    CHECK_FALSE(form.InModalLoop());
  }
}
