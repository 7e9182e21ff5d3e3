#pragma once
// Panels: coloured rectangles with a bevel or a border and an optional caption.

#include "toolkit/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNoBorder, bsSingleBorder };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// "taCenter" and the others, as a form description names an alignment.
TAlignment AlignmentFromValue(const TPropertyValue& value);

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

// A picture: an icon shown at the standard icon size, or a picture shown at its own size;
// with Transparent, the colour of a picture's bottom-left pixel is not drawn.
class TImage : public TControl {
 public:
  static const char* StaticClassName() { return "TImage"; }
  explicit TImage(TComponent* AOwner);

  TPicture* Picture() { return &FPicture; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

  // For the toolkit: paints the picture on its widget.
  void Paint(TCanvasPainter& painter);

 private:
  void PictureChanged();

  TPicture FPicture;
  bool FAutoSize = false;
  bool FTransparent = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine };
enum TBevelStyle { bsLowered, bsRaised };

// A line or box drawn sunken or raised, to separate parts of a form.
class TBevel : public TControl {
 public:
  static const char* StaticClassName() { return "TBevel"; }
  explicit TBevel(TComponent* AOwner);

  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle style);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

  // For the toolkit: paints the bevel on its widget.
  void Paint(TCanvasPainter& painter);

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};
