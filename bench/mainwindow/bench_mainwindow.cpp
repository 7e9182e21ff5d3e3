// Times the main window as a user meets it, each figure beside a yardstick from the same run,
// a bare Qt window that paints a plain 16 x 16 grid (BareGrid):
// - start-up: from starting a fresh process to the end of the first paint of the grid, by the
//   program's own start-up (Initialize, Title, CreateForm, Run), against the floor: the bare
//   grid under a Qt tool bar holding a family list filled from Qt's font database and a size
//   list, the least that a character chart with a family list does. Every run is a child
//   process of this benchmark ("--startup glyphane" or "--startup floor"), the two kinds
//   taking turns; the child stamps the monotonic clock, which all processes share, and the
//   parent subtracts the moment it started the child;
// - the first opening of the about box in a fresh process, once the main window has painted,
//   to the end of the box's first paint, against the floor opening a Qt dialog of as many
//   labels in the same sizes ("--about glyphane", "--about floor");
// - a full repaint of the grid (Repaint) at 8 and at 72 points, against the bare window's
//   repaint at the same size;
// - the first choice of "Default" from the family list in a fresh process, to the end of the
//   grid's repaint in it ("--default glyphane");
// - one family change (ComboBox1Change: the new font and its size list) with the repaint,
//   against the bare window taking the new family and repainting.
//
// Fonts: the test font fixture, written afresh by its maker, unless FONTCONFIG_FILE is set.
// Platform: the environment's; offscreen where there is no display.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BareGrid.h"
#include "main/Unit1.h"
#include "platform/Process.h"
#include "toolkit/qt/ControlPrivate.h"

namespace {

constexpr int StartupRuns = 21;
constexpr int AboutRuns = 11;
constexpr int RepaintRuns = 100;
constexpr int FamilyChangeRuns = 40;
constexpr int WarmUpRuns = 5;
constexpr double FrameMilliseconds = 1000.0 / 60;

// The monotonic clock in nanoseconds, the same in every process of the machine.
long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Ratio(double time, double yardstick) { return yardstick > 0 ? time / yardstick : 0; }

// The bare window's font for a grid font: the same family name and pixel height.
void MatchFont(BareGrid& bare, const TFont& font) {
  bare.SetGridFont(QString::fromStdString(font.Name()), -font.Height());
}

// ---- a child: one start-up, up to the end of the first paint ----

// The moments of one start-up: main entered, the application object made, the window built,
// its first paint done.
struct StartupMarks {
  long long main = 0;
  long long application = 0;
  long long window = 0;
  long long painted = 0;
};

[[noreturn]] void ReportAndExit(const StartupMarks& marks) {
  std::printf("%lld %lld %lld %lld\n", marks.main, marks.application, marks.window, marks.painted);
  std::fflush(stdout);
  std::_Exit(0);  // the parent has what it needs; tearing down would only cost time
}

// Stops the clock when the watched widget has painted for the first time: the paint event is
// handed on from inside the filter, so that the time includes the painting itself.
// With a follow-up, the clock runs it from the event loop instead of reporting.
class FirstPaintClock : public QObject {
 public:
  explicit FirstPaintClock(StartupMarks& marks, std::function<void()> then = {})
      : FMarks(marks), FThen(std::move(then)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || FPainting) return false;
    FPainting = true;
    QCoreApplication::sendEvent(watched, event);
    FMarks.painted = Now();
    if (!FThen) ReportAndExit(FMarks);
    QTimer::singleShot(0, FThen);
    return true;
  }

 private:
  StartupMarks& FMarks;
  std::function<void()> FThen;
  bool FPainting = false;
};

// Stops the clock once the about box's window has shown and painted whole: its exposure is
// handed on from inside the filter, and the window paints every widget in handling it.
class AboutPaintClock : public QObject {
 public:
  explicit AboutPaintClock(StartupMarks& marks) : FMarks(marks) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || event->type() != QEvent::Expose || FPainting ||
        window->title() != QLatin1String("A Propos") || !window->isExposed()) {
      return false;
    }
    FPainting = true;
    QCoreApplication::sendEvent(watched, event);
    FMarks.painted = Now();
    ReportAndExit(FMarks);
  }

 private:
  StartupMarks& FMarks;
  bool FPainting = false;
};

