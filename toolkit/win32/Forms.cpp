// The Win32 backend of forms and of the application: a top-level window per form, of a
// window class registered once, sized by its client area; the message loop; modal forms
// with a loop of their own that disables the owner's window; errors shown in a message box.
//
// The keys that a dialog takes are taken in every form, by the message loops: Tab and
// Shift+Tab go round the controls in their tab order, Enter presses the default button and
// Escape the cancel button.
//
// Not yet built: poDesigned's position, and reading the desktop's font for the default font
// name.

#include "toolkit/Forms.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/Dib.h"
#include "toolkit/Backend.h"
#include "toolkit/FormKeys.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/Painting.h"

class TFormWindow {
 public:
  static constexpr char ClassName[] = "TGlyphaneForm";

  static void Register() {
    static const bool registered = RegisterOwnWindowClass(ClassName, Proc, 0, COLOR_BTNFACE);
    (void)registered;
  }

  static DWORD StyleOf(TFormBorderStyle style) {
    switch (style) {
      case bsNone:
        return WS_POPUP;
      case bsSingle:
        return WS_OVERLAPPEDWINDOW & ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
      case bsDialog:
        return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
      case bsSizeable:
        break;
    }
    return WS_OVERLAPPEDWINDOW;
  }

  static DWORD ExStyleOf(TFormBorderStyle style) {
    return style == bsDialog ? WS_EX_DLGMODALFRAME : 0;
  }

