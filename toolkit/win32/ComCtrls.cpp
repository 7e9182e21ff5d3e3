// The Win32 backend of the tool bar and its buttons: a plain STATIC window for the bar and
// a BUTTON per tool button (push buttons, check buttons for tbsCheck).
//
// Not yet built: the common controls' tool bar (TOOLBARCLASSNAME) with the image list's
// pictures, separators drawn as such, and grouped buttons releasing each other.

#include "toolkit/ComCtrls.h"

#include "toolkit/win32/ControlPrivate.h"

TToolButton::TToolButton(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWidget();
  TControlPrivate::Of(*this).FOnCommand = [this](int code) {
    if (code == BN_CLICKED) Click();
  };
  SetWidth(23);
  SetHeight(22);
}

void TToolButton::MakeWidget() {
  TControlPrivate::Of(*this).FStyle =
      IsSeparator() ? 0 : (FStyle == tbsCheck ? BS_AUTOCHECKBOX | BS_PUSHLIKE : BS_PUSHBUTTON);
  TControlPrivate::DefineWindow(*this, IsSeparator() ? "STATIC" : "BUTTON",
                                TControlPrivate::Of(*this).FStyle);
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  // The window is made with its final style once the bar has a window.
  if (TControlPrivate::WindowOf(*this) == nullptr) MakeWidget();
}

bool TToolButton::Down() const {
  HWND window = TControlPrivate::WindowOf(*this);
  return window != nullptr && SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TToolButton::SetDown(bool down) {
  if (HWND window = TControlPrivate::WindowOf(*this)) {
    SendMessageA(window, BM_SETCHECK, down ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void TToolButton::UpdateImage() {}

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
  TControlPrivate::DefineWindow(*this, "STATIC", 0);
  SetHeight(29);
}
