#pragma once
// The Win32 backend's side of a control: the window that shows it, made once its parent has
// one, and what the window's notifications do.

#include <memory>
#include <string>

#include "platform/win32/WindowsApi.h"
// After windows.h: the common controls and their window subclassing.
#include <commctrl.h>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

// Registers a window class of the program's own (arrow cursor, the background a system
// colour's brush) the first time it is asked for; false when the system refuses it.
bool RegisterOwnWindowClass(const char* className, WNDPROC proc, UINT style, int background);

// A control's window: made once its parent has one, and answering what the window tells of.
// A kind of control whose window does more than the system's derives from this and overrides
// the handlers below.
class TControlPrivate {
 public:
  explicit TControlPrivate(TControl& control) : FControl(control) {}
  virtual ~TControlPrivate();
  TControlPrivate(const TControlPrivate&) = delete;
  TControlPrivate& operator=(const TControlPrivate&) = delete;

  // ---- What a kind of window does ----

  // A message to the control's own window, before the window has it; true when taken.
  virtual bool Message(UINT, WPARAM, LPARAM) { return false; }
  // A notification of the window (WM_COMMAND's code: BN_CLICKED, EN_CHANGE...), and the id
  // of the item it names (a tool bar's button).
  virtual void Notified(int /*code*/, int /*item*/) {}
  // The window has just been made.
  virtual void Created() {}
  // The control was enabled or disabled.
  virtual void StateChanged() {}
  // What the window's height holds beyond the control's (a combo box's dropped list).
  virtual int ExtraHeight() const { return 0; }
  // A window of our own that draws its text in the control's font, needing no WM_SETFONT.
  virtual bool DrawsItself() const { return false; }
  // A window of the system's Unicode messages (its typed characters arrive as UTF-16).
  virtual bool UnicodeWindow() const { return false; }
  // Whether the tool tip asks the window what to show (HintOfItsOwn) rather than showing
  // the control's hint when ShowHint is on; and what to show now.
  virtual bool HasHintOfItsOwn() const { return false; }
  virtual AnsiString HintOfItsOwn() { return {}; }

  // ---- The window ----

  // Makes `part` the private part of `control`, which has no window yet: for a kind of
  // control whose window does more than the system's.
  static void Install(TControl& control, std::unique_ptr<TControlPrivate> part);
  // The window class and styles of the child window that shows `control`; the window is
  // made when the control's parent has a window.
  static void DefineWindow(TControl& control, const char* className, DWORD style,
                           DWORD exStyle = 0);
  // The same, for a kind of window of its own (see Install).
  static void DefineWindow(TControl& control, std::unique_ptr<TControlPrivate> part,
                           const char* className, DWORD style, DWORD exStyle = 0);
  // A window made by the control itself (a form's).
  static void AdoptWindow(TControl& control, HWND window);
  static HWND WindowOf(const TControl& control) { return control.d->FWindow; }
  static TControlPrivate& Of(const TControl& control) { return *control.d; }
  // The control that a window of ours shows, or none.
  static TControl* ControlOf(HWND window);
  // The window's text: kept until the window exists.
  static void SetText(TControl& control, const AnsiString& text);
  static AnsiString Text(const TControl& control);
  // Sends the notification of a child window (WM_COMMAND's code) to its control; true when
  // `child` is one of ours.
  static bool Command(HWND child, int code, int id = 0);
  // Answers what a window's child asks of its parent: its notifications (WM_COMMAND) go to
  // its control, and its colours (WM_CTLCOLOR*) are its control's. True when answered.
  static bool AnswerChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // A brush of the control's colour, kept with the control.
  static HBRUSH BrushOf(TControl& control);
  // Registers the control's window with its form's tool tip when it has a hint to show (see
  // HasHintOfItsOwn), and takes it off otherwise.
  static void ShowHintTool(TControl& control);
  // Makes the controls inside `container` that want a hint tools of `form`'s tool tip `tip`.
  static void AddHintTools(TWinControl& container, HWND form, HWND tip);
  // Whether a control inside `container` wants a hint.
  static bool WantsHints(const TWinControl& container);
  // Makes the form's tool tip, if a control wants one, once the form's first paint is done:
  // its window's timer `ToolTipTimer` calls ToolTipOf.
  static void MakeToolTipAfterPaint(TForm& form);
  static constexpr UINT_PTR ToolTipTimer = 1;
  // Tells the tool tip that what the control's hint is about changed to `place` (the grid's
  // cell under the mouse): a tip shown for the last place goes, to be asked for again.
  static void HintPlaceChanged(TControl& control, long long place);
  // Makes the window of a control without children anew, for a style that a window takes
  // only when it is made; its text is kept.
  static void Remake(TControl& control);
  // Makes the window of `control` and of its children, where their parents have one.
  static void Realize(TControl& control);
  // Whether the windows of the form that `control` is on wait: the form is reading its
  // description, or has not been shown since (ShowWaitingControls).
  static bool FormWaiting(const TControl& control);
  // Makes the windows of a form's controls that wait, if they do.
  static void ShowWaitingControls(TForm& form);
  // The window of `control`, made now if it waits for its form.
  static HWND WindowNeeded(const TControl& control);
  // Gives the system's description of the control's window the control's accessible name,
  // and a tool bar's the names of its buttons (Accessibility.h).
  static void ShowAccessibleNames(TControl& control);
  static void RaiseClick(TControl& control) { control.Click(); }

