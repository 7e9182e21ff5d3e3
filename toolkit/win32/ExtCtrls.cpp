// The Win32 backend of panels, images and bevels: STATIC child windows.
//
// Not yet built: the panel's bevels and border, the caption's alignment, the image's picture
// (an SS_BITMAP or SS_ICON static), transparency over the backdrop, and the bevel's lines
// (SS_ETCHEDFRAME and kin).

#include "toolkit/ExtCtrls.h"

#include "toolkit/win32/ControlPrivate.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  TControlPrivate::DefineWindow(*this, "STATIC", SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY);
  TControlPrivate::Of(*this).FOnCommand = [this](int code) {
    if (code == STN_CLICKED) Click();
  };
  SetWidth(185);
  SetHeight(41);
}

void TPanel::SetCaption(const AnsiString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  TControlPrivate::SetText(*this, caption);
}

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {
  TControlPrivate::DefineWindow(*this, "STATIC", SS_NOTIFY);
  TControlPrivate::Of(*this).FOnCommand = [this](int code) {
    if (code == STN_CLICKED) Click();
  };
  FPicture.SetOnChange([this] { PictureChanged(); });
  SetWidth(105);
  SetHeight(105);
}

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner) {
  TControlPrivate::DefineWindow(*this, "STATIC", SS_ETCHEDFRAME);
  SetWidth(50);
  SetHeight(50);
}
