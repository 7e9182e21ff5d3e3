// The Win32 backend of forms and of the application: a top-level window per form, of a
// window class registered once, sized by its client area; the message loop; modal forms
// with a loop of their own that disables the owner's window; errors shown in a message box.
//
// Not yet built: the form's icon (SetIconResource keeps nothing), keyboard navigation
// between the controls (Tab, and Enter and Escape for the default and cancel buttons),
// poDesigned's position, and reading the desktop's font for the default font name.

#include "toolkit/Forms.h"

#include <algorithm>

#include "toolkit/win32/ControlPrivate.h"

namespace {

TApplication TheApplication;

}  // namespace

TApplication* Application = &TheApplication;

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

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = dynamic_cast<TForm*>(TControlPrivate::ControlOf(window));
    if (form != nullptr) {
      switch (message) {
        case WM_CLOSE:
          ShowWindow(window, SW_HIDE);
          Application->HandleErrors([form] { form->WindowClosed(); });
          return 0;
        case WM_SIZE:
          if (wParam != SIZE_MINIMIZED && IsWindowVisible(window)) {
            Application->HandleErrors(
                [form, lParam] { form->WindowResized(LOWORD(lParam), HIWORD(lParam)); });
          }
          return 0;
        case WM_COMMAND:
          if (lParam != 0 &&
              TControlPrivate::Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam))) {
            return 0;
          }
          break;
        default:
          break;
      }
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

// ---- TForm ----

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  TFormWindow::Register();
  HWND window = CreateWindowExA(TFormWindow::ExStyleOf(FBorderStyle), TFormWindow::ClassName, "",
                                TFormWindow::StyleOf(FBorderStyle), CW_USEDEFAULT, CW_USEDEFAULT, 0,
                                0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  TControlPrivate::AdoptWindow(*this, window);
  SetVisible(false);
  SetColor(clBtnFace);
}

TForm::~TForm() {
  // The components go while the window that holds theirs still exists.
  DestroyComponents();
}

void TForm::AfterConstruction() {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  if (FActiveControl == nullptr && !order.empty()) FActiveControl = order.front();
  if (FOnCreate) FOnCreate(this);
}

void TForm::SetCaption(const AnsiString& caption) {
  FCaption = caption;
  SetWindowTextA(Handle(), caption.c_str());
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  FBorderStyle = style;
  HWND window = Handle();
  const LONG_PTR visible = GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrA(window, GWL_STYLE,
                    static_cast<LONG_PTR>(TFormWindow::StyleOf(style)) | visible);
  SetWindowLongPtrA(window, GWL_EXSTYLE, TFormWindow::ExStyleOf(style));
  SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetIconResource(const AnsiString&) {}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  // The control's size is the client area's; the window is that grown by its frame.
  HWND window = Handle();
  RECT outer{0, 0, std::max(0, width), std::max(0, height)};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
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
  HWND focus = GetFocus();
  for (TControl* control = focus != nullptr ? TControlPrivate::ControlOf(focus) : nullptr;
       control != nullptr; control = control->Parent()) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control);
        windowed != nullptr && windowed != this) {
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
  ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
  // The first show lays the children out by the window's size, as a resize would.
  if (first) WindowResized(Width(), Height());
}

void TForm::Close() { SendMessageA(Handle(), WM_CLOSE, 0, 0); }

int TForm::ShowModal() {
  FModalResult = mrNone;
  FInModalLoop = true;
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
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  FInModalLoop = false;
  // The owner is enabled before this window goes, so that it takes the activation back.
  if (ownerWindow != nullptr) EnableWindow(ownerWindow, TRUE);
  Hide();
  return FModalResult;
}

// ---- TApplication ----

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // A form still here is met at the process's end; the system takes its windows back.
  AbandonComponents();
}

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
}

void TApplication::SetTitle(const AnsiString& title) { FTitle = title; }

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  FMainForm->Show();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  FMainForm = nullptr;
  DestroyComponents();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::ShowException(const Exception& error) {
  HWND owner = FMainForm != nullptr ? FMainForm->Handle() : nullptr;
  MessageBoxA(owner, ExceptionText(error.Message()).c_str(), FTitle.c_str(), MB_OK | MB_ICONERROR);
}
