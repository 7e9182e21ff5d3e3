#pragma once
// Controls: components with a place on screen, a parent that lays them out, a font, a
// colour, a hint, and the events that the user's mouse and keys raise.

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/Shell.h"
#include "toolkit/Classes.h"
#include "toolkit/Graphics.h"

class TControlPrivate;
class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
inline constexpr TEnumName<TAlign> AlignNames[] = {{"alNone", alNone},     {"alTop", alTop},
                                                   {"alBottom", alBottom}, {"alLeft", alLeft},
                                                   {"alRight", alRight},   {"alClient", alClient}};

enum TCursor { crDefault, crArrow, crHandPoint, crIBeam };
inline constexpr TEnumName<TCursor> CursorNames[] = {{"crDefault", crDefault},
                                                     {"crArrow", crArrow},
                                                     {"crHandPoint", crHandPoint},
                                                     {"crIBeam", crIBeam}};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl };

// The modifier keys held with a key: `TShiftState{ssCtrl, ssShift}`.
class TShiftState {
 public:
  TShiftState() = default;
  TShiftState(std::initializer_list<TShiftStateFlag> flags) {
    for (const TShiftStateFlag flag : flags) FBits |= Bit(flag);
  }
  TShiftState& operator<<(TShiftStateFlag flag) {
    FBits |= Bit(flag);
    return *this;
  }
  bool operator==(const TShiftState&) const = default;
  bool Contains(TShiftStateFlag flag) const { return (FBits & Bit(flag)) != 0; }

 private:
  static unsigned Bit(TShiftStateFlag flag) { return 1u << static_cast<unsigned>(flag); }
  unsigned FBits = 0;
};

// A key pressed in a control. Key is the key's code, as the keyboard's layout names it: for
// a letter its capital's character code ('C'), for a digit the digit's, for a function key
// FunctionKey(n); the control reports only those keys. A handler that takes the key sets Key
// to 0, and the control then does nothing more with it.
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;

// The code of the function key Fn, for n from 1 to 12.
constexpr unsigned short FunctionKey(int n) { return static_cast<unsigned short>(0x6F + n); }
// Whether key events report `key`: a letter's capital, a digit, or a function key.
constexpr bool IsReportedKey(unsigned key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') ||
         (key >= FunctionKey(1) && key <= FunctionKey(12));
}

class TControl : public TComponent {
 public:
  static const char* StaticClassName() { return "TControl"; }
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  // A description's enclosing component becomes the parent when it can hold controls.
  void SetParentComponent(TComponent* parent) override;

  int Left() const { return Settled().FLeft; }
  int Top() const { return Settled().FTop; }
  int Width() const { return Settled().FWidth; }
  int Height() const { return Settled().FHeight; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // The inner area, inside borders and scroll bars.
  virtual int ClientWidth() const { return Width(); }
  virtual int ClientHeight() const { return Height(); }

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
  void Loaded() override;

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
  void ApplyGeometry();
  void NameChanged() override;
  // A control whose size follows its contents marks its bounds stale rather than measuring
  // at once (measuring text loads fonts); SettleBounds then measures the first time the
  // bounds are read or set, or the control is shown.
  void MarkBoundsStale() { FBoundsStale = true; }
  virtual void SettleBounds() {}
  // Lays the control out for `to` pixels per inch where it was at `from`: its bounds (by
  // their edges, so that neighbours stay touching), and its own font at `to` (in the same
  // points); a parent's font reaches the children that follow it.
  virtual void ChangeScale(int to, int from);

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TControl>& PublishedProperties();

  friend class TWinControl;
  friend class TControlPrivate;

  // The name that assistive technologies give a control that shows no text of its own.
  void SetAccessibleName(const AnsiString& name);
  // FontChanged now, or at Loaded while a description is being read.
  void ApplyFont();
  // The control, its stale bounds settled.
  const TControl& Settled() const;
  // Gives the widget the control's font.
  void ShowFont();
  // Gives the widget the font's colour for its text, resolved in the current theme.
  void ShowFontColour();
  // The backend's side of each setter: the window takes the value the control now holds.
  void ApplyParent();
  void ApplyVisible();
  void ApplyEnabled();
  void ApplyHint(const AnsiString& previous);
  void ApplyCursor();
  // Frees the control's window while the control is still whole.
  void FreeWindow();

  // The backend's part, which each backend makes and frees: the window that shows the
  // control, and what routes its events.
  struct TPrivateDeleter {
    void operator()(TControlPrivate* part) const;
  };
  std::unique_ptr<TControlPrivate, TPrivateDeleter> d;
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
  bool FFontPending = false;  // the font changed while loading
  bool FBoundsStale = false;
  AnsiString FHint;
  bool FShowHint = false;
  TCursor FCursor = crDefault;
  TNotifyEvent FOnClick;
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
  HWND Handle() const;
  virtual void SetFocus();

  // Whether the control does something of its own with a key pressed in it (a text box
  // types a letter, and copies with Ctrl+C): its form's key preview then leaves it alone.
  virtual bool UsesKeyItself(unsigned short /*key*/, TShiftState /*shift*/) const { return false; }

  // Places the aligned children: top ones stacked from the top, the client one in the rest.
  virtual void AlignControls();
  // Adds every focusable control of this one and its children to `order`, in tab order.
  void CollectTabOrder(std::vector<TWinControl*>& order);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  void Loaded() override;

 protected:
  void FontChanged() override;
  // The control, then its children, then the layout of the aligned ones.
  void ChangeScale(int to, int from) override;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TWinControl>& PublishedProperties();
  // The backend's side of SetTabStop.
  void ApplyTabStop();

  friend class TControl;
  std::vector<TControl*> FControls;
  mutable std::unique_ptr<TWindowHandle> FHandle;
  int FTabOrder = -1;
  bool FTabStop = false;
};
