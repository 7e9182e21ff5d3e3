// The Win32 backend of the string grid: a window of a class of its own, which the grid's
// shared members lay out and select in.
//
// It paints its cells through the shared TStringGrid::Paint, and takes mouse presses and
// drags, and the keys (OnKeyDown's letters and digits, the moving keys); its tool tip shows
// the hint of the cell under the mouse; assistive technologies find it as a table of cells
// (GridAccessible.h). Not yet built: scroll bars and the wheel, and double buffering. The
// client area is the window less its border; the scroll bars are never shown.

#include "toolkit/Grids.h"

#include <algorithm>

#include "toolkit/Backend.h"
#include "toolkit/Forms.h"
#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/GridAccessible.h"
#include "toolkit/win32/Painting.h"
// After windows.h: GET_X_LPARAM.
#include <windowsx.h>

namespace {

constexpr char GridClassName[] = "TGlyphaneGrid";
constexpr int BorderWidth = 2;  // WS_EX_CLIENTEDGE's

}  // namespace

// The grid's window, of a class of its own: paints the cells through the grid's canvas,
// passes the mouse and the keys on to the grid, and shows the hint of the cell under the mouse.
class TGridWindow : public TControlPrivate {
 public:
  explicit TGridWindow(TStringGrid& grid)
      : TControlPrivate(grid), FAccessibility(grid), FGrid(grid) {}
  bool HasHintOfItsOwn() const override { return true; }
  AnsiString HintOfItsOwn() override { return HintUnderMouse(FGrid); }

  // The hint of the cell under the mouse.
  static AnsiString HintUnderMouse(TStringGrid& grid) {
    POINT mouse{};
    int col = 0;
    int row = 0;
    if (!GetCursorPos(&mouse) || !ScreenToClient(grid.Handle(), &mouse) ||
        !grid.MouseToCell(mouse.x, mouse.y, col, row)) {
      return {};
    }
    return grid.CellHint(col, row);
  }

  // The mouse moved to (x, y): the tip goes when the cell under it is another.
  static void HintPlaceChanged(TStringGrid& grid, int x, int y) {
    int col = 0;
    int row = 0;
    const bool inCell = grid.MouseToCell(x, y, col, row);
    TControlPrivate::HintPlaceChanged(
        grid, inCell ? static_cast<long long>(row) * grid.ColCount() + col : -1);
  }

  // The window part of a grid, once the grid has made it.
  static TGridWindow* Of(const TStringGrid& grid) {
    return dynamic_cast<TGridWindow*>(&TControlPrivate::Of(grid));
  }

  TGridAccessibility FAccessibility;

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* grid = dynamic_cast<TStringGrid*>(TControlPrivate::ControlOf(window));
    if (grid != nullptr) {
      switch (message) {
        case WM_PAINT:
          PaintWindow(window, [grid](TCanvasPainter& painter, const TRect& dirty) {
            grid->Paint(painter, dirty);
          });
          return 0;
        case WM_ERASEBKGND:
          return 1;  // the paint fills every pixel
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
          SetFocus(window);
          Application->HandleErrors([&] {
            grid->MouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_LBUTTONDOWN);
          });
          if (message == WM_LBUTTONDOWN) SetCapture(window);
          return 0;
        case WM_LBUTTONUP:
          grid->MouseUp();
          ReleaseCapture();
          return 0;
        case WM_MOUSEMOVE:
          HintPlaceChanged(*grid, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
          if ((wParam & MK_LBUTTON) != 0) {
            Application->HandleErrors(
                [&] { grid->MouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); });
          }
          return 0;
        case WM_KEYDOWN: {
          bool handled = false;
          Application->HandleErrors([&] { handled = KeyDown(*grid, wParam); });
          if (handled) return 0;
          break;
        }
        case WM_GETDLGCODE:
          return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
          Application->HandleErrors([grid] { grid->FocusChanged(); });
          if (message == WM_SETFOCUS) Of(*grid)->FAccessibility.FocusGained();
          return 0;
        case WM_GETOBJECT:
          if (const LRESULT table = Of(*grid)->FAccessibility.GetObject(wParam, lParam))
            return table;
          break;
        default:
          break;
      }
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }

 private:
  // A key pressed in the grid: OnKeyDown hears the reported keys (a letter's, a digit's and
  // a function key's virtual key is its code), then the moving keys move the current cell.
  static bool KeyDown(TStringGrid& grid, WPARAM virtualKey) {
    const TShiftState shift = HeldShiftState();
    const bool control = shift.Contains(ssCtrl);
    if (IsReportedKey(static_cast<unsigned>(virtualKey)) &&
        grid.RaiseKeyDown(static_cast<unsigned short>(virtualKey), shift) == 0) {
      return true;
    }
    using enum TStringGrid::TMoveKey;
    switch (virtualKey) {
      case VK_LEFT:
        return grid.KeyDown(Left, control);
      case VK_RIGHT:
        return grid.KeyDown(Right, control);
      case VK_UP:
        return grid.KeyDown(Up, control);
      case VK_DOWN:
        return grid.KeyDown(Down, control);
      case VK_PRIOR:
        return grid.KeyDown(PageUp, control);
      case VK_NEXT:
        return grid.KeyDown(PageDown, control);
      case VK_HOME:
        return grid.KeyDown(Home, control);
      case VK_END:
        return grid.KeyDown(End, control);
      default:
        return false;
    }
  }

  TStringGrid& FGrid;
};

namespace {

void RegisterGridClass() {
  static const bool registered =
      RegisterOwnWindowClass(GridClassName, TGridWindow::Proc, CS_DBLCLKS, COLOR_WINDOW);
  (void)registered;
}

}  // namespace

void TStringGrid::MakeWindow() {
  RegisterGridClass();
  TControlPrivate::DefineWindow(*this, std::make_unique<TGridWindow>(*this), GridClassName, 0,
                                WS_EX_CLIENTEDGE);
}

int TStringGrid::ClientWidth() const { return std::max(0, Width() - 2 * BorderWidth); }

int TStringGrid::ClientHeight() const { return std::max(0, Height() - 2 * BorderWidth); }

// The grid shows no scroll bars yet.
void TStringGrid::UpdateScrollBars() {}

void NotifyGridCurrentCellChanged(TStringGrid* grid) {
  if (TGridWindow* window = grid != nullptr ? TGridWindow::Of(*grid) : nullptr)
    window->FAccessibility.CurrentCellChanged();
}
