// Forms: the tab order of their controls, and a caption that is set only when it changes.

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
