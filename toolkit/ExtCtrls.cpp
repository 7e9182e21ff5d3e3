// The members of ExtCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ExtCtrls.h"

#include <algorithm>

#include "toolkit/PropertyTable.h"

namespace {

// The lines of a control's frame, kept within its rectangle: what of a line lies outside is
// cut off, and a line left with no pixel is left out (a control too small for its frame).
class TFrameLines {
 public:
  TFrameLines(int width, int height) : bounds{0, 0, std::max(0, width), std::max(0, height)} {}

  void Add(const TRect& rect, TEdgeShade shade) {
    const TRect cut{std::max(rect.Left, bounds.Left), std::max(rect.Top, bounds.Top),
                    std::min(rect.Right, bounds.Right), std::min(rect.Bottom, bounds.Bottom)};
    if (cut.Width() > 0 && cut.Height() > 0) lines.push_back({cut, shade});
  }
  // The four one-pixel lines along the inside of `rect`: the top and left ones in `topLeft`,
  // then the bottom and right ones in `bottomRight`, drawn over the first two at the corners.
  void AddBox(const TRect& rect, TEdgeShade topLeft, TEdgeShade bottomRight) {
    Add({rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
    Add({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, topLeft);
    Add({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    Add({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
  }
  // A bevel's one-pixel box, which a rectangle narrower or lower than two pixels has no room
  // for; the rectangle is left inside it.
  void AddBevel(TRect& rect, TBevelCut cut) {
    if (cut == bvNone || rect.Width() < 2 || rect.Height() < 2) return;
    const bool raised = cut == bvRaised;
    AddBox(rect, raised ? TEdgeShade::Light : TEdgeShade::Dark,
           raised ? TEdgeShade::Dark : TEdgeShade::Light);
    Shrink(rect);
  }
  // The rectangle one pixel in on every side, or empty where it has no room for that.
  static void Shrink(TRect& rect) {
    rect.Left = std::min(rect.Left + 1, rect.Right);
    rect.Top = std::min(rect.Top + 1, rect.Bottom);
    rect.Right = std::max(rect.Left, rect.Right - 1);
    rect.Bottom = std::max(rect.Top, rect.Bottom - 1);
  }

  const TRect bounds;
  std::vector<TEdgeLine> lines;
};

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWindow();
  SetWidth(185);
  SetHeight(41);
}

void TPanel::SetCaption(const AnsiString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  ShowCaption();
  Invalidate();
}

const TPropertyTable<TPanel>& TPanel::PublishedProperties() {
  static const TPropertyTable<TPanel> table{
      {{"Caption", Setter(&TPanel::SetCaption)},
       {"BevelOuter", Setter(&TPanel::SetBevelOuter, BevelCutNames)},
       {"BevelInner", Setter(&TPanel::SetBevelInner, BevelCutNames)},
       {"BorderStyle", Setter(&TPanel::SetBorderStyle, BorderStyleNames)},
       {"Ctl3D", Setter(&TPanel::SetCtl3D)},
       {"Alignment", Setter(&TPanel::SetAlignment, AlignmentNames)}}};
  return table;
}

bool TPanel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

TPanelFrame TPanel::Frame() const {
  TFrameLines frame(Width(), Height());
  TRect inside = frame.bounds;
  if (FBorderStyle == bsSingleBorder) {
    if (FCtl3D) {
      frame.AddBevel(inside, bvLowered);
      frame.AddBox(inside, TEdgeShade::Shadow, TEdgeShade::Shadow);
    } else {
      frame.AddBox(inside, TEdgeShade::Black, TEdgeShade::Black);
    }
    TFrameLines::Shrink(inside);
  }
  frame.AddBevel(inside, FBevelOuter);
  frame.AddBevel(inside, FBevelInner);
  return {frame.lines, inside};
}

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {
  MakeWindow();
  FPicture.SetOnChange([this] { PictureChanged(); });
  SetWidth(105);
  SetHeight(105);
}

const TPropertyTable<TImage>& TImage::PublishedProperties() {
  static const TPropertyTable<TImage> table{
      {{"Picture", [](TImage& image, const TPropertyValue& value,
                      TFormReader&) { image.FPicture.LoadResource(value.AsString()); }},
       {"AutoSize", Setter(&TImage::SetAutoSize)},
       {"Transparent", Setter(&TImage::SetTransparent)}}};
  return table;
}

bool TImage::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner) {
  MakeWindow();
  SetWidth(50);
  SetHeight(50);
}

std::vector<TEdgeLine> TBevel::Lines() const {
  const TEdgeShade first = FStyle == bsLowered ? TEdgeShade::Dark : TEdgeShade::Light;
  const TEdgeShade second = FStyle == bsLowered ? TEdgeShade::Light : TEdgeShade::Dark;
  TFrameLines frame(Width(), Height());
  const int w = frame.bounds.Right;
  const int h = frame.bounds.Bottom;
  switch (FShape) {
    case bsTopLine:
      frame.Add({0, 0, w, 1}, first);
      frame.Add({0, 1, w, 2}, second);
      break;
    case bsBottomLine:
      frame.Add({0, h - 2, w, h - 1}, first);
      frame.Add({0, h - 1, w, h}, second);
      break;
    case bsFrame:
      // Two boxes one pixel apart, the second over the first: an etched or embossed frame.
      frame.AddBox({0, 0, w - 1, h - 1}, first, first);
      frame.AddBox({1, 1, w, h}, second, second);
      break;
    case bsBox:
      frame.AddBox({0, 0, w, h}, first, second);
      break;
  }
  return frame.lines;
}

const TPropertyTable<TBevel>& TBevel::PublishedProperties() {
  static const TPropertyTable<TBevel> table{
      {{"Shape", Setter(&TBevel::SetShape, BevelShapeNames)},
       {"Style", Setter(&TBevel::SetStyle, BevelStyleNames)}}};
  return table;
}

bool TBevel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  SetIfChanged(FBevelOuter, bevel, [this] { Invalidate(); });
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  SetIfChanged(FBevelInner, bevel, [this] { Invalidate(); });
}

void TPanel::SetBorderStyle(TBorderStyle style) {
  SetIfChanged(FBorderStyle, style, [this] { Invalidate(); });
}

void TPanel::SetCtl3D(bool ctl3D) {
  SetIfChanged(FCtl3D, ctl3D, [this] { Invalidate(); });
}

void TPanel::SetAlignment(TAlignment alignment) {
  SetIfChanged(FAlignment, alignment, [this] { Invalidate(); });
}

void TImage::SetAutoSize(bool autoSize) {
  SetIfChanged(FAutoSize, autoSize, [this] { PictureChanged(); });
}

void TImage::SetTransparent(bool transparent) {
  SetIfChanged(FTransparent, transparent, [this] { Invalidate(); });
}

void TImage::ChangeScale(int to, int from) {
  TControl::ChangeScale(to, from);
  FPicture.ChangeScale(to, from);
}

void TImage::PictureChanged() {
  if (FAutoSize && FPicture.Width() > 0) {
    SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  }
  Invalidate();
}

void TBevel::SetShape(TBevelShape shape) {
  SetIfChanged(FShape, shape, [this] { Invalidate(); });
}

void TBevel::SetStyle(TBevelStyle style) {
  SetIfChanged(FStyle, style, [this] { Invalidate(); });
}
