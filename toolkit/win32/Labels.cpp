// The Win32 backend of labels: a window of our own class on which the label draws its
// caption with GDI, in its font and font colour, on its colour or, when transparent, on
// what it stands on (its parent's colour and the images under it). With AutoSize the label
// measures its caption with its font.

#include "toolkit/Labels.h"

#include <algorithm>

#include "toolkit/win32/PaintedWindow.h"

namespace {

// The DrawText flags of the label's alignment and wrapping.
UINT TextFlags(TAlignment alignment, bool wordWrap) {
  UINT flags = DT_NOPREFIX | DT_EXPANDTABS | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  if (alignment == taCenter) flags |= DT_CENTER;
  if (alignment == taRightJustify) flags |= DT_RIGHT;
  return flags;
}

}  // namespace

void TLabel::MakeWindow() { TPaintedWindow<TLabel>::DefineWindowOf(*this); }

// The window's text is what assistive technologies read.
void TLabel::ShowCaption() { TControlPrivate::SetText(*this, FCaption); }

TSize TLabel::MeasureCaption() {
  const TMeasuringContext context(*Font(), nullptr);
  const AnsiString text = FCaption.empty() ? AnsiString(" ") : FCaption;
  RECT area{0, 0, FWordWrap ? std::max(1, Width()) : 0, 0};
  DrawTextA(context.Dc(), text.data(), static_cast<int>(text.size()), &area,
            TextFlags(taLeftJustify, FWordWrap) | DT_CALCRECT);
  return {area.right - area.left, area.bottom - area.top};
}

void TLabel::Paint(TCanvasPainter& painter) {
  HDC dc = painter.dc;
  if (FTransparent) {
    TBackdrop::Paint(painter, *this);
  } else {
    const RECT all{0, 0, Width(), Height()};
    FillRect(dc, &all, TControlPrivate::BrushOf(*this));
  }
  if (FCaption.empty()) return;
  painter.UseFont(*Font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
  RECT area{0, 0, Width(), Height()};
  UINT flags = TextFlags(FAlignment, FWordWrap);
  if (!FWordWrap && FLayout == tlCenter) flags |= DT_VCENTER;
  if (!FWordWrap && FLayout == tlBottom) flags |= DT_BOTTOM;
  DrawTextA(dc, FCaption.data(), static_cast<int>(FCaption.size()), &area, flags);
}
