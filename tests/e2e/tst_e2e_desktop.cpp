// The built program on a desktop as its users have one, driven and read from outside: a
// window manager that frames its windows, window titles as the task bar shows them, and the
// about box of a copy installed in a folder with accented letters, in a French session,
// read as a screen reader reads it. Each test starts the program afresh.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>

#include "tests/e2e/AccessibleTree.h"
#include "tests/e2e/GridOnScreen.h"
#include "tests/e2e/ProgramWindow.h"
#include "tests/e2e/XvfbServer.h"
#include "tests/support/ProgramCopy.h"

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
// A loaded machine may take its time over a window manager's frame or the accessibility bus.
constexpr int StepTimeoutMs = 15000;
constexpr int AboutButtonLeft = 488;  // in the one-row tool bar; buttons are 23 × 22
// The icon's box on the about form, in its client area.
const QRect IconBox(16, 16, 32, 32);

// A window manager on the display, that frames and places windows as a desktop's does.
class TWindowManager {
 public:
  ~TWindowManager() {
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000)) FProcess.kill();
    FProcess.waitForFinished(5000);
  }

  // Starts openbox and waits until it manages the screen; false when it cannot.
  bool Start(const QString& display) {
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    FProcess.setProcessEnvironment(environment);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.setStandardOutputFile(QProcess::nullDevice());
    FProcess.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!FProcess.waitForStarted(5000)) return false;
    const bool announced = QTest::qWaitFor(
        [&] {
          QString output;
          return RunTool(QStringLiteral("xprop"),
                         {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                         &output) &&
                 output.contains(QLatin1String("window id"));
        },
        10000);
    return announced && FramesAWindow(display);
  }

 private:
  QProcess FProcess;

  // The window manager announces itself before it has finished starting, and a window that
  // asks to be shown in between may never be: it is ready once it has shown and framed a
  // probe window, asked again until it does.
  static bool FramesAWindow(const QString& display) {
    if (QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty()) return true;
    const QString title = QStringLiteral("window manager probe");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    for (int attempt = 0; attempt < 5; ++attempt) {
      QProcess probe;
      probe.setProcessEnvironment(environment);
      probe.setStandardOutputFile(QProcess::nullDevice());
      probe.setStandardErrorFile(QProcess::nullDevice());
      probe.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), title, title});
      if (!probe.waitForStarted(5000)) return false;
      const bool framed = QTest::qWaitFor(
          [&] {
            QString window;
            QString extents;
            return RunTool(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')},
                           &window) &&
                   RunTool(
                       QStringLiteral("xprop"),
                       {QStringLiteral("-id"), window.section(QLatin1Char('\n'), 0, 0).trimmed(),
                        QStringLiteral("_NET_FRAME_EXTENTS")},
                       &extents) &&
                   extents.contains(QLatin1String(" = "));
          },
          3000);
      probe.kill();
      probe.waitForFinished(5000);
      if (framed) return true;
    }
    return false;
  }
};

}  // namespace

class TDesktopTest : public QObject {
  Q_OBJECT

 public:
  TDesktopTest(QString display, QString failure, bool managed)
      : FDisplay(std::move(display)), FFailure(std::move(failure)), FManaged(managed) {}

 private:
  QString FDisplay;
  QString FFailure;
  bool FManaged;
  QTemporaryDir FFolder;
  std::unique_ptr<TProgramWindow> FProgram;

  bool Start(const QString& program, const QMap<QString, QString>& environment = {}) {
    FProgram = std::make_unique<TProgramWindow>();
    if (!FProgram->Start(program, FDisplay, QStringLiteral("Glyphane"), environment)) {
      QTest::qFail(qPrintable(FProgram->Failure()), __FILE__, __LINE__);
      return false;
    }
    return FProgram->Focus();
  }

  // Clicks the about button; the about window's X id once it shows.
  QString OpenAbout() const {
    const QRect client = FProgram->Geometry();
    if (!FProgram->Click(client.topLeft() + QPoint(AboutButtonLeft + 11, 11))) return {};
    return FProgram->WaitForWindow(QStringLiteral("A Propos"));
  }

