// The Windows build timed beside yardsticks in the same run:
// - start-up: glyphane.exe against the least character chart on plain Win32
//   (trivial_chart.exe, built beside this program, and trivial_chart_themed.exe, the same with
//   the program's manifest), each started in turn, from the start until its window is shown
//   and the program waits for input, its first paint done;
// - the grid's repaint: plain GDI filling, measuring and drawing the same 256 cells in the
//   same font on the same window, at 8 and at 72 points.
// Prints milliseconds, the median of several rounds, and the ratios.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "main/Unit1.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"

namespace {

constexpr int Rounds = 15;
constexpr int RepaintsPerRound = 20;

// Milliseconds of one `action`, averaged over a round.
double RoundMilliseconds(const std::function<void()>& action) {
  LARGE_INTEGER frequency;
  LARGE_INTEGER start;
  LARGE_INTEGER end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < RepaintsPerRound; ++i) action();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart) / RepaintsPerRound;
}

double Median(std::vector<double> values);

// The median round of each, their rounds in turn.
std::pair<double, double> CompareRounds(const std::function<void()>& yardstick,
                                        const std::function<void()>& measured) {
  std::vector<double> plain;
  std::vector<double> ours;
  for (int round = 0; round < Rounds; ++round) {
    plain.push_back(RoundMilliseconds(yardstick));
    ours.push_back(RoundMilliseconds(measured));
  }
  return {Median(plain), Median(ours)};
}

constexpr int StartRounds = 15;

// The folder of this program, with its final backslash.
std::string OwnFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  folder.resize(folder.rfind('\\') + 1);
  return folder;
}

// Whether the process has a visible top-level window.
bool HasVisibleWindow(DWORD processId) {
  struct TSearch {
    DWORD processId;
    bool found;
  } search{processId, false};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto* wanted = reinterpret_cast<TSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == wanted->processId && IsWindowVisible(window)) wanted->found = true;
        return wanted->found ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Milliseconds from starting `program` to its window shown and its first wait for input;
// the program is then ended. Negative when it did not get there.
double StartUpMilliseconds(const std::string& program) {
  std::string command = "\"" + program + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency;
  LARGE_INTEGER start;
  LARGE_INTEGER end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  bool shown = WaitForInputIdle(process.hProcess, 20000) == 0;
  for (int tries = 0; shown && !HasVisibleWindow(process.dwProcessId); ++tries) {
    if (tries == 20000) shown = false;
    Sleep(1);
  }
  QueryPerformanceCounter(&end);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!shown) return -1;
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The programs started in turn, so that what the machine does meanwhile weighs on each.
void CompareStartUp() {
  const std::string folder = OwnFolder();
  const std::string plain = folder + "trivial_chart.exe";
  const std::string themed = folder + "trivial_chart_themed.exe";
  const std::string program = folder + "..\\..\\glyphane.exe";
  for (const std::string& each : {plain, themed, program}) StartUpMilliseconds(each);  // warmed
  std::vector<double> plainTimes;
  std::vector<double> themedTimes;
  std::vector<double> ourTimes;
  for (int round = 0; round < StartRounds; ++round) {
    plainTimes.push_back(StartUpMilliseconds(plain));
    themedTimes.push_back(StartUpMilliseconds(themed));
    ourTimes.push_back(StartUpMilliseconds(program));
  }
  const double plainMedian = Median(plainTimes);
  const double themedMedian = Median(themedTimes);
  const double ourMedian = Median(ourTimes);
  std::printf("start-up, trivial chart:               %.1f ms\n", plainMedian);
  std::printf("start-up, trivial chart with manifest: %.1f ms\n", themedMedian);
  std::printf("start-up, glyphane.exe:                %.1f ms (%.2fx, %.2fx with manifest)\n",
              ourMedian, ourMedian / plainMedian, ourMedian / themedMedian);
}

// The yardstick: each cell filled, its character measured and drawn, one font selected once.
void PlainRepaint(HWND window, int cellWidth, int cellHeight, int pixelHeight) {
  InvalidateRect(window, nullptr, FALSE);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HFONT font = CreateFontA(-pixelHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                           "MS Sans Serif");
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
  CompareStartUp();
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  TStringGrid* grid = Form1->StringGrid1;
  for (const int size : {8, 72}) {
    grid->Font()->SetSize(size);
    grid->Repaint();
    const int pixelHeight = -grid->Font()->Height();
    const auto [plain, repaint] = CompareRounds(
        [grid, pixelHeight] {
          PlainRepaint(grid->Handle(), grid->DefaultColWidth(), grid->DefaultRowHeight(),
                       pixelHeight);
        },
        [grid] { grid->Repaint(); });
    std::printf("repaint at %2d pt, plain GDI: %.2f ms, the grid: %.2f ms (%.2fx)\n", size, plain,
                repaint, repaint / plain);
  }
  return 0;
}
