// The Win32 backend of the string grid: a window of a class of its own, which the grid's
// shared members lay out and select in.
//
// Not yet built: painting the cells (OnDrawCell through the canvas, the default drawing,
// grid lines), scroll bars, the mouse and the keys, the cells' hints, and accessibility.
// The client area is the window less its border; the scroll bars are never shown.

#include "toolkit/Grids.h"

#include <algorithm>

#include "toolkit/private/Backend.h"
#include "toolkit/win32/ControlPrivate.h"

namespace {

constexpr char GridClassName[] = "TGlyphaneGrid";
constexpr int BorderWidth = 2;  // WS_EX_CLIENTEDGE's

void RegisterGridClass() {
  static const bool registered = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = GridClassName;
    return RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
  FCells.resize(static_cast<size_t>(FColCount * FRowCount));
  RegisterGridClass();
  TControlPrivate::DefineWindow(*this, GridClassName, 0, WS_EX_CLIENTEDGE);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::ClientWidth() const { return std::max(0, Width() - 2 * BorderWidth); }

int TStringGrid::ClientHeight() const { return std::max(0, Height() - 2 * BorderWidth); }

void TStringGrid::UpdateScrollBars() {
  FHorizontalBar = false;
  FVerticalBar = false;
}

// Assistive technologies are not told of the grid yet.
void NotifyGridCurrentCellChanged(TStringGrid*) {}
