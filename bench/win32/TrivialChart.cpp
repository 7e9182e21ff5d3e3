// The yardstick for the Windows build's start-up: the least a character chart on plain
// Win32 does. A window with a combo box of the installed families (EnumFontFamiliesEx) over a
// 16 by 16 grid of the code page's characters drawn with GDI. It runs until it is closed.

#include <windows.h>

#include <cstdio>

namespace {

constexpr int CellSize = 24;
constexpr int BarHeight = 26;
HWND Families = nullptr;

int CALLBACK AddFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM) {
  if (font->lfFaceName[0] != '@' &&
      SendMessageA(Families, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(font->lfFaceName)) == CB_ERR) {
    SendMessageA(Families, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
  }
  return 1;
}

void PaintGrid(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HFONT font =
      CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, font);
  for (int code = 0; code < 256; ++code) {
    const RECT cell{code % 16 * CellSize, BarHeight + code / 16 * CellSize,
                    (code % 16 + 1) * CellSize, BarHeight + (code / 16 + 1) * CellSize};
    FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    const char ch = static_cast<char>(code);
    SIZE size;
    GetTextExtentPoint32A(dc, &ch, 1, &size);
    TextOutA(dc, cell.left + (CellSize - size.cx) / 2, cell.top + (CellSize - size.cy) / 2, &ch, 1);
  }
  SelectObject(dc, old);
  DeleteObject(font);
  EndPaint(window, &paint);
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintGrid(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "TrivialChart";
  RegisterClassA(&windowClass);
  RECT frame{0, 0, 16 * CellSize, BarHeight + 16 * CellSize};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window = CreateWindowA("TrivialChart", "Trivial chart", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, nullptr, instance, nullptr);
  Families =
      CreateWindowA("COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_SORT | WS_VSCROLL, 2,
                    2, 150, 200, window, nullptr, instance, nullptr);
  HDC screen = GetDC(nullptr);
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(screen, &all, AddFamily, 0, 0);
  ReleaseDC(nullptr, screen);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
