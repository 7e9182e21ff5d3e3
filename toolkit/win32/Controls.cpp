// The Win32 backend of controls: a child window per control, of the class that its kind
// names, placed, shown, enabled and given the control's font, colour and font colour (a
// transparent label its parent's colour) and its cursor; its hint is shown by its form's tool
// tip, and it hears the pointer enter and leave its window. Its accessible name is given to
// the system's description of its window (Accessibility.h); a window of ours that describes
// itself (the grid's) answers with the name itself.

#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/ComCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Labels.h"
#include "toolkit/win32/Accessibility.h"
#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/Painting.h"

namespace {

// The system cursor of a cursor of ours other than crDefault.
const char* CursorName(TCursor cursor) {
  switch (cursor) {
    case crHandPoint:
      return IDC_HAND;
    case crIBeam:
      return IDC_IBEAM;
    case crArrow:
    case crDefault:
      break;
  }
  // Serves crArrow and any value without a case of its own; ChildProc leaves crDefault to the
  // window's class and does not ask for it here.
  return IDC_ARROW;
}

// Passes a message on to the procedure that the window had before ChildProc: the one kept
// with its control, or its class's once the control has let the window go.
LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool unicode = IsWindowUnicode(window) != 0;
  WNDPROC previous = nullptr;
  if (TControl* control = TControlPrivate::ControlOf(window)) {
    previous = TControlPrivate::Of(*control).FSystemProc;
  }
  if (previous == nullptr) {
    previous = reinterpret_cast<WNDPROC>(unicode ? GetClassLongPtrW(window, GCLP_WNDPROC)
                                                 : GetClassLongPtrA(window, GCLP_WNDPROC));
  }
  return unicode ? CallWindowProcW(previous, window, message, wParam, lParam)
                 : CallWindowProcA(previous, window, message, wParam, lParam);
}

bool HasNonClientArea(HWND window) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
  return (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL)) != 0 ||
         (exStyle &
          (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME)) != 0;
}

