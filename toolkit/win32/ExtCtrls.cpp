// The Win32 backend of panels, images and bevels. A panel is a STATIC child window (a window
// of the system's that tells of its clicks and holds its caption for assistive technologies)
// that the panel paints itself: its colour, its border and bevels in the system's 3D colours,
// its caption. Images and bevels are windows of our own class, which draw what lies under
// them (their parent's colour and the controls laid before them) and themselves over it.

#include "toolkit/ExtCtrls.h"

#include "toolkit/win32/PaintedWindow.h"

namespace {

// Fills the lines of a bevel or a border in the system's 3D colours.
void DrawLines(HDC dc, const std::vector<TEdgeLine>& lines) {
  for (const TEdgeLine& line : lines) {
    COLORREF colour = RGB(0, 0, 0);
    switch (line.shade) {
      case TEdgeShade::Light:
        colour = GetSysColor(COLOR_BTNHIGHLIGHT);
        break;
      case TEdgeShade::Dark:
        colour = GetSysColor(COLOR_BTNSHADOW);
        break;
      case TEdgeShade::Shadow:
        colour = GetSysColor(COLOR_3DDKSHADOW);
        break;
      case TEdgeShade::Black:
        break;
    }
    SetDCBrushColor(dc, colour);
    const RECT area{line.rect.Left, line.rect.Top, line.rect.Right, line.rect.Bottom};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
}

// A panel's STATIC window, painted by the panel: owner-drawn, so that the system draws none
// of its own look over the panel's, even when the caption changes (its parent is asked to
// draw it and leaves that to the paint that follows).
class TPanelWindow : public TClickingWindow {
 public:
  explicit TPanelWindow(TPanel& panel) : TClickingWindow(panel, STN_CLICKED), FPanel(panel) {}

  bool Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    return AnswerPaintMessage(FWindow, message, wParam, lParam,
                              [this](TCanvasPainter& painter) { FPanel.Paint(painter); });
  }

 private:
  TPanel& FPanel;
};

}  // namespace

// ---- TPanel ----

void TPanel::MakeWindow() {
  TControlPrivate::DefineWindow(*this, std::make_unique<TPanelWindow>(*this), "STATIC",
                                SS_OWNERDRAW | SS_NOTIFY);
}

void TPanel::ShowCaption() { TControlPrivate::SetText(*this, FCaption); }

// Its colour, its border and bevels, and the caption inside them, centred on the height.
void TPanel::Paint(TCanvasPainter& painter) {
  HDC dc = painter.dc;
  const RECT all{0, 0, Width(), Height()};
  FillRect(dc, &all, TControlPrivate::BrushOf(*this));
  const TPanelFrame frame = Frame();
  DrawLines(dc, frame.lines);
  if (FCaption.empty() || frame.inside.Width() <= 0 || frame.inside.Height() <= 0) return;
  painter.UseFont(*Font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
  RECT inside{frame.inside.Left, frame.inside.Top, frame.inside.Right, frame.inside.Bottom};
  UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (FAlignment == taCenter) flags |= DT_CENTER;
  if (FAlignment == taRightJustify) flags |= DT_RIGHT;
  DrawTextA(dc, FCaption.data(), static_cast<int>(FCaption.size()), &inside, flags);
}

// ---- TImage ----

void TImage::MakeWindow() { TPaintedWindow<TImage>::DefineWindowOf(*this); }

// What it stands on, and over it the icon at its own size or the picture, which show that
// through their transparent pixels.
void TImage::Paint(TCanvasPainter& painter) {
  TBackdrop::Paint(painter, *this);
  if (const TIcon* icon = FPicture.CurrentIcon()) {
    if (icon->Handle() != nullptr)
      DrawIconEx(painter.dc, 0, 0, icon->Handle(), 0, 0, 0, nullptr, DI_NORMAL);
    return;
  }
  DrawPicture(painter.dc, FPicture.Data(), 0, 0, FTransparent);
}

// ---- TBevel ----

void TBevel::MakeWindow() { TPaintedWindow<TBevel>::DefineWindowOf(*this); }

void TBevel::Paint(TCanvasPainter& painter) {
  TBackdrop::Paint(painter, *this);
  DrawLines(painter.dc, Lines());
}

// ---- what a control stands on ----

void TBackdrop::Paint(TCanvasPainter& painter, TControl& control) {
  if (painter.layers == TPaintLayers::ControlOnly) return;
  HDC dc = painter.dc;
  TWinControl* parent = control.Parent();
  const RECT all{0, 0, control.Width(), control.Height()};
  FillRect(dc, &all, TControlPrivate::BrushOf(parent != nullptr ? *parent : control));
  if (parent == nullptr) return;
  // Each control beneath draws itself alone, moved to its place from this one's and kept
  // within its own rectangle; controls laid later lie over those laid before.
  for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != &control; ++i) {
    TControl& beneath = *parent->Controls(i);
    HWND window = TControlPrivate::WindowOf(beneath);
    if (window == nullptr || !beneath.Visible()) continue;
    const int x = beneath.Left() - control.Left();
    const int y = beneath.Top() - control.Top();
    if (x >= control.Width() || y >= control.Height() || x + beneath.Width() <= 0 ||
        y + beneath.Height() <= 0) {
      continue;
    }
    const int saved = SaveDC(dc);
    if (saved == 0) continue;
    OffsetViewportOrgEx(dc, x, y, nullptr);
    IntersectClipRect(dc, 0, 0, beneath.Width(), beneath.Height());
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    RestoreDC(dc, saved);
  }
}
