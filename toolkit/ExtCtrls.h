#pragma once
// Panels (coloured rectangles with a bevel or a border and an optional caption), images
// that show a picture, and bevels that draw a lowered or raised line or box.

#include <vector>

#include "toolkit/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };
inline constexpr TEnumName<TBevelCut> BevelCutNames[] = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};

// A panel's border; descriptions name it as a form's border style.
enum TBorderStyle { bsNoBorder, bsSingleBorder };
inline constexpr TEnumName<TBorderStyle> BorderStyleNames[] = {{"bsNone", bsNoBorder},
                                                               {"bsSingle", bsSingleBorder}};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
inline constexpr TEnumName<TAlignment> AlignmentNames[] = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};

// The shades that bevels and borders are drawn in, named by their part in the 3D look: each
// backend takes them from its desktop's palette (a light edge, a dark one, the darker shadow
// outside a sunken border), black being black everywhere.
enum class TEdgeShade { Light, Dark, Shadow, Black };

// One line of a bevel or a border: a rectangle filled in a shade.
struct TEdgeLine {
  TRect rect;
  TEdgeShade shade;
  bool operator==(const TEdgeLine&) const = default;
};

// The lines a panel's border and bevels draw, in the order they are drawn (a later line over
// an earlier one where they cross), and the area they leave inside for the caption.
struct TPanelFrame {
  std::vector<TEdgeLine> lines;
  TRect inside;
};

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

  // What the border and the bevels draw at the panel's size: outside in, the single border
  // (sunken in two lines with the 3D look, one black line without it), the outer bevel, the
  // inner one, each raised bevel light at the top left and dark at the bottom right.
  TPanelFrame Frame() const;
  // Paints the control when its window is painted (called by the backend).
  void Paint(TCanvasPainter& painter);

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The backend's side of SetCaption.
  void ShowCaption();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TPanel>& PublishedProperties();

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
  const TPicture& Picture() const { return FPicture; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

  // Paints the control when its window is painted (called by the backend).
  void Paint(TCanvasPainter& painter);

 protected:
  // The picture with the bounds.
  void ChangeScale(int to, int from) override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TImage>& PublishedProperties();

  void PictureChanged();

  TPicture FPicture;
  bool FAutoSize = false;
  bool FTransparent = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine };
inline constexpr TEnumName<TBevelShape> BevelShapeNames[] = {{"bsBox", bsBox},
                                                             {"bsFrame", bsFrame},
                                                             {"bsTopLine", bsTopLine},
                                                             {"bsBottomLine", bsBottomLine}};

enum TBevelStyle { bsLowered, bsRaised };
inline constexpr TEnumName<TBevelStyle> BevelStyleNames[] = {{"bsLowered", bsLowered},
                                                             {"bsRaised", bsRaised}};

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

  // The lines the bevel draws at its size: a lowered one dark first (the top, left or outer
  // line) and light second, a raised one the other way round.
  std::vector<TEdgeLine> Lines() const;
  // Paints the control when its window is painted (called by the backend).
  void Paint(TCanvasPainter& painter);

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TBevel>& PublishedProperties();

  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};
