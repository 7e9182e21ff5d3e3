// The members of ExtCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ExtCtrls.h"

#include "toolkit/PropertyTable.h"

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