// The floor's about box: a Qt dialog of as many labels in the same sizes, a banner and a
// button.
void OpenFloorAbout(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("A Propos"));
  auto* layout = new QVBoxLayout(&dialog);
  QPixmap banner(411, 77);
  banner.fill(Qt::white);
  auto* picture = new QLabel;
  picture->setPixmap(banner);
  layout->addWidget(picture);
  // The sizes and weights of the box's fonts, in the families the font database has.
  const std::pair<int, bool> fonts[] = {{48, true}, {19, true}, {13, false}, {12, false}};
  for (int i = 0; i < 9; ++i) {
    auto* label = new QLabel(QStringLiteral("Version 1.0 (Build 1.0.0.0) %1").arg(i));
    QFont font = label->font();
    font.setPixelSize(fonts[i % 4].first);
    font.setBold(fonts[i % 4].second);
    label->setFont(font);
    layout->addWidget(label);
  }
  layout->addWidget(new QPushButton(QStringLiteral("OK")));
  dialog.exec();
}

// The program's start-up, as its entry has it; `then` follows the first paint when given.
int StartGlyphane(StartupMarks& marks, std::function<void()> then = {}) {
  Application->Initialize();
  Application->SetTitle("Glyphane");
  marks.application = Now();
  Application->CreateForm(Form1);
  marks.window = Now();
  if (Form1 == nullptr) return 1;
  QWidget* viewport = WidgetOf(Form1->StringGrid1)->findChild<QWidget*>("qt_scrollarea_viewport");
  if (viewport == nullptr) return 1;
  FirstPaintClock clock(marks, std::move(then));
  viewport->installEventFilter(&clock);
  Application->Run();
  return 1;  // closed before it painted
}

// The about box opened by its tool button once the main window has painted; `application`
// marks the click.
int OpenGlyphaneAbout(StartupMarks& marks) {
  AboutPaintClock clock(marks);
  return StartGlyphane(marks, [&marks, &clock] {
    QCoreApplication::instance()->installEventFilter(&clock);
    marks.application = Now();
    Form1->ToolButton4Click(nullptr);
  });
}

// "Default" chosen from the family list once the main window has painted, to the end of the
// grid's repaint in it; `application` marks the choice.
int ChooseGlyphaneDefault(StartupMarks& marks) {
  return StartGlyphane(marks, [&marks] {
    marks.application = Now();
    Form1->ComboBox1->SetItemIndex(Form1->ComboBox1->Items()->IndexOf(DefaultFontName));
    Form1->ComboBox1Change(nullptr);
    Form1->StringGrid1->Repaint();
    marks.painted = Now();
    ReportAndExit(marks);
  });
}

// The floor's window: the bare grid under a tool bar of a family list and a size list.
class FloorWindow : public QMainWindow {
 public:
  FloorWindow() {
    setWindowTitle(QStringLiteral("Floor"));
    QToolBar* bar = addToolBar(QStringLiteral("Font"));
    auto* families = new QComboBox;
    families->addItems(QFontDatabase::families());
    auto* sizes = new QComboBox;
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
      sizes->addItem(QString::number(size));
    }
    bar->addWidget(families);
    bar->addWidget(sizes);
    // The chart shows the list's first family, at the main window's size.
    FGrid.SetGridFont(families->itemText(0), -TFont().Height());
    setCentralWidget(&FGrid);
  }
  ~FloorWindow() override { takeCentralWidget(); }
  BareGrid& Grid() { return FGrid; }

 private:
  BareGrid FGrid;
};

int StartFloor(StartupMarks& marks, int argc, char** argv, bool openAbout) {
  QApplication application(argc, argv);
  marks.application = Now();
  FloorWindow window;
  marks.window = Now();
  AboutPaintClock aboutClock(marks);
  FirstPaintClock clock(marks, openAbout ? std::function<void()>([&] {
                          QCoreApplication::instance()->installEventFilter(&aboutClock);
                          marks.application = Now();
                          OpenFloorAbout(&window);
                        })
                                         : std::function<void()>());
  window.Grid().installEventFilter(&clock);
  window.show();
  QApplication::exec();
  return 1;
}

// ---- the parent: start-up runs ----

struct StartupTimes {
  double load = 0;         // process start to main
  double application = 0;  // the application object
  double window = 0;       // the window with its contents
  double paint = 0;        // showing it, to the end of the first paint
  double total = 0;
};

