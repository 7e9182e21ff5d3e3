#pragma once
// Labels: a caption drawn in the control's font on its parent, with no window of its own
// and no keyboard focus. A left click on it raises OnClick. The caption comes in the font's
// colour unless that would not read on what the label stands on (its Color, or when
// transparent the pictures and background beneath it): then in the nearest colour that reads,
// as a dark theme's text colour does not on a white picture.

#include "toolkit/Controls.h"
#include "toolkit/ExtCtrls.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };
inline constexpr TEnumName<TTextLayout> TextLayoutNames[] = {
    {"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};

class TLabel : public TControl {
 public:
  static const char* StaticClassName() { return "TLabel"; }
  explicit TLabel(TComponent* AOwner);
  ~TLabel() override;

  // The text shown. Line breaks in it start new lines.
  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);

  // On (the default): the label takes the size of its caption in its font whenever the
  // caption, the font or the wrapping changes; an empty caption measures as one blank.
  // A right-justified label keeps its right edge, every other one its left edge; with
  // WordWrap the width stays and only the height follows. Off: the size stays as set and
  // the text is cut at the edges.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);

  // On: the parent shows through around the letters. Off (the default): the label first
  // fills its rectangle with Color.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout layout);

  // On: lines break between words at the label's width. Off (the default): each line of
  // the caption is one line on screen.
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wordWrap);

  // Measures text in the label's font exactly as the label draws it.
  TCanvas* Canvas() { return &FCanvas; }

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

  // Paints the control when its window is painted (called by the backend).
  void Paint(TCanvasPainter& painter);

  void Loaded() override;

 protected:
  void FontChanged() override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The backend's side of SetCaption.
  void ShowCaption();
  // The caption's extent in the label's font as the label draws it, its lines broken at the
  // label's width under WordWrap; an empty caption measures as one space.
  TSize MeasureCaption();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TLabel>& PublishedProperties();

  // Resizes the label to its caption when AutoSize is on, as soon as its size is needed.
  void AdjustBounds();
  void SettleBounds() override;

  TCanvas FCanvas;
  AnsiString FCaption;
  bool FAutoSize = true;
  bool FTransparent = false;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
};