// Child windows of ours pass their children's notifications to the controls. It replaces the
// window's procedure itself: the common controls' subclassing looks the window's chain up in
// a window property at every message, which the system answers from its server.
LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (TControl* control = TControlPrivate::ControlOf(window)) {
    TControlPrivate& d = TControlPrivate::Of(*control);
    if (d.FHintTip != nullptr && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
      MSG relayed{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
      const DWORD at = GetMessagePos();
      relayed.pt = {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
      SendMessageA(d.FHintTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    bool taken = false;
    Application->HandleErrors([&] { taken = d.Message(message, wParam, lParam); });
    if (taken) return 0;
    // The pointer's entry and leave: the window asks to be told when it leaves.
    if (message == WM_MOUSEMOVE && !d.FMouseInside) {
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
      d.FMouseInside = TrackMouseEvent(&track) != 0;
      Application->HandleErrors([control] { control->CMMouseEnter(); });
    } else if (message == WM_MOUSELEAVE && d.FMouseInside) {
      d.FMouseInside = false;
      Application->HandleErrors([control] { control->CMMouseLeave(); });
    }
    // A window without a frame or scroll bars has nothing outside its client area to paint;
    // the system's own answer costs a context and its server's requests all the same.
    if (message == WM_NCPAINT && !HasNonClientArea(window)) return 0;
    // The control's own cursor over its client area.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT && control->Cursor() != crDefault) {
      SetCursor(LoadCursorA(nullptr, CursorName(control->Cursor())));
      return TRUE;
    }
  }
  LRESULT result = 0;
  if (TControlPrivate::AnswerChild(message, wParam, lParam, result)) return result;
  return PassOn(window, message, wParam, lParam);
}

// The control whose window `child` is, or is inside (a combo box's text box).
TControl* OwnerControlOf(HWND child) {
  // Two steps are enough: for a combo box's text box, depth 0 finds no control and depth 1 finds
  // the combo box. Going further up could give an unknown window the colours of a distant
  // ancestor.
  for (int depth = 0; child != nullptr && depth < 2; ++depth, child = GetParent(child)) {
    if (TControl* control = TControlPrivate::ControlOf(child)) return control;
  }
  return nullptr;
}

}  // namespace

// ---- TControlPrivate ----

TControlPrivate::~TControlPrivate() {
  if (FWindow != nullptr) {
    if (!FAccessibleName.empty() || FAnnotatedChildren > 0)
      ClearAccessibleAnnotations(FWindow, FAnnotatedChildren);
    SetWindowLongPtrA(FWindow, GWLP_USERDATA, 0);
    DestroyWindow(FWindow);
  }
  if (FFont != nullptr) DeleteObject(FFont);
  if (FBrush != nullptr) DeleteObject(FBrush);
}

// The brush is made again only when the resolved colour differs from the last one. It stays the
// control's property: callers must not delete it, and an earlier handle is invalid after a change
// of colour.
HBRUSH TControlPrivate::BrushOf(TControl& control) {
  TControlPrivate& d = *control.d;
  const auto colour = static_cast<COLORREF>(ColorToRGB(control.Color()));
  if (d.FBrush == nullptr || d.FBrushColour != colour) {
    if (d.FBrush != nullptr) DeleteObject(d.FBrush);
    d.FBrush = CreateSolidBrush(colour);
    d.FBrushColour = colour;
  }
  return d.FBrush;
}

bool TControlPrivate::AnswerChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      return lParam != 0 && Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam), LOWORD(wParam));
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // A tool bar asks for the hint of its button.
      if (header->code == TBN_GETINFOTIPA) {
        auto* tip = reinterpret_cast<NMTBGETINFOTIPA*>(lParam);
        auto* bar = dynamic_cast<TToolBar*>(ControlOf(header->hwndFrom));
        TToolButton* button = bar != nullptr ? ButtonOfCommand(*bar, tip->iItem) : nullptr;
        if (button == nullptr || tip->pszText == nullptr || tip->cchTextMax <= 0) return false;
        const AnsiString hint = button->ShowHint() ? button->Hint() : AnsiString();
        const size_t length = std::min(hint.size(), static_cast<size_t>(tip->cchTextMax - 1));
        hint.copy(tip->pszText, length);
        tip->pszText[length] = '\0';
        result = 0;
        return true;
      }
      auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
      if (info->hdr.code != TTN_GETDISPINFOA || (info->uFlags & TTF_IDISHWND) == 0) return false;
      TControl* control = ControlOf(reinterpret_cast<HWND>(info->hdr.idFrom));
      if (control == nullptr) return false;
      TControlPrivate& d = *control->d;
      d.FHintShown.clear();
      Application->HandleErrors([&] {
        d.FHintShown = d.HasHintOfItsOwn() ? d.HintOfItsOwn()
                                           : (control->ShowHint() ? control->Hint() : AnsiString());
      });
      // The tool tip shows nothing for an empty text.
      info->lpszText = d.FHintShown.data();
      result = 0;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      TControl* control = OwnerControlOf(reinterpret_cast<HWND>(lParam));
      if (control == nullptr) return false;
      auto* dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(control->Font()->Color())));
      auto* label = dynamic_cast<TLabel*>(control);
      TControl& filling = label != nullptr && label->Transparent() && control->Parent() != nullptr
                              ? *control->Parent()
                              : *control;
      SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(filling.Color())));
      result = reinterpret_cast<LRESULT>(BrushOf(filling));
      return true;
    }
    default:
      return false;
  }
}

void TControlPrivate::Install(TControl& control, std::unique_ptr<TControlPrivate> part) {
  control.d.reset(part.release());
}

void TControlPrivate::DefineWindow(TControl& control, std::unique_ptr<TControlPrivate> part,
                                   const char* className, DWORD style, DWORD exStyle) {
  Install(control, std::move(part));
  DefineWindow(control, className, style, exStyle);
}

void TControlPrivate::DefineWindow(TControl& control, const char* className, DWORD style,
                                   DWORD exStyle) {
  TControlPrivate& d = *control.d;
  d.FClassName = className;
  d.FStyle = style;
  d.FExStyle = exStyle;
  // Does nothing yet for a control without a parent, as in a constructor; the class and styles are
  // remembered, and SetParent calls Realize again.
  Realize(control);
}

void TControlPrivate::AdoptWindow(TControl& control, HWND window) {
  // Both directions of the link are set here: FWindow leads to the window and its user data back
  // to the control for ControlOf. ChildProc is installed by Realize alone, so an adopted window
  // keeps its own procedure.
  control.d->FWindow = window;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
}

TControl* TControlPrivate::ControlOf(HWND window) {
  return reinterpret_cast<TControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void TControlPrivate::SetText(TControl& control, const AnsiString& text) {
  // Kept even when the window exists, but Text then asks the window, whose text the user may have
  // edited since.
  control.d->FText = text;
  if (control.d->FWindow != nullptr) SetWindowTextA(control.d->FWindow, text.c_str());
}

AnsiString TControlPrivate::Text(const TControl& control) {
  HWND window = control.d->FWindow;
  if (window == nullptr) return control.d->FText;
  const int length = GetWindowTextLengthA(window);
  // One character more for the terminator: "Name" gives length 4, a buffer of 5 and a read of 4.
  // The length may be an overestimate, so the string is cut to what was really read.
  std::string text(static_cast<size_t>(std::max(0, length)) + 1, '\0');
  const int read = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(0, read)));
  return text;
}

