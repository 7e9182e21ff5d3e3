// The members of ExtCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ExtCtrls.h"

#include "toolkit/PropertyTable.h"

namespace {

// Adds a line where it covers any pixel: a frame too small for its lines leaves them out.
void AddLine(std::vector<TEdgeLine>& lines, const TRect& rect, TEdgeShade shade) {
  if (rect.Width() > 0 && rect.Height() > 0) lines.push_back({rect, shade});
}

// The four one-pixel lines along the inside of `rect`: the top and left ones in `topLeft`,
// then the bottom and right ones in `bottomRight`, drawn over the first two at the corners.
void AddBox(std::vector<TEdgeLine>& lines, const TRect& rect, TEdgeShade topLeft,
            TEdgeShade bottomRight) {
  AddLine(lines, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
  AddLine(lines, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, topLeft);
  AddLine(lines, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
  AddLine(lines, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
}

void Shrink(TRect& rect) { rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1}; }

// A bevel's one-pixel box, which a rectangle narrower or lower than two pixels has no room for.
void AddBevel(std::vector<TEdgeLine>& lines, TRect& rect, TBevelCut cut) {
  if (cut == bvNone || rect.Width() < 2 || rect.Height() < 2) return;
  const bool raised = cut == bvRaised;
  AddBox(lines, rect, raised ? TEdgeShade::Light : TEdgeShade::Dark,
         raised ? TEdgeShade::Dark : TEdgeShade::Light);
  Shrink(rect);
}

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
  TPanelFrame frame;
  frame.inside = {0, 0, Width(), Height()};
  if (FBorderStyle == bsSingleBorder) {
    if (FCtl3D) {
      AddBevel(frame.lines, frame.inside, bvLowered);
      AddBox(frame.lines, frame.inside, TEdgeShade::Shadow, TEdgeShade::Shadow);
    } else {
      AddBox(frame.lines, frame.inside, TEdgeShade::Black, TEdgeShade::Black);
    }
    Shrink(frame.inside);
  }
  AddBevel(frame.lines, frame.inside, FBevelOuter);
  AddBevel(frame.lines, frame.inside, FBevelInner);
  return frame;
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
  const int w = Width();
  const int h = Height();
  std::vector<TEdgeLine> lines;
  switch (FShape) {
    case bsTopLine:
      AddLine(lines, {0, 0, w, 1}, first);
      AddLine(lines, {0, 1, w, 2}, second);
      break;
    case bsBottomLine:
      AddLine(lines, {0, h - 2, w, h - 1}, first);
      AddLine(lines, {0, h - 1, w, h}, second);
      break;
    case bsFrame:
      // Two boxes one pixel apart, the second over the first: an etched or embossed frame.
      AddBox(lines, {0, 0, w - 1, h - 1}, first, first);
      AddBox(lines, {1, 1, w, h}, second, second);
      break;
    case bsBox:
      AddBox(lines, {0, 0, w, h}, first, second);
      break;
  }
  return lines;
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
