// The Win32 backend of labels: STATIC child windows showing the caption.
//
// Not yet built: transparency, the vertical layout, colours that follow the theme, and the
// caption's size measured with the label's font (SettleBounds keeps the bounds as set).

#include "toolkit/Labels.h"

#include "toolkit/win32/ControlPrivate.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  TControlPrivate::DefineWindow(*this, "STATIC", SS_LEFT | SS_NOTIFY);
  TControlPrivate::Of(*this).FOnCommand = [this](int code) {
    if (code == STN_CLICKED) Click();
  };
  AdjustBounds();
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const AnsiString& caption) {
  SetIfChanged(FCaption, caption, [this] {
    TControlPrivate::SetText(*this, FCaption);
    AdjustBounds();
    Invalidate();
  });
}

void TLabel::SettleBounds() {}