 private slots:
  void initTestCase() {
    if (FDisplay.isEmpty()) QSKIP(qPrintable(FFailure));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
      QSKIP("xdotool or xprop is not installed (Debian packages xdotool, x11-utils)");
    }
  }

  void cleanup() {
    const bool running = FProgram != nullptr && FProgram->Running();
    FProgram.reset();
    QVERIFY2(running, "the program ended during the test");
  }

  // The window manager puts a frame around the client area; the frame is what is centred.
  void opensCentredByItsFrame() {
    if (!FManaged) QSKIP("no window manager here (Debian package openbox)");
    QVERIFY(Start(QStringLiteral(GLYPHANE_PROGRAM)));
    // The program centres again once the window manager has framed it, which may come late.
    QRect frame;
    const auto centred = [&] {
      frame = FProgram->FrameGeometry();
      const QPointF middle = QRectF(frame).center();
      return frame != FProgram->Geometry() && std::abs(middle.x() - ScreenWidth / 2.0) <= 1 &&
             std::abs(middle.y() - ScreenHeight / 2.0) <= 1;
    };
    QVERIFY2(QTest::qWaitFor(centred, StepTimeoutMs),
             qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
  }

  // The title that the task bar and the window manager show is the form's caption, with
  // nothing appended.
  void windowTitlesAreTheCaptions() {
    QVERIFY(Start(QStringLiteral(GLYPHANE_PROGRAM)));
    const QString main = FProgram->WaitForWindow(QStringLiteral("Glyphane"));
    QCOMPARE(FProgram->Property(main, QStringLiteral("_NET_WM_NAME")), QStringLiteral("Glyphane"));
    const QString about = OpenAbout();
    QVERIFY2(!about.isEmpty(), "the about box did not open");
    QCOMPARE(FProgram->Property(about, QStringLiteral("_NET_WM_NAME")), QStringLiteral("A Propos"));
    QVERIFY(FProgram->Keys({"Escape", "Return"}));
  }

  // Installed under accented letters, or under letters that the code page lacks, in a
  // French session: the about box reads its own file, spells its path as the code page can
  // ("?" for what it lacks, as Windows shows such a name) and writes the date and size the
  // French way.
  void aboutBoxOfACopyInAFolderOfOtherLettersInFrench_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shownFolder");
    QTest::newRow("accented") << "outils-de-caractères"
                              << "outils-de-caractères";
    QTest::newRow("letters the code page lacks") << "Ωμέγα"
                                                 << "?????";
  }
  void aboutBoxOfACopyInAFolderOfOtherLettersInFrench() {
    QFETCH(QString, folder);
    QFETCH(QString, shownFolder);
    TAccessibleTree tree;
    if (!tree.Connect()) QSKIP(qPrintable(tree.Failure()));
    folder = FFolder.filePath(folder);
    QVERIFY(QDir().mkpath(folder));
    const TProgramCopy copy = CopyOfTheProgram(QStringLiteral(GLYPHANE_PROGRAM), folder);
    QVERIFY(!copy.path.isEmpty());
    QVERIFY(Start(copy.path, {{"LC_ALL", "fr_FR.UTF-8"},
                              {"LANG", "fr_FR.UTF-8"},
                              {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
    const QString about = OpenAbout();
    QVERIFY2(!about.isEmpty(), "the about box did not open");

    std::optional<QStringList> names;
    QTRY_VERIFY_WITH_TIMEOUT(
        (names = tree.NamesIn(QStringLiteral("Glyphane"), QStringLiteral("A Propos"))),
        StepTimeoutMs);
    for (const QString& expected : {QStringLiteral("Quervane"), QStringLiteral("Glyphane"),
                                    QStringLiteral("Affiche des fonts de caractères"),
                                    QStringLiteral("Version 1.0 (Build 1.0.0.0)"), copy.fileLine}) {
      QVERIFY2(names->contains(expected), qPrintable(expected + " not in: " + names->join('|')));
    }
    const QStringList paths = names->filter(QStringLiteral("/glyphane"));
    QCOMPARE(paths.size(), 1);
    QVERIFY2(paths.front().endsWith("/" + shownFolder + "/glyphane"), qPrintable(paths.front()));

    // The icon is drawn: its box holds more than one colour.
    const QImage icon =
        GrabScreen().copy(IconBox.translated(FProgram->GeometryOf(about).topLeft()));
    bool coloured = false;
    for (int y = 0; y < icon.height() && !coloured; ++y) {
      for (int x = 0; x < icon.width() && !coloured; ++x)
        coloured = icon.pixel(x, y) != icon.pixel(0, 0);
    }
    QVERIFY2(coloured, "the about box shows no icon");
    QVERIFY(FProgram->Keys({"Return"}));
  }
};

// The X server must run before the test application connects to it; without one the tests
// are skipped, on the offscreen platform.
int main(int argc, char** argv) {
  TXvfbServer server;
  const bool started = server.StartForTests(ScreenWidth, ScreenHeight);
  QApplication application(argc, argv);
  const QString display = started ? QString::fromStdString(server.Display()) : QString();
  TWindowManager windowManager;
  const bool managed = started && windowManager.Start(display);
  TDesktopTest test(display, QString::fromStdString(server.Failure()), managed);
  return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_desktop.moc"
