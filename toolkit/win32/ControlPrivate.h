#pragma once
// The Win32 backend's side of a control: the window that shows it, made once its parent has
// one, and what the window's notifications do.

#include <functional>
#include <string>

#include "platform/win32/WindowsApi.h"
// After windows.h: the common controls and their window subclassing.
#include <commctrl.h>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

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
  static bool Command(HWND child, int code, int id = 0);
  // Answers what a window's child asks of its parent: its notifications (WM_COMMAND) go to
  // its control, and its colours (WM_CTLCOLOR*) are its control's. True when answered.
  static bool AnswerChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // A brush of the control's colour, kept with the control.
  static HBRUSH BrushOf(TControl& control);
  // Registers the control's window with its form's tool tip when it has a hint to show (see
  // FHintText), and takes it off otherwise.
  static void ShowHintTool(TControl& control);
  // Tells the tool tip that what the control's hint is about changed to `place` (the grid's
  // cell under the mouse): a tip shown for the last place goes, to be asked for again.
  static void HintPlaceChanged(TControl& control, long long place);
  // Makes the window of a control without children anew, for a style that a window takes
  // only when it is made; its text is kept.
  static void Remake(TControl& control);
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
  // What the window's height holds beyond the control's (a combo box's dropped list).
  int FExtraHeight = 0;
  HBRUSH FBrush = nullptr;
  COLORREF FBrushColour = 0;
  // What the control does with a message to its own window before the window does; true
  // when it took the message.
  std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)> FOnMessage;
  // A window of our own that draws its text in the control's font, needing no WM_SETFONT.
  bool FDrawsItself = false;
  // A window of the system's Unicode messages (its typed characters arrive as UTF-16).
  bool FUnicodeWindow = false;
  // What the window's WM_COMMAND notifications (BN_CLICKED, EN_CHANGE...) do.
  std::function<void(int code)> FOnCommand;
  // What the tool tip shows for the control now; when unset, its hint if ShowHint is on.
  std::function<AnsiString()> FHintText;
  std::string FHintShown;  // the text handed to the tool tip, kept while it shows
  long long FHintPlace = -1;
  // What a window's commands that name one of its items (a tool bar's buttons) do, by the
  // item's id; and the id of the control as such an item.
  std::function<void(int id)> FOnItemCommand;
  int FItemId = 0;
  // Whether the pointer is over the window, as the control was last told.
  bool FMouseInside = false;
  // Whether a tool button is down, kept while the bar gives it anew.
  bool FChecked = false;
  // What follows a change of the control's state (enabled) for a control without a window.
  std::function<void()> FOnStateChanged;
  // What follows the making of the window (a combo box takes the items it holds so far).
  std::function<void()> FOnCreated;
};

// The tool tip window of a top-level window of ours, made when first asked for; the window
// keeps it under this property.
HWND ToolTipOf(HWND form);
inline constexpr char ToolTipProperty[] = "GlyphaneToolTip";

// Sends a message taken from the queue where it goes, as the message loops do: the keys that
// forms take first (Tab, Enter, Escape) to the form, the others translated to their windows.
void Dispatch(const MSG& message);

// A GDI font of the font's face, height, styles, character set and pitch; the caller deletes it.
HFONT CreateFontOf(const TFont& font);
// The same, kept with the font while its face stays (and among the few faces drawn lately):
// for drawing or measuring.
HFONT DrawingFontOf(const TFont& font);

struct DibPicture;
struct TPictureData;

// Draws a picture read from the program's resources with its top left at (x, y) over
// `backdrop`: its alpha mixes it with the backdrop, and a transparent one leaves out the colour
// of its bottom-left pixel.
void DrawPicture(HDC dc, const TPictureData& picture, int x, int y, COLORREF backdrop,
                 bool transparent);
// An icon of the picture, its alpha for its transparency; the caller destroys it.
HICON IconOfPicture(const DibPicture& picture);

class TImageList;
class TToolBar;
class TToolButton;
// The icon of a list's picture, kept by the list; none for an index it has no picture at.
HICON IconOf(const TImageList& list, int index);
// The common controls' image list of the list's pictures, kept by the list.
HIMAGELIST ImageListOf(const TImageList& list);
// The bar's button of a command id, or none.
TToolButton* ButtonOfCommand(TToolBar& bar, int id);