  // A key pressed in a form's window, which the form's key preview sees before the window
  // that has the focus; true when it took the key.
  static bool PreviewKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    TForm* form = FormOf(message);
    if (form == nullptr) return false;
    // A letter's or digit's virtual key is its code, as are F1 to F12's (see FunctionKey).
    bool taken = false;
    Application->HandleErrors([&] {
      taken = form->PreviewKey(static_cast<unsigned short>(message.wParam), HeldShiftState());
    });
    return taken;
  }

  // Handles `message` when it is a key that the form takes before its controls: true then.
  static bool TakeKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) {
      return false;
    }
    TForm* form = FormOf(message);
    if (form == nullptr) return false;
    switch (message.wParam) {
      case VK_TAB:
        return MoveFocus(*form, GetKeyState(VK_SHIFT) < 0);
      case VK_RETURN:
      case VK_ESCAPE: {
        if (GetKeyState(VK_SHIFT) < 0 || ListDropped(message.hwnd)) return false;
        TButton* button =
            ButtonFor(*form, message.wParam == VK_RETURN ? &TButton::Default : &TButton::Cancel);
        // As a dialog does: the button's click notification, as if it had been clicked.
        return button != nullptr && TControlPrivate::Command(button->Handle(), BN_CLICKED);
      }
      default:
        return false;
    }
  }

 private:
  // The form of ours whose window the message is for, or none.
  static TForm* FormOf(const MSG& message) {
    return dynamic_cast<TForm*>(TControlPrivate::ControlOf(GetAncestor(message.hwnd, GA_ROOT)));
  }

  // Gives the focus to the next control in the form's tab order, or the one before; a text
  // box reached so has its text selected, as in a dialog.
  static bool MoveFocus(TForm& form, bool backwards) {
    std::vector<TWinControl*> order;
    form.CollectTabOrder(order);
    std::erase_if(order, [](TWinControl* control) {
      return !control->Enabled() || control->Handle() == nullptr;
    });
    if (order.empty()) return false;
    const auto current = std::find(order.begin(), order.end(), form.ActiveControl());
    const size_t count = order.size();
    size_t next = 0;
    if (current == order.end()) {
      next = backwards ? count - 1 : 0;
    } else {
      const auto index = static_cast<size_t>(current - order.begin());
      next = backwards ? (index + count - 1) % count : (index + 1) % count;
    }
    HWND window = order[next]->Handle();
    ::SetFocus(window);
    if ((SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
      SendMessageA(window, EM_SETSEL, 0, -1);
    } else if (ComboBoxOf(window) == window) {
      SendMessageA(window, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    }
    return true;
  }

  // The combo box that `window` is or is part of (its text box), or none.
  static HWND ComboBoxOf(HWND window) {
    for (int depth = 0; window != nullptr && depth < 2; ++depth, window = GetParent(window)) {
      char name[16] = {};
      GetClassNameA(window, name, sizeof name);
      if (lstrcmpiA(name, "ComboBox") == 0) return window;
    }
    return nullptr;
  }

  // Whether `window` is a combo box, or in one, whose list is open: Enter and Escape close it.
  static bool ListDropped(HWND window) {
    HWND box = ComboBoxOf(window);
    return box != nullptr && SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = dynamic_cast<TForm*>(TControlPrivate::ControlOf(window));
    if (form != nullptr) {
      switch (message) {
        case WM_CLOSE:
          // A modal form is hidden by its loop, once its owner is enabled again: hidden
          // while the owner is still disabled, the activation would have nowhere to go.
          if (!form->InModalLoop()) ShowWindow(window, SW_HIDE);
          Application->HandleErrors([form] { form->WindowClosed(); });
          return 0;
        case WM_SIZE:
          if (wParam != SIZE_MINIMIZED && IsWindowVisible(window)) {
            Application->HandleErrors(
                [form, lParam] { form->WindowResized(LOWORD(lParam), HIWORD(lParam)); });
          }
          return 0;
        // Moved to a monitor of another resolution (or the monitor's changed): the form is
        // laid out anew and takes the place that the system suggests for it.
        case WM_DPICHANGED: {
          const auto* suggested = reinterpret_cast<const RECT*>(lParam);
          Application->HandleErrors(
              [form, wParam] { form->WindowPixelsPerInchChanged(HIWORD(wParam)); });
          if (suggested != nullptr) {
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
          }
          return 0;
        }
        case WM_TIMER:
          if (wParam == TControlPrivate::ToolTipTimer) {
            KillTimer(window, wParam);
            ToolTipOf(window);
            return 0;
          }
          break;
        case WM_NCDESTROY:
          RemovePropA(window, ToolTipProperty);
          for (const WPARAM kind : {WPARAM{ICON_SMALL}, WPARAM{ICON_BIG}}) {
            if (auto* icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, kind, 0))) {
              DestroyIcon(icon);
            }
          }
          break;
        // The focus comes back to the control that had it when the form was left.
        case WM_ACTIVATE:
          if (LOWORD(wParam) == WA_INACTIVE) form->WindowDeactivated();
          break;
        case WM_SETFOCUS:
          if (TWinControl* control = form->ActiveControl();
              control != nullptr && control->Handle() != nullptr) {
            ::SetFocus(control->Handle());
            return 0;
          }
          break;
        default: {
          LRESULT result = 0;
          if (TControlPrivate::AnswerChild(message, wParam, lParam, result)) return result;
          break;
        }
      }
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

void Dispatch(const MSG& message) {
  if (TFormWindow::PreviewKey(message) || TFormWindow::TakeKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void DispatchWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
}

// ---- TForm ----

void TForm::MakeWindow() {
  TFormWindow::Register();
  HWND window = CreateWindowExA(TFormWindow::ExStyleOf(FBorderStyle), TFormWindow::ClassName, "",
                                TFormWindow::StyleOf(FBorderStyle), CW_USEDEFAULT, CW_USEDEFAULT, 0,
                                0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  TControlPrivate::AdoptWindow(*this, window);
}

namespace {

// A function of user32 that only later systems have (GetDpiForWindow and
// AdjustWindowRectExForDpi came with Windows 10 1607), found at run time so that the program
// still starts on older ones, where the screen's resolution is the system's; or none.
template <class TFunction>
TFunction LaterUserFunction(const char* name) {
  return reinterpret_cast<TFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

}  // namespace

// The windows of a form that is not shown wait until it shows, or one is asked for: a form
// made at start and shown later (the about box) costs its windows only then.
void TForm::ShowLoadedControls() {
  TControlPrivate::Of(*this).FControlsWaiting = true;
  if (Visible()) TControlPrivate::ShowWaitingControls(*this);
}

int TForm::WindowPixelsPerInch() const {
  using TGetDpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiForWindow = LaterUserFunction<TGetDpiForWindow>("GetDpiForWindow");
  if (dpiForWindow != nullptr) {
    if (const UINT dpi = dpiForWindow(Handle()); dpi != 0) return static_cast<int>(dpi);
  }
  return ScreenPixelsPerInch();
}

// Tab is the message loops' (TFormWindow::TakeKey), which read the order when it is pressed.
void TForm::ShowTabOrder(const std::vector<TWinControl*>&) {}

void TForm::ShowCaption() { SetWindowTextA(Handle(), FCaption.c_str()); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  FBorderStyle = style;
  HWND window = Handle();
  const LONG_PTR visible = GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrA(window, GWL_STYLE,
                    static_cast<LONG_PTR>(TFormWindow::StyleOf(style)) | visible);
  SetWindowLongPtrA(window, GWL_EXSTYLE, TFormWindow::ExStyleOf(style));
  SetBounds(Left(), Top(), Width(), Height());
}

void TForm::ShowIcon() {
  const std::string bytes = ProgramResource(FIconResource).value_or("");
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            bytes.size());
  // The sizes that title bars and task bars draw at the form's resolution, from the file's
  // nearest picture where it has none of that size; the icons go with the window.
  for (const auto& [designed, kind] : {std::pair{16, ICON_SMALL}, std::pair{32, ICON_BIG}}) {
    const int size = ScaledLength(designed, PixelsPerInch(), DesignPixelsPerInch);
    DibPicture picture = ReadIconFile(data, size);
    if (picture.width != size || picture.height != size) {
      picture = ScaledPicture(picture, size, size);
    }
    HICON icon = IconOfPicture(picture);
    auto* old = reinterpret_cast<HICON>(SendMessageA(
        Handle(), WM_SETICON, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(icon)));
    if (old != nullptr) DestroyIcon(old);
  }
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  // The control's size is the client area's; the window is that grown by its frame.
  HWND window = Handle();
  RECT outer{0, 0, std::max(0, width), std::max(0, height)};
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
  // The frame as the window's monitor draws it, where the system can say.
  using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = LaterUserFunction<TAdjustForDpi>("AdjustWindowRectExForDpi");
  if (adjustForDpi == nullptr ||
      !adjustForDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(WindowPixelsPerInch()))) {
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  }
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TForm::CentreFrame() {
  HWND window = Handle();
  RECT area{};
  RECT outer{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0) || !GetWindowRect(window, &outer)) {
    return;
  }
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows frames a window as it makes it: the frame is known before the first show.
void TForm::WindowMayBeFramed() { FFramePending = false; }

TWinControl* TForm::ActiveControl() const {
  // The focus may be on a window inside a control's (a combo box's text box).
  for (HWND window = GetFocus(); window != nullptr && window != Handle();
       window = GetParent(window)) {
    if (auto* windowed = dynamic_cast<TWinControl*>(TControlPrivate::ControlOf(window))) {
      return windowed;
    }
  }
  return FActiveControl;
}

void TForm::SetVisible(bool visible) {
  const bool first = visible && !FPlaced;
  TWinControl::SetVisible(visible);
  if (visible) PlaceOnFirstShow();
  WindowMayBeFramed();
  if (visible) TControlPrivate::ShowWaitingControls(*this);
  ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
  // The first show lays the children out by the window's size, as a resize would.
  if (first) WindowResized(Width(), Height());
  if (visible) TControlPrivate::MakeToolTipAfterPaint(*this);
}

void TForm::Close() { SendMessageA(Handle(), WM_CLOSE, 0, 0); }

void TForm::RunModalLoop() {
  TForm* owner = dynamic_cast<TForm*>(Owner());
  if (owner == nullptr && Application->MainForm() != this) owner = Application->MainForm();
  HWND ownerWindow = owner != nullptr ? owner->Handle() : nullptr;
  if (ownerWindow != nullptr) {
    SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));
    EnableWindow(ownerWindow, FALSE);
  }
  Show();
  MSG message;
  while (FModalResult == mrNone && IsWindowVisible(Handle())) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    Dispatch(message);
  }
  // The owner is enabled before this window goes, so that it takes the activation back.
  if (ownerWindow != nullptr) EnableWindow(ownerWindow, TRUE);
}

// ---- TApplication ----

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
}

void TApplication::SetTitle(const AnsiString& title) { FTitle = title; }

// Windows groups a program's windows by its executable, which the installer's shortcuts
// name; no id of the program's own is needed.
void TApplication::SetDesktopId(const AnsiString&) {}

AnsiString TApplication::WindowingOptionsHelp() { return {}; }

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  FMainForm->Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  FMainForm = nullptr;
  DestroyComponents();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::ShowException(const Exception& error) {
  HWND owner = FMainForm != nullptr ? FMainForm->Handle() : nullptr;
  MessageBoxA(owner, ExceptionText(error.Message()).c_str(), FTitle.c_str(), MB_OK | MB_ICONERROR);
}
