// The Win32 backend of the tool bar and its buttons: a plain STATIC window for the bar, which
// the shared layout fills, and a BUTTON per tool button (push buttons, push-like check
// buttons for tbsCheck) showing its picture from the bar's image list as an icon.
//
// Not yet built: the flat look of the common controls' tool bar, separators drawn as such,
// and grouped buttons releasing each other.

#include "toolkit/ComCtrls.h"

#include "toolkit/win32/ControlPrivate.h"

TToolButton::TToolButton(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWidget();
  TControlPrivate& d = TControlPrivate::Of(*this);
  d.FOnCommand = [this](int code) {
    if (code == BN_CLICKED) Click();
  };
  d.FOnCreated = [this] { UpdateImage(); };
  SetWidth(23);
  SetHeight(22);
}

// Defines the window of the button's style, made now if the bar has one.
void TToolButton::MakeWidget() {
  TControlPrivate::Of(*this).FStyle =
      IsSeparator()
          ? 0
          : BS_ICON | (FStyle == tbsCheck ? BS_AUTOCHECKBOX | BS_PUSHLIKE : BS_PUSHBUTTON);
  TControlPrivate::DefineWindow(*this, IsSeparator() ? "STATIC" : "BUTTON",
                                TControlPrivate::Of(*this).FStyle);
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == FStyle) return;
  const bool wasSeparator = IsSeparator();
  FStyle = style;
  TControlPrivate& d = TControlPrivate::Of(*this);
  if (d.FWindow != nullptr && wasSeparator == IsSeparator()) {
    // A button window changes its kind in place: its button styles, then its type.
    MakeWidget();
    const LONG_PTR windowStyles = GetWindowLongPtrA(d.FWindow, GWL_STYLE) & ~0xFFFF;
    SetWindowLongPtrA(d.FWindow, GWL_STYLE, windowStyles | static_cast<LONG_PTR>(d.FStyle));
    SendMessageA(d.FWindow, BM_SETSTYLE, d.FStyle, TRUE);
    return;
  }
  // A separator and a button are windows of different classes: the window is made anew.
  MakeWidget();
  TControlPrivate::Remake(*this);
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

void TToolButton::UpdateImage() {
  HWND window = TControlPrivate::WindowOf(*this);
  auto* bar = dynamic_cast<TToolBar*>(Parent());
  if (window == nullptr || bar == nullptr || bar->Images() == nullptr || IsSeparator()) return;
  SendMessageA(window, BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(IconOf(*bar->Images(), FImageIndex)));
}

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
  TControlPrivate::DefineWindow(*this, "STATIC", 0);
  SetHeight(29);
}
