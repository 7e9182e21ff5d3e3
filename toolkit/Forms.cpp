// The members of Forms's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Forms.h"

#include "platform/FileNames.h"
#include "toolkit/SysUtils.h"

#include "toolkit/FormKeys.h"
#include "toolkit/ImgList.h"
#include "toolkit/PropertyTable.h"
#include "toolkit/StdCtrls.h"

TButton* ButtonFor(const TWinControl& parent, bool (TButton::*role)() const) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    if (!control->Visible() || !control->Enabled()) continue;
    if (auto* button = dynamic_cast<TButton*>(control); button != nullptr && (button->*role)()) {
      return button;
    }
    if (auto* inner = dynamic_cast<TWinControl*>(control)) {
      if (TButton* found = ButtonFor(*inner, role)) return found;
    }
  }
  return nullptr;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWindow();
  FPixelsPerInch = WindowPixelsPerInch();
  SetVisible(false);
  SetColor(clBtnFace);
}

void TForm::SetCaption(const AnsiString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  ShowCaption();
}

void TForm::SetIconResource(const AnsiString& resourcePath) {
  FIconResource = resourcePath;
  ShowIcon();
}

int TForm::ShowModal() {
  FModalResult = mrNone;
  FInModalLoop = true;
  RunModalLoop();
  FInModalLoop = false;
  Hide();
  return FModalResult;
}

const TPropertyTable<TForm>& TForm::PublishedProperties() {
  static const TPropertyTable<TForm> table{
      {{"Caption", Setter(&TForm::SetCaption)},
       {"ClientWidth", Setter(&TForm::SetClientWidth)},
       {"ClientHeight", Setter(&TForm::SetClientHeight)},
       {"Position", Setter(&TForm::SetPosition, PositionNames)},
       {"BorderStyle", Setter(&TForm::SetBorderStyle, FormBorderStyleNames)},
       {"Icon", Setter(&TForm::SetIconResource)},
       {"OnCreate", Event(&TForm::SetOnCreate)},
       {"OnResize", Event(&TForm::SetOnResize)},
       {"KeyPreview", Setter(&TForm::SetKeyPreview)},
       {"OnKeyDown", Event(&TForm::SetOnKeyDown)},
       {"PixelsPerInch", Setter(&TForm::SetDesignPixelsPerInch)}},
      {// The design font's text height, which belongs to the design resolution.
       {"TextHeight", TIgnoredKind::Integer}}};
  return table;
}

bool TForm::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

void TForm::SetDesignPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch < MinPixelsPerInch || pixelsPerInch > MaxPixelsPerInch) {
    throw EReadError("PixelsPerInch out of range");
  }
  FPixelsPerInch = pixelsPerInch;
}

void TForm::ReadDescription(const AnsiString& resourcePath) {
  TFormReader::ReadResource(resourcePath, this, FPublished);
}

void TForm::Loaded() {
  TWinControl::Loaded();
  // The description's lengths are at its resolution: the form is laid out for the window's.
  WindowPixelsPerInchChanged(WindowPixelsPerInch());
  ShowLoadedControls();
}

void TForm::WindowPixelsPerInchChanged(int pixelsPerInch) {
  if (pixelsPerInch < MinPixelsPerInch || pixelsPerInch > MaxPixelsPerInch ||
      pixelsPerInch == FPixelsPerInch) {
    return;
  }
  const int from = FPixelsPerInch;
  FPixelsPerInch = pixelsPerInch;
  ChangeScale(pixelsPerInch, from);
}

void TForm::ChangeScale(int to, int from) {
  // The image lists first: the controls that show them take their new size as they scale.
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* images = dynamic_cast<TImageList*>(Components(i))) images->ChangeScale(to, from);
  }
  TWinControl::ChangeScale(to, from);
  if (!FIconResource.empty()) ShowIcon();
}

void TForm::WindowResized(int width, int height) {
  // The children are laid out again before OnResize, so a handler reads their new sizes.
  if (width != Width() || height != Height()) TWinControl::SetBounds(Left(), Top(), width, height);
  AlignControls();
  Resize();
}

void TForm::Resize() {
  if (FOnResize) FOnResize(this);
}

void TForm::Show() { SetVisible(true); }

void TForm::Hide() { SetVisible(false); }

TForm::~TForm() {
  // The components go while the window that holds theirs still exists.
  DestroyComponents();
}

void TForm::AfterConstruction() {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  ShowTabOrder(order);
  if (FActiveControl == nullptr && !order.empty()) FActiveControl = order.front();
  if (FOnCreate) FOnCreate(this);
}

bool TForm::PreviewKey(unsigned short key, TShiftState shift) {
  if (!FKeyPreview || !FOnKeyDown || !IsReportedKey(key)) return false;
  if (const TWinControl* focused = ActiveControl();
      focused != nullptr && focused->UsesKeyItself(key, shift)) {
    return false;
  }
  unsigned short left = key;
  Application->HandleErrors([&] { FOnKeyDown(this, left, shift); });
  return left == 0;
}

void TForm::SetModalResult(int result) {
  FModalResult = result;
  if (FInModalLoop && result != mrNone) Close();
}

namespace {

TApplication TheApplication;

}  // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // Run frees the forms while the desktop still runs; a form still here now is met at the
  // process's end, after the toolkit's own statics may have gone (Qt's), where freeing
  // windows is unsafe. The system takes them and the memory back.
  AbandonComponents();
}

AnsiString TApplication::ExeName() const { return ExecutableFileName(); }

AnsiString TApplication::ExceptionText(const AnsiString& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::HandleException(const Exception& error) {
  if (FOnException) {
    FOnException(error);
  } else {
    ShowException(error);
  }
}

void TApplication::HandleErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    HandleException(error);
  } catch (const std::exception& error) {
    HandleException(Exception(error.what()));
  } catch (...) {
    HandleException(Exception("Unknown error"));
  }
}

void TForm::PlaceOnFirstShow() {
  if (FPlaced) return;
  FPlaced = true;
  if (FPosition == poScreenCenter) {
    CentreFrame();
    // The window manager frames the window some time after it maps it, so the frame is
    // known only then, maybe after the first paint: centre again then, by the real frame.
    FFramePending = true;
  }
  if (FActiveControl != nullptr) FActiveControl->SetFocus();
}

void TForm::WindowClosed() {
  TWinControl::SetVisible(false);
  if (FInModalLoop && FModalResult == mrNone) FModalResult = mrCancel;
  if (Application->MainForm() == this) Application->Terminate();
}
