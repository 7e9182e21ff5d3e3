#pragma once
// Panels: coloured rectangles with a bevel or a border and an optional caption.

#include "toolkit/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNoBorder, bsSingleBorder };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TPanel : public TWinControl {
 public:
  static const char* StaticClassName() { return "TPanel"; }
  explicit TPanel(TComponent* AOwner);

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut bevel);
  // A single border: sunken (two pixels) with the 3D look, a plain line without it.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool ctl3D);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

  // For the toolkit: paints the panel on its widget.
  void Paint(TCanvasPainter& painter);

 private:
  AnsiString FCaption;
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  TBorderStyle FBorderStyle = bsNoBorder;
  bool FCtl3D = true;
  TAlignment FAlignment = taCenter;
};
