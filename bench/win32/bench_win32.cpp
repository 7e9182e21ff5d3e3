// The Windows build's grid repaint, timed beside a yardstick in the same run: plain GDI
// filling and measuring and drawing the same 256 cells in one font on the same window.
// Prints milliseconds per repaint, the median of several rounds.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "main/Unit1.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"

namespace {

constexpr int Rounds = 9;
constexpr int RepaintsPerRound = 20;

double Milliseconds(const std::function<void()>& action) {
  std::vector<double> rounds;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (int round = 0; round < Rounds; ++round) {
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < RepaintsPerRound; ++i) action();
    QueryPerformanceCounter(&end);
    rounds.push_back(static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
                     static_cast<double>(frequency.QuadPart) / RepaintsPerRound);
  }
  std::nth_element(rounds.begin(), rounds.begin() + Rounds / 2, rounds.end());
  return rounds[Rounds / 2];
}

// The yardstick: each cell filled, its character measured and drawn, one font selected once.
void PlainRepaint(HWND window, int cellWidth, int cellHeight) {
  InvalidateRect(window, nullptr, FALSE);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HFONT font =
      CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, font);
  SetDCBrushColor(dc, RGB(255, 255, 255));
  for (int code = 0; code < 256; ++code) {
    const RECT cell{code % 16 * cellWidth, code / 16 * cellHeight, (code % 16 + 1) * cellWidth,
                    (code / 16 + 1) * cellHeight};
    FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const char ch = static_cast<char>(code);
    SIZE size;
    GetTextExtentPoint32A(dc, &ch, 1, &size);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    TextOutA(dc, cell.left + (cellWidth - size.cx) / 2, cell.top, &ch, 1);
  }
  SelectObject(dc, old);
  DeleteObject(font);
  EndPaint(window, &paint);
}

}  // namespace

int main() {
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  TStringGrid* grid = Form1->StringGrid1;
  const double plain = Milliseconds(
      [grid] { PlainRepaint(grid->Handle(), grid->DefaultColWidth(), grid->DefaultRowHeight()); });
  std::printf("plain GDI, 256 cells:     %.2f ms\n", plain);
  for (const int size : {8, 72}) {
    grid->Font()->SetSize(size);
    grid->Repaint();
    const double repaint = Milliseconds([grid] { grid->Repaint(); });
    std::printf("grid repaint at %2d pt:    %.2f ms (%.2fx)\n", size, repaint, repaint / plain);
  }
  return 0;
}
