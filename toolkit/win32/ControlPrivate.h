#pragma once
// The Win32 backend's side of a control: the window that shows it, made once its parent has
// one, and what the window's notifications do.

#include <functional>
#include <string>

#include "platform/win32/WindowsApi.h"
// After windows.h: the common controls and their window subclassing.
#include <commctrl.h>

#include "toolkit/Controls.h"

// Registers a window class of the program's own (arrow cursor, the background a system
// colour's brush) the first time it is asked for; false when the system refuses it.
bool RegisterOwnWindowClass(const char* className, WNDPROC proc, UINT style, int background);

class TControlPrivate {
 public:
  explicit TControlPrivate(TControl& control) : FControl(control) {}
  ~TControlPrivate();
  TControlPrivate(const TControlPrivate&) = delete;
  TControlPrivate& operator=(const TControlPrivate&) = delete;

  // The window class and styles of the child window that shows `control`; the window is
  // made when the control's parent has a window.
  static void DefineWindow(TControl& control, const char* className, DWORD style,
                           DWORD exStyle = 0);
  // A window made by the control itself (a form's).
  static void AdoptWindow(TControl& control, HWND window);
  static HWND WindowOf(const TControl& control) { return control.d->FWindow; }
  static TControlPrivate& Of(TControl& control) { return *control.d; }
  // The control that a window of ours shows, or none.
  static TControl* ControlOf(HWND window);
  // The window's text: kept until the window exists.
  static void SetText(TControl& control, const AnsiString& text);
  static AnsiString Text(const TControl& control);
  // Sends the notification of a child window (WM_COMMAND's code) to its control; true when
  // `child` is one of ours.
  static bool Command(HWND child, int code);
  // Makes the window of `control` and of its children, where their parents have one.
  static void Realize(TControl& control);
  static void RaiseClick(TControl& control) { control.Click(); }

  TControl& FControl;
  HWND FWindow = nullptr;
  std::string FClassName;
  DWORD FStyle = 0;
  DWORD FExStyle = 0;
  AnsiString FText;
  HFONT FFont = nullptr;
  // What the window's WM_COMMAND notifications (BN_CLICKED, EN_CHANGE...) do.
  std::function<void(int code)> FOnCommand;
  // What follows the making of the window (a combo box takes the items it holds so far).
  std::function<void()> FOnCreated;
};

// Sends a message taken from the queue where it goes, as the message loops do: the keys that
// forms take first (Tab, Enter, Escape) to the form, the others translated to their windows.
void Dispatch(const MSG& message);
// Dispatches the messages waiting in the thread's queue, and returns.
void DispatchWaitingMessages();

// A GDI font of the font's face, height, styles, character set and pitch; the caller deletes it.
HFONT CreateFontOf(TFont& font);

// A paint in progress on a control's window, which its canvas draws on.
struct TCanvasPainter {
  HDC dc;
};