// A paint in progress on a control's window, which its canvas draws on. A font is selected
// into the context only when it is not already (a grid's cells ask for theirs hundreds of
// times); the context gets its own font back when the paint ends.
class TCanvasPainter {
 public:
  explicit TCanvasPainter(HDC paintDc) : dc(paintDc) {}
  ~TCanvasPainter() {
    if (FOriginal != nullptr) SelectObject(dc, FOriginal);
  }
  TCanvasPainter(const TCanvasPainter&) = delete;
  TCanvasPainter& operator=(const TCanvasPainter&) = delete;

  // Selects the shared font of `font` into the context.
  void UseFont(TFont& font) {
    HFONT wanted = DrawingFontOf(font);
    if (wanted == FSelected) return;
    HGDIOBJ previous = SelectObject(dc, wanted);
    if (FOriginal == nullptr) FOriginal = previous;
    FSelected = wanted;
  }

  const HDC dc;

 private:
  HFONT FSelected = nullptr;
  HGDIOBJ FOriginal = nullptr;
};

// A context with the font selected, for measuring text: the paint's own while the canvas is
// painting, otherwise the screen's.
class TMeasuringContext {
 public:
  TMeasuringContext(TFont& font, TCanvasPainter* painter) : FPainter(painter) {
    if (FPainter != nullptr) {
      FPainter->UseFont(font);
      return;
    }
    FScreenDc = GetDC(nullptr);
    FOld = SelectObject(FScreenDc, DrawingFontOf(font));
  }
  ~TMeasuringContext() {
    if (FScreenDc == nullptr) return;
    SelectObject(FScreenDc, FOld);
    ReleaseDC(nullptr, FScreenDc);
  }
  TMeasuringContext(const TMeasuringContext&) = delete;
  TMeasuringContext& operator=(const TMeasuringContext&) = delete;
  HDC Dc() const { return FPainter != nullptr ? FPainter->dc : FScreenDc; }

 private:
  TCanvasPainter* FPainter;
  HDC FScreenDc = nullptr;
  HGDIOBJ FOld = nullptr;
};

// Answers a window's WM_PAINT: `paint(painter, dirty)` draws, its errors handled; the paint
// ends once the painter has given the context its own font back.
template <class Paint>
void PaintWindow(HWND window, Paint&& paint) {
  PAINTSTRUCT area;
  HDC dc = BeginPaint(window, &area);
  {
    TCanvasPainter painter{dc};
    const TRect dirty{area.rcPaint.left, area.rcPaint.top, area.rcPaint.right, area.rcPaint.bottom};
    Application->HandleErrors([&] { paint(painter, dirty); });
  }
  EndPaint(window, &area);
}

// A window of a class of our own on which a control paints itself (Control::Paint), and
// which passes the clicks on: the images and the labels, which have no window of the
// system's that draws them as they are drawn.
template <class Control>
class TPaintedWidget {
 public:
  static const char* ClassName() {
    static const std::string name = std::string("TGlyphane") + Control::StaticClassName();
    return name.c_str();
  }

  // Gives `control` a window of this class; it draws in the control's font itself, so the
  // window is given no GDI font of its own.
  static void DefineWindowOf(Control& control) {
    static const bool registered = RegisterOwnWindowClass(ClassName(), Proc, 0, COLOR_BTNFACE);
    (void)registered;
    TControlPrivate::Of(control).FDrawsItself = true;
    TControlPrivate::DefineWindow(control, ClassName(), 0);
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = dynamic_cast<Control*>(TControlPrivate::ControlOf(window));
    if (control != nullptr) {
      switch (message) {
        case WM_PAINT:
          PaintWindow(window, [control](TCanvasPainter& painter, const TRect&) {
            control->Paint(painter);
          });
          return 0;
        case WM_ERASEBKGND:
          return 1;  // the paint fills every pixel
        case WM_LBUTTONUP:
          Application->HandleErrors([control] { TControlPrivate::RaiseClick(*control); });
          return 0;
        default:
          break;
      }
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

class TImage;

// What an image or a transparent label stands on: its parent's colour, and the images that
// lie under it.
class TBackdrop {
 public:
  // Fills the control's area with its parent's colour.
  static void Fill(HDC dc, TControl& control);
  // The parent's colour and, over it, the images laid before the control among its
  // parent's controls, where they meet it.
  static void Paint(HDC dc, TControl& control);
  // The image's icon or picture with its top left at (x, y).
  static void Draw(HDC dc, TImage& image, int x, int y);

 private:
  // What the control stands on: its parent, or itself when it has none.
  static TControl& Under(TControl& control);
};
