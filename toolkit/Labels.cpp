// The members of Labels's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Labels.h"

#include "toolkit/PropertyTable.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  // Placed before it has a font to measure with, so that nothing is measured yet.
  SetBounds(0, 0, 65, 17);
  MakeWindow();
  AdjustBounds();
}

void TLabel::SetCaption(const AnsiString& caption) {
  SetIfChanged(FCaption, caption, [this] {
    ShowCaption();
    AdjustBounds();
    Invalidate();
  });
}

TLabel::~TLabel() = default;

const TPropertyTable<TLabel>& TLabel::PublishedProperties() {
  static const TPropertyTable<TLabel> table{
      {{"Caption", Setter(&TLabel::SetCaption)},
       {"AutoSize", Setter(&TLabel::SetAutoSize)},
       {"Transparent", Setter(&TLabel::SetTransparent)},
       {"Alignment", Setter(&TLabel::SetAlignment, AlignmentNames)},
       {"Layout", Setter(&TLabel::SetLayout, TextLayoutNames)},
       {"WordWrap", Setter(&TLabel::SetWordWrap)}}};
  return table;
}

bool TLabel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}

void TLabel::SettleBounds() {
  if (!FAutoSize) return;
  const TSize needed = MeasureCaption();
  const int width = FWordWrap ? Width() : needed.cx;
  int left = Left();
  // A right-justified label keeps its right edge.
  if (FAlignment == taRightJustify && !FWordWrap) left += Width() - width;
  SetBounds(left, Top(), width, needed.cy);
}

void TLabel::SetAutoSize(bool autoSize) {
  SetIfChanged(FAutoSize, autoSize, [this] { AdjustBounds(); });
}

void TLabel::SetTransparent(bool transparent) {
  SetIfChanged(FTransparent, transparent, [this] { Invalidate(); });
}

void TLabel::SetAlignment(TAlignment alignment) {
  SetIfChanged(FAlignment, alignment, [this] { Invalidate(); });
}

void TLabel::SetLayout(TTextLayout layout) {
  SetIfChanged(FLayout, layout, [this] { Invalidate(); });
}

void TLabel::SetWordWrap(bool wordWrap) {
  SetIfChanged(FWordWrap, wordWrap, [this] {
    AdjustBounds();
    Invalidate();
  });
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  FCanvas.Font()->Assign(*Font());
  AdjustBounds();
}

void TLabel::Loaded() {
  TControl::Loaded();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  // Loaded measures once, with every value the description gives; a label is measured only
  // once its size is needed.
  if (FAutoSize && !Loading()) MarkBoundsStale();
}
