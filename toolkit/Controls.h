#pragma once
// Controls: components with a place on screen, a parent that lays them out, a font, a
// colour, a hint, and the events that the user's mouse and keys raise.

#include <vector>

#include "toolkit/Classes.h"
#include "toolkit/Graphics.h"

class QWidget;
class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TCursor { crDefault, crArrow, crHandPoint, crIBeam };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

class TControl : public TComponent {
 public:
  static const char* StaticClassName() { return "TControl"; }
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
  void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
  void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
  void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // The inner area, inside borders and scroll bars.
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  TFont* Font() { return &FFont; }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool parentFont);

  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& hint);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool showHint);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }

  // Repaints the whole control.
  void Invalidate();
  // Brings the control's picture up to date at once.
  void Repaint();

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  TPersistent* PublishedObject(const AnsiString& name) override;

  // For the toolkit: the widget that shows this control.
  QWidget* Widget() const;

  // Mouse entry and leave notifications, sent by the toolkit when the control under the
  // pointer changes (not while another control holds the mouse capture).
  virtual void CMMouseEnter() {}
  virtual void CMMouseLeave() {}

 protected:
  // A click on the control: runs OnClick.
  virtual void Click();
  // The control's font or colour changed.
  virtual void FontChanged();
  virtual void ColorChanged();
  // The caption-like text to show and the widget to show it in; set once by subclasses.
  void SetWidget(QWidget* widget);
  void ApplyGeometry();
  // A left-button press and release inside the control is a click (for controls whose
  // widget has no click of its own).
  void SetClickOnMouseRelease(bool clicks) { FClickOnMouseRelease = clicks; }

 private:
  friend class TWinControl;
  friend class TControlEvents;

  QWidget* FWidget = nullptr;
  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  TColor FColor = clBtnFace;
  TFont FFont;
  bool FParentFont = true;
  AnsiString FHint;
  bool FShowHint = false;
  TCursor FCursor = crDefault;
  TNotifyEvent FOnClick;
  bool FClickOnMouseRelease = false;
};

// A control that holds others and lays out the aligned ones, and can take the focus.
class TWinControl : public TControl {
 public:
  static const char* StaticClassName() { return "TWinControl"; }
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int index) const { return FControls.at(static_cast<size_t>(index)); }

  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int tabOrder) { FTabOrder = tabOrder; }
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool tabStop);
  bool Focused() const;
  // The control's window, for the platform's window functions.
  void* Handle() const;
  virtual void SetFocus();

  // Places the aligned children: top ones stacked from the top, the client one in the rest.
  virtual void AlignControls();

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  void Loaded() override;

 protected:
  void FontChanged() override;
  // Every focusable control of this one and its children, in tab order.
  void CollectTabOrder(std::vector<TWinControl*>& order);

 private:
  friend class TControl;
  std::vector<TControl*> FControls;
  int FTabOrder = -1;
  bool FTabStop = false;
};