bool TControlPrivate::Command(HWND child, int code, int id) {
  TControl* control = ControlOf(child);
  if (control == nullptr) return false;
  TControlPrivate& d = *control->d;
  Application->HandleErrors([&] { d.Notified(code, id); });
  return true;
}

namespace {

// A tool of the form's tool tip: the control's window, its text asked for when shown.
TTTOOLINFOA ToolOf(HWND form, HWND window) {
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  // The tool's mouse messages are relayed by ChildProc: the tool tip's own subclassing looks
  // its chain up in a window property at every message, which the system answers from its
  // server.
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = LPSTR_TEXTCALLBACKA;
  return tool;
}

}  // namespace

HWND ToolTipOf(HWND form) {
  if (auto* tip = static_cast<HWND>(GetPropA(form, ToolTipProperty))) return tip;
  HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, GetModuleHandleA(nullptr),
                             nullptr);
  if (tip == nullptr) return nullptr;
  // Wide enough for a line of a character's name; the hint's "\n" part its lines.
  SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 480);
  SetPropA(form, ToolTipProperty, tip);
  if (auto* top = dynamic_cast<TWinControl*>(TControlPrivate::ControlOf(form)))
    TControlPrivate::AddHintTools(*top, form, tip);
  return tip;
}

namespace {

// Whether `found` holds for a control inside `container`, its children's included, asked
// depth first until it does.
bool AnyControlInside(const TWinControl& container, const std::function<bool(TControl&)>& found) {
  for (int i = 0; i < container.ControlCount(); ++i) {
    TControl& control = *container.Controls(i);
    if (found(control)) return true;
    if (auto* inner = dynamic_cast<const TWinControl*>(&control);
        inner != nullptr && AnyControlInside(*inner, found)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void TControlPrivate::AddHintTools(TWinControl& container, HWND form, HWND tip) {
  AnyControlInside(container, [form, tip](TControl& control) {
    TControlPrivate& d = Of(control);
    if (d.FHintWanted && d.FWindow != nullptr) {
      TTTOOLINFOA tool = ToolOf(form, d.FWindow);
      SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
      d.FHintTip = tip;
    }
    return false;
  });
}

bool TControlPrivate::WantsHints(const TWinControl& container) {
  return AnyControlInside(container, [](TControl& control) { return Of(control).FHintWanted; });
}

// No tip shows before the pointer has rested on a control for the tip's first delay (half the
// double-click time): made within that time, the tip's window does not delay the form's
// first picture.
void TControlPrivate::MakeToolTipAfterPaint(TForm& form) {
  HWND window = form.Handle();
  if (GetPropA(window, ToolTipProperty) == nullptr && WantsHints(form))
    SetTimer(window, ToolTipTimer, std::max<UINT>(USER_TIMER_MINIMUM, GetDoubleClickTime() / 2),
             nullptr);
}

// A form's tool tip is made once the form has first been painted (MakeToolTipAfterPaint),
// with its tools; until then a control only says whether it wants one.
void TControlPrivate::ShowHintTool(TControl& control) {
  TControlPrivate& d = *control.d;
  d.FHintTip = nullptr;
  HWND form = d.FWindow != nullptr ? GetAncestor(d.FWindow, GA_ROOT) : nullptr;
  if (form == nullptr || form == d.FWindow) return;
  d.FHintWanted = d.HasHintOfItsOwn() || (control.ShowHint() && !control.Hint().empty());
  HWND tip = static_cast<HWND>(GetPropA(form, ToolTipProperty));
  if (tip == nullptr) return;
  TTTOOLINFOA tool = ToolOf(form, d.FWindow);
  SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  if (d.FHintWanted) SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  d.FHintTip = d.FHintWanted ? tip : nullptr;
}

void TControlPrivate::HintPlaceChanged(TControl& control, long long place) {
  TControlPrivate& d = *control.d;
  // Mouse moves within one place end here and leave the tip showing. The place starts at -1, so a
  // first report of -1 counts as no change.
  if (place == d.FHintPlace) return;
  d.FHintPlace = place;
  HWND form = d.FWindow != nullptr ? GetAncestor(d.FWindow, GA_ROOT) : nullptr;
  if (auto* tip = form != nullptr ? static_cast<HWND>(GetPropA(form, ToolTipProperty)) : nullptr) {
    SendMessageA(tip, TTM_POP, 0, 0);
  }
}

void TControlPrivate::Remake(TControl& control) {
  TControlPrivate& d = *control.d;
  if (d.FWindow == nullptr) return;
  d.FText = Text(control);
  if (!d.FAccessibleName.empty() || d.FAnnotatedChildren > 0)
    ClearAccessibleAnnotations(d.FWindow, d.FAnnotatedChildren);
  d.FAnnotatedChildren = 0;
  SetWindowLongPtrA(d.FWindow, GWLP_USERDATA, 0);
  DestroyWindow(d.FWindow);
  d.FWindow = nullptr;
  Realize(control);
}

void TControlPrivate::Realize(TControl& control) {
  TControlPrivate& d = *control.d;
  TWinControl* parent = control.Parent();
  HWND parentWindow = parent != nullptr ? parent->d->FWindow : nullptr;
  if (parentWindow == nullptr) return;
  if (d.FWindow == nullptr && !d.FClassName.empty()) {
    const DWORD style = d.FStyle | WS_CHILD | WS_CLIPSIBLINGS |
                        (control.Visible() ? WS_VISIBLE : 0) |
                        (control.Enabled() ? 0 : WS_DISABLED);
    const int height = std::max(0, control.FHeight) + d.ExtraHeight();
    HWND window = nullptr;
    if (d.UnicodeWindow()) {
      // The class names are ASCII; the text is set in the code page once the window exists.
      const std::wstring className(d.FClassName.begin(), d.FClassName.end());
      window = CreateWindowExW(d.FExStyle, className.c_str(), L"", style, control.FLeft,
                               control.FTop, std::max(0, control.FWidth), height, parentWindow,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
      if (window != nullptr) SetWindowTextA(window, d.FText.c_str());
    } else {
      window = CreateWindowExA(d.FExStyle, d.FClassName.c_str(), d.FText.c_str(), style,
                               control.FLeft, control.FTop, std::max(0, control.FWidth), height,
                               parentWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    if (window == nullptr) return;
    // Controls laid later lie over those laid before them, as a form draws them.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    AdoptWindow(control, window);
    const auto childProc = reinterpret_cast<LONG_PTR>(&ChildProc);
    d.FSystemProc = reinterpret_cast<WNDPROC>(
        IsWindowUnicode(window) ? SetWindowLongPtrW(window, GWLP_WNDPROC, childProc)
                                : SetWindowLongPtrA(window, GWLP_WNDPROC, childProc));
    control.ShowFont();
    ShowHintTool(control);
    d.Created();
    ShowAccessibleNames(control);
  } else if (d.FWindow != nullptr && GetParent(d.FWindow) != parentWindow) {
    ::SetParent(d.FWindow, parentWindow);
  }
  if (auto* container = dynamic_cast<TWinControl*>(&control)) {
    for (int i = 0; i < container->ControlCount(); ++i) Realize(*container->Controls(i));
  }
}

namespace {

// The form a control is on, or none.
TForm* FormOf(const TControl& control) {
  const TControl* top = &control;
  while (top->Parent() != nullptr) top = top->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

}  // namespace

bool TControlPrivate::FormWaiting(const TControl& control) {
  const TForm* form = FormOf(control);
  return form != nullptr && (form->Loading() || form->d->FControlsWaiting);
}

void TControlPrivate::ShowWaitingControls(TForm& form) {
  if (!std::exchange(form.d->FControlsWaiting, false)) return;
  for (int i = 0; i < form.ControlCount(); ++i) Realize(*form.Controls(i));
}

HWND TControlPrivate::WindowNeeded(const TControl& control) {
  if (control.d->FWindow == nullptr) {
    if (TForm* form = FormOf(control); form != nullptr && !form->Loading()) {
      ShowWaitingControls(*form);
    }
  }
  return control.d->FWindow;
}

void TControlPrivate::ShowAccessibleNames(TControl& control) {
  TControlPrivate& d = *control.d;
  if (d.FWindow == nullptr) return;
  if (!d.FAccessibleName.empty()) AnnotateAccessibleName(d.FWindow, d.FAccessibleName);
  if (dynamic_cast<TToolBar*>(&control) != nullptr)
    d.FAnnotatedChildren = std::max(d.FAnnotatedChildren, AnnotateToolBarButtons(d.FWindow));
}

TShiftState HeldShiftState() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift << ssShift;
  if (GetKeyState(VK_MENU) < 0) shift << ssAlt;
  if (GetKeyState(VK_CONTROL) < 0) shift << ssCtrl;
  return shift;
}

bool RegisterOwnWindowClass(const char* className, WNDPROC proc, UINT style, int background) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // Windows takes a system colour here as its index plus one, because zero means no background:
  // COLOR_BTNFACE, 15, is passed as 16.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
  windowClass.lpszClassName = className;
  return RegisterClassExA(&windowClass) != 0;
}

// ---- TControl ----

TControlPrivate* NewControlPrivate(TControl& control) { return new TControlPrivate(control); }

void TControl::TPrivateDeleter::operator()(TControlPrivate* part) const { delete part; }

// The window goes with the control's private part.
void TControl::FreeWindow() {}

void TControl::NameChanged() {}

void TControl::ApplyParent() {
  if (FParent != nullptr) {
    // On a form reading its description, the window waits for the last value
    // (TForm::ShowLoadedControls): made at once as it ends up, not made, moved, restyled
    // and made again value by value; and on a form not shown since, for its showing.
    if (TControlPrivate::FormWaiting(*this)) return;
    TControlPrivate::Realize(*this);
  } else if (d->FWindow != nullptr) {
    ShowWindow(d->FWindow, SW_HIDE);
  }
}

void TControl::ApplyGeometry() {
  if (d->FWindow == nullptr || FParent == nullptr) return;
  MoveWindow(d->FWindow, FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight) + d->ExtraHeight(),
             TRUE);
}

void TControl::ApplyVisible() {
  if (d->FWindow != nullptr && FParent != nullptr) {
    ShowWindow(d->FWindow, FVisible ? SW_SHOWNA : SW_HIDE);
  }
}

void TControl::ApplyEnabled() {
  if (d->FWindow != nullptr) EnableWindow(d->FWindow, FEnabled);
  d->StateChanged();
}

void TControl::ApplyHint(const AnsiString&) { TControlPrivate::ShowHintTool(*this); }

// The window asks for the control's cursor each time the pointer moves over it.
void TControl::ApplyCursor() {}

void TControl::SetAccessibleName(const AnsiString& name) {
  if (name == d->FAccessibleName) return;
  d->FAccessibleName = name;
  AnnotateAccessibleName(d->FWindow, name);
  // A tool button is named among its bar's entries.
  if (dynamic_cast<TToolButton*>(this) != nullptr && FParent != nullptr)
    TControlPrivate::ShowAccessibleNames(*FParent);
}

// A window that is not shown is drawn whole when it shows: asking the system to redraw it
// before then costs a call to its server each time (the grid's 256 cells at start).
void TControl::Invalidate() {
  if (d->FWindow != nullptr && IsWindowVisible(d->FWindow))
    InvalidateRect(d->FWindow, nullptr, TRUE);
}

void TControl::Repaint() {
  // Draws before returning, whereas Invalidate only marks the area for the next WM_PAINT.
  if (d->FWindow != nullptr)
    RedrawWindow(d->FWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void TControl::ShowFont() {
  if (d->FWindow == nullptr || d->DrawsItself()) return;
  HFONT font = CreateFontOf(FFont);
  SendMessageA(d->FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (d->FFont != nullptr) DeleteObject(d->FFont);
  d->FFont = font;
}

// The window stores no font colour: AnswerChild reads it from the font at each WM_CTLCOLOR
// message.
void TControl::ShowFontColour() {}

void TControl::FontChanged() {
  ShowFont();
  // Needed for controls that draw themselves, for which ShowFont returns before sending anything.
  Invalidate();
}

// ---- TWinControl ----

HWND TWinControl::Handle() const { return TControlPrivate::WindowNeeded(*this); }

bool TWinControl::Focused() const { return d->FWindow != nullptr && GetFocus() == d->FWindow; }

void TWinControl::SetFocus() {
  if (d->FWindow != nullptr) ::SetFocus(d->FWindow);
}

void TWinControl::ApplyTabStop() {
  d->FStyle = FTabStop ? d->FStyle | WS_TABSTOP : d->FStyle & ~static_cast<DWORD>(WS_TABSTOP);
  if (d->FWindow != nullptr) {
    const LONG_PTR style = GetWindowLongPtrA(d->FWindow, GWL_STYLE);
    SetWindowLongPtrA(d->FWindow, GWL_STYLE, FTabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}