std::optional<StartupTimes> RunStartup(const char* kind, const char* mode = "--startup") {
  QProcess child;
  child.setProgram(QFile::decodeName(ExecutablePath().c_str()));
  child.setArguments({QString::fromLatin1(mode), QString::fromLatin1(kind)});
  const long long started = Now();
  child.start();
  if (!child.waitForFinished(20000)) {
    child.kill();
    child.waitForFinished();
  }
  StartupMarks marks;
  const QByteArray output = child.readAllStandardOutput();
  if (std::sscanf(output.constData(), "%lld %lld %lld %lld", &marks.main, &marks.application,
                  &marks.window, &marks.painted) != 4) {
    // Qt's warnings are shown only when they may tell why a run failed.
    std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    return std::nullopt;
  }
  const auto ms = [](long long from, long long to) { return (to - from) / 1e6; };
  return StartupTimes{ms(started, marks.main), ms(marks.main, marks.application),
                      ms(marks.application, marks.window), ms(marks.window, marks.painted),
                      ms(started, marks.painted)};
}

StartupTimes Medians(const std::vector<StartupTimes>& runs) {
  const auto median = [&](double StartupTimes::*phase) {
    std::vector<double> values;
    for (const StartupTimes& run : runs) values.push_back(run.*phase);
    return Median(values);
  };
  return {median(&StartupTimes::load), median(&StartupTimes::application),
          median(&StartupTimes::window), median(&StartupTimes::paint),
          median(&StartupTimes::total)};
}

void PrintStartup(const char* name, const StartupTimes& t) {
  std::printf("  %-16s %8.1f %8.1f %8.1f %8.1f %9.1f\n", name, t.load, t.application, t.window,
              t.paint, t.total);
}

bool BenchStartup() {
  std::vector<StartupTimes> glyphane;
  std::vector<StartupTimes> bare;
  for (int run = -1; run < StartupRuns; ++run) {  // run -1 warms the file cache
    // Each kind goes first every other time, so that neither gains from the order.
    std::optional<StartupTimes> program;
    std::optional<StartupTimes> yardstick;
    if (run % 2 == 0) program = RunStartup("glyphane");
    yardstick = RunStartup("floor");
    if (run % 2 != 0) program = RunStartup("glyphane");
    if (!program || !yardstick) {
      std::fprintf(stderr, "a start-up child did not report its first paint\n");
      return false;
    }
    if (run < 0) continue;
    glyphane.push_back(*program);
    bare.push_back(*yardstick);
  }
  const StartupTimes program = Medians(glyphane);
  const StartupTimes yardstick = Medians(bare);
  std::printf("\nStart-up to the first painted frame, ms (fresh process each, medians of %d)\n",
              StartupRuns);
  std::printf("  %-16s %8s %8s %8s %8s %9s\n", "", "to main", "app", "window", "paint", "total");
  PrintStartup("glyphane", program);
  PrintStartup("floor", yardstick);
  std::printf("  ratio %.2f x the floor (goal: at most 1.10 x)\n",
              Ratio(program.total, yardstick.total));
  std::printf(
      "  to main: process start, loading and static set-up; app: the application object;\n"
      "  window: the form with its contents (CreateForm) or the floor's window; paint:\n"
      "  showing it to the end of the grid's first paint. Each column is a median of its own.\n");
  return true;
}

// The first opening of the about box, in fresh processes taking turns with the floor's.
bool BenchAboutOpening() {
  std::vector<double> glyphane;
  std::vector<double> floor;
  for (int run = -1; run < AboutRuns; ++run) {
    const std::optional<StartupTimes> program = RunStartup("glyphane", "--about");
    const std::optional<StartupTimes> yardstick = RunStartup("floor", "--about");
    if (!program || !yardstick) {
      std::fprintf(stderr, "an about box child did not report the box's first paint\n");
      return false;
    }
    if (run < 0) continue;
    // The click is the application mark, the box's first paint the painted one.
    glyphane.push_back(program->total - program->load - program->application);
    floor.push_back(yardstick->total - yardstick->load - yardstick->application);
  }
  const double program = Median(glyphane);
  const double yardstick = Median(floor);
  std::printf(
      "\nFirst opening of the about box, ms (click to the end of its first paint; fresh process\n"
      "each, medians of %d)\n  glyphane %.1f   floor dialog %.1f   ratio %.2f x   (goal: under "
      "50 ms)\n",
      AboutRuns, program, yardstick, Ratio(program, yardstick));
  return true;
}