  TControl& FControl;
  HWND FWindow = nullptr;
  // A form's: its controls' windows wait for the form to be shown, or for one of them to be
  // asked for (WindowNeeded).
  bool FControlsWaiting = false;
  // The window's procedure before ours (ChildProc), which messages are passed on to.
  WNDPROC FSystemProc = nullptr;
  std::string FClassName;
  DWORD FStyle = 0;
  DWORD FExStyle = 0;
  AnsiString FText;
  HFONT FFont = nullptr;
  HBRUSH FBrush = nullptr;
  COLORREF FBrushColour = 0;
  // Whether the control shows a hint, and the form's tool tip once it has the control as a
  // tool, which its mouse messages are relayed to.
  bool FHintWanted = false;
  HWND FHintTip = nullptr;
  std::string FHintShown;  // the text handed to the tool tip, kept while it shows
  long long FHintPlace = -1;
  // Whether the pointer is over the window, as the control was last told.
  bool FMouseInside = false;
  // The name that assistive technologies read for the control (TControl::SetAccessibleName),
  // and how many child ids of its window are annotated too (a tool bar's buttons).
  AnsiString FAccessibleName;
  LONG FAnnotatedChildren = 0;
};

// A window whose notification `clickCode` is the control's click (a button's BN_CLICKED).
class TClickingWindow : public TControlPrivate {
 public:
  TClickingWindow(TControl& control, int clickCode)
      : TControlPrivate(control), FClickCode(clickCode) {}
  void Notified(int code, int) override {
    if (code == FClickCode) RaiseClick(FControl);
  }

 private:
  const int FClickCode;
};

// The tool tip window of a top-level window of ours, made when first asked for; the window
// keeps it under this property.
HWND ToolTipOf(HWND form);
inline constexpr char ToolTipProperty[] = "GlyphaneToolTip";

// The modifier keys held now, as the keyboard's state says.
TShiftState HeldShiftState();

// Sends a message taken from the queue where it goes, as the message loops do: the keys that
// forms take first (Tab, Enter, Escape) to the form, the others translated to their windows.
// The loops take and send messages as Unicode ones: taken as ANSI, a typed character that the
// code page lacks would reach a Unicode window as a '?' or a look-alike letter.
void Dispatch(const MSG& message);
// Dispatches every message waiting in the thread's queue, as the loops would.
void DispatchWaitingMessages();

class TToolBar;
class TToolButton;
// The bar's button of a command id, or none; and the command id that names a button in its
// bar's notifications.
TToolButton* ButtonOfCommand(TToolBar& bar, int id);
int CommandOf(const TToolButton& button);
