// The Win32 backend of panels, images and bevels: STATIC child windows for panels and
// bevels, and a window of our own class for images, which draws the picture or icon over its
// parent's colour.
//
// Not yet built: the panel's bevels and border, the caption's alignment, transparency over
// a sibling (an image shows its parent's colour through, not what lies under it), and the
// bevel's shapes other than the etched frame.

#include "toolkit/ExtCtrls.h"

#include "toolkit/win32/PaintedWindow.h"

void TPanel::MakeWindow() {
  TControlPrivate::DefineWindow(*this, std::make_unique<TClickingWindow>(*this, STN_CLICKED),
                                "STATIC", SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY);
}

void TPanel::ShowCaption() { TControlPrivate::SetText(*this, FCaption); }

void TImage::MakeWindow() { TPaintedWindow<TImage>::DefineWindowOf(*this); }

// The parent's colour, and over it the icon at its own size or the picture.
void TImage::Paint(TCanvasPainter& painter) {
  TBackdrop::Fill(painter.dc, *this);
  TBackdrop::Draw(painter.dc, *this, 0, 0);
}

TControl& TBackdrop::Under(TControl& control) {
  return control.Parent() != nullptr ? static_cast<TControl&>(*control.Parent()) : control;
}

void TBackdrop::Fill(HDC dc, TControl& control) {
  const RECT all{0, 0, control.Width(), control.Height()};
  FillRect(dc, &all, TControlPrivate::BrushOf(Under(control)));
}

void TBackdrop::Draw(HDC dc, TImage& image, int x, int y) {
  if (const TIcon* icon = image.Picture()->CurrentIcon()) {
    if (icon->Handle() != nullptr)
      DrawIconEx(dc, x, y, icon->Handle(), 0, 0, 0, nullptr, DI_NORMAL);
    return;
  }
  DrawPicture(dc, image.Picture()->Data(), x, y,
              static_cast<COLORREF>(ColorToRGB(Under(image).Color())), image.Transparent());
}

void TBackdrop::Paint(HDC dc, TControl& control) {
  Fill(dc, control);
  TWinControl* parent = control.Parent();
  if (parent == nullptr) return;
  // The images laid before it among its parent's controls, where they meet it.
  for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != &control; ++i) {
    auto* image = dynamic_cast<TImage*>(parent->Controls(i));
    if (image == nullptr || !image->Visible()) continue;
    const int x = image->Left() - control.Left();
    const int y = image->Top() - control.Top();
    if (x < control.Width() && y < control.Height() && x + image->Width() > 0 &&
        y + image->Height() > 0) {
      Draw(dc, *image, x, y);
    }
  }
}

void TBevel::MakeWindow() { TControlPrivate::DefineWindow(*this, "STATIC", SS_ETCHEDFRAME); }