// The first choice of "Default" in fresh processes.
bool BenchDefaultChoice() {
  std::vector<double> times;
  for (int run = -1; run < AboutRuns; ++run) {
    const std::optional<StartupTimes> program = RunStartup("glyphane", "--default");
    if (!program) {
      std::fprintf(stderr, "a child did not report its repaint in the default family\n");
      return false;
    }
    if (run >= 0) times.push_back(program->total - program->load - program->application);
  }
  std::printf(
      "\nFirst choice of \"Default\", ms (the choice to the end of the grid's repaint; fresh\n"
      "process each, medians of %d)\n  glyphane %.1f   a frame %.1f\n",
      AboutRuns, Median(times), FrameMilliseconds);
  return true;
}

// ---- the parent: painting in this process ----

void ProcessPendingEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

bool ShowAndWait(QWidget* window) {
  window->show();
  const long long deadline = Now() + 10'000'000'000LL;
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    if (Now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ProcessPendingEvents();
  return true;
}

// One timed piece of work, after an untimed preparation.
struct Timed {
  std::function<void()> prepare;
  std::function<void()> work;
};

double ElapsedMilliseconds(const Timed& timed) {
  if (timed.prepare) timed.prepare();
  ProcessPendingEvents();
  const long long start = Now();
  timed.work();
  return (Now() - start) / 1e6;
}

// The medians of the program's and the yardstick's work, the two taking turns.
std::pair<double, double> PairedMedians(int runs, const Timed& program, const Timed& yardstick) {
  for (int run = 0; run < WarmUpRuns; ++run) {
    ElapsedMilliseconds(program);
    ElapsedMilliseconds(yardstick);
  }
  std::vector<double> programTimes;
  std::vector<double> yardstickTimes;
  for (int run = 0; run < runs; ++run) {
    programTimes.push_back(ElapsedMilliseconds(program));
    yardstickTimes.push_back(ElapsedMilliseconds(yardstick));
  }
  return {Median(programTimes), Median(yardstickTimes)};
}

void BenchRepaint(BareGrid& bare) {
  std::printf("\nFull repaint of the grid, ms per repaint (medians of %d)\n", RepaintRuns);
  std::printf("  %-8s %10s %10s %8s %12s\n", "size", "glyphane", "bare", "ratio", "of a frame");
  TFont* font = Form1->StringGrid1->Font();
  for (const int size : {8, 72}) {
    font->SetSize(size);
    MatchFont(bare, *font);
    const auto [program, yardstick] =
        PairedMedians(RepaintRuns, {nullptr, [] { Form1->StringGrid1->Repaint(); }},
                      {nullptr, [&bare] { bare.repaint(); }});
    std::printf("  %-8s %10.3f %10.3f %7.2fx %11.1f%%\n", (std::to_string(size) + " pt").c_str(),
                program, yardstick, Ratio(program, yardstick), 100 * program / FrameMilliseconds);
  }
  font->SetSize(8);
}

// The two families to change between: an outline and a bitmap family of the font fixture;
// with other fonts, the first two families of the list ("Default" stands for none).
std::optional<std::pair<int, int>> FamiliesToChangeBetween() {
  TStrings* families = Form1->ComboBox1->Items();
  const int outline = families->IndexOf("DejaVu Sans");
  const int bitmap = families->IndexOf("Glyphane Test Raster");
  if (outline >= 0 && bitmap >= 0) return std::pair{outline, bitmap};
  std::vector<int> named;
  for (int index = 0; index < families->Count() && named.size() < 2; ++index) {
    if ((*families)[index] != "Default") named.push_back(index);
  }
  if (named.size() < 2) return std::nullopt;
  return std::pair{named[0], named[1]};
}

void BenchFamilyChange(BareGrid& bare) {
  const std::optional<std::pair<int, int>> families = FamiliesToChangeBetween();
  if (!families) {
    std::printf("\nFamily change: fewer than two families are installed\n");
    return;
  }
  const auto [first, second] = *families;
  TComboBox* box = Form1->ComboBox1;
  TFont* font = Form1->StringGrid1->Font();
  std::printf(
      "\nFamily change at 8 pt, ms (ComboBox1Change, then Repaint; medians of %d)\n"
      "  bare: the bare window takes the new family and repaints\n",
      FamilyChangeRuns);
  std::printf("  %-28s %9s %10s %10s %8s %12s\n", "to", "handler", "glyphane", "bare", "ratio",
              "of a frame");
  for (const auto& [from, to] : {std::pair{second, first}, std::pair{first, second}}) {
    const AnsiString fromName = (*box->Items())[from];
    const AnsiString toName = (*box->Items())[to];
    std::vector<double> handlerTimes;
    const Timed program{[box, from, to] {
                          box->SetItemIndex(from);
                          Form1->ComboBox1Change(box);
                          Form1->StringGrid1->Repaint();
                          box->SetItemIndex(to);
                        },
                        [box, &handlerTimes] {
                          const long long start = Now();
                          Form1->ComboBox1Change(box);
                          handlerTimes.push_back((Now() - start) / 1e6);
                          Form1->StringGrid1->Repaint();
                        }};
    const int pixels = -font->Height();
    const Timed yardstick{[&bare, &fromName, pixels] {
                            bare.SetGridFont(QString::fromStdString(fromName), pixels);
                            bare.repaint();
                          },
                          [&bare, &toName, pixels] {
                            bare.SetGridFont(QString::fromStdString(toName), pixels);
                            bare.repaint();
                          }};
    const auto [total, bareTotal] = PairedMedians(FamilyChangeRuns, program, yardstick);
    const std::vector<double> measured(handlerTimes.end() - FamilyChangeRuns, handlerTimes.end());
    std::printf("  %-28s %9.3f %10.3f %10.3f %7.2fx %11.1f%%\n", toName.c_str(), Median(measured),
                total, bareTotal, Ratio(total, bareTotal), 100 * total / FrameMilliseconds);
  }
}

bool BenchPainting() {
  Application->SetTitle("Glyphane");
  Application->SetOnException(
      [](const Exception& error) { std::fprintf(stderr, "error: %s\n", error.Message().c_str()); });
  Application->CreateForm(Form1);
  if (Form1 == nullptr || !ShowAndWait(WidgetOf(Form1))) {
    std::fprintf(stderr, "the main window did not show\n");
    return false;
  }
  BareGrid bare;
  if (!ShowAndWait(&bare)) {
    std::fprintf(stderr, "the bare window did not show\n");
    return false;
  }
  BenchRepaint(bare);
  BenchFamilyChange(bare);
  // The form goes while Qt still runs, as it does when the program's message loop ends.
  delete Form1;
  Form1 = nullptr;
  return true;
}

// ---- the parent: set-up ----

// The fonts that every process of the run sees: the test font fixture, unless FONTCONFIG_FILE
// names others.
const char* ChooseFonts() {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return "FONTCONFIG_FILE as set";
#ifdef BENCH_FONTCONFIG
  QProcess maker;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(BENCH_FONTCONFIG));
  maker.setProcessEnvironment(environment);
  maker.setProcessChannelMode(QProcess::ForwardedChannels);
  maker.start(QStringLiteral(BENCH_MAKE_FONTS),
              {QStringLiteral(BENCH_FONT_DIR), QStringLiteral(BENCH_FONT_CACHE)});
  if (maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit &&
      maker.exitCode() == 0) {
    qputenv("FONTCONFIG_FILE", BENCH_FONTCONFIG);
    return "the test font fixture";
  }
  std::fprintf(stderr, "cannot write the test font fixture\n");
#endif
  return "the machine's fonts";
}

void ChoosePlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--default") == 0) {
    StartupMarks marks;
    marks.main = Now();
    return ChooseGlyphaneDefault(marks);
  }
  if (argc == 3 &&
      (std::strcmp(argv[1], "--startup") == 0 || std::strcmp(argv[1], "--about") == 0)) {
    StartupMarks marks;
    marks.main = Now();
    const bool about = std::strcmp(argv[1], "--about") == 0;
    if (std::strcmp(argv[2], "glyphane") == 0) {
      return about ? OpenGlyphaneAbout(marks) : StartGlyphane(marks);
    }
    if (std::strcmp(argv[2], "floor") == 0) return StartFloor(marks, argc, argv, about);
    return 2;
  }

  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as soon as it is measured
  ChoosePlatform();
  const char* fonts = ChooseFonts();
  Application->Initialize();
  std::printf("Main window benchmark: Qt %s, platform %s, %u cores, fonts: %s\n", qVersion(),
              qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency(),
              fonts);
  std::fflush(stdout);
  // With many fonts the floor's start-up takes seconds: "--no-startup" leaves it out.
  const bool startup = !(argc == 2 && std::strcmp(argv[1], "--no-startup") == 0);
  if (startup && !BenchStartup()) return 1;
  if (!BenchAboutOpening()) return 1;
  if (!BenchDefaultChoice()) return 1;
  if (!BenchPainting()) return 1;
  std::printf("\nA frame is %.1f ms.\n", FrameMilliseconds);
  return 0;
}
