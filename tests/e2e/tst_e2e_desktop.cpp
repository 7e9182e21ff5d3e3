// The built program on a desktop as its users have one, driven and read from outside: a
// window manager that frames its windows, window titles as the task bar shows them, and the
// about box of a copy installed in a folder with accented letters, in a French session,
// read as a screen reader reads it. Each test starts the program afresh.

#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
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

// Times of a fixture's files long past, the access before the change, so that a later read
// shows in the access time on a file system that records it (ext4's relatime among them).
const timespec FixtureTimes[2] = {{1577880000, 0}, {1609502400, 0}};  // 2020-01-01, 2021-01-01

// Each entry below a folder, the folder included, with its kind, size and times (access times
// of files only: a folder's is changed by listing it), one line each; so that two of them
// differ where anything was read, written, made or removed.
QStringList EntriesWithTimes(const QString& folder) {
  QStringList entries{folder};
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries << it.next();
  QStringList lines;
  for (const QString& path : entries) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) continue;
    const bool file = !S_ISDIR(status.st_mode);
    lines << QStringLiteral("%1 mode %2 size %3 access %4 change %5.%6 status %7.%8")
                 .arg(QDir(folder).relativeFilePath(path))
                 .arg(status.st_mode, 0, 8)
                 .arg(status.st_size)
                 .arg(file ? QStringLiteral("%1.%2")
                                 .arg(status.st_atim.tv_sec)
                                 .arg(status.st_atim.tv_nsec)
                           : QStringLiteral("-"))
                 .arg(status.st_mtim.tv_sec)
                 .arg(status.st_mtim.tv_nsec)
                 .arg(status.st_ctim.tv_sec)
                 .arg(status.st_ctim.tv_nsec);
  }
  lines.sort();
  return lines;
}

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

  // The program centres again once the window manager has framed it, which may come late:
  // true once its frame is in the middle of the screen, where it is then left.
  bool WaitUntilCentred(QRect* frame) const {
    return QTest::qWaitFor(
        [&] {
          *frame = FProgram->FrameGeometry();
          const QPointF middle = QRectF(*frame).center();
          return *frame != FProgram->Geometry() && std::abs(middle.x() - ScreenWidth / 2.0) <= 1 &&
                 std::abs(middle.y() - ScreenHeight / 2.0) <= 1;
        },
        StepTimeoutMs);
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
    // A test that closed the program itself has let it go.
    const bool running = FProgram == nullptr || FProgram->Running();
    FProgram.reset();
    QVERIFY2(running, "the program ended during the test");
  }

  // The window manager puts a frame around the client area; the frame is what is centred.
  void opensCentredByItsFrame() {
    if (!FManaged) QSKIP("no window manager here (Debian package openbox)");
    QVERIFY(Start(QStringLiteral(GLYPHANE_PROGRAM)));
    QRect frame;
    QVERIFY2(WaitUntilCentred(&frame), qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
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
  // French way. So it does once the file has been replaced while the program runs (a package
  // upgrade renames a new file over it) or removed: it reads the running program's own.
  void aboutBoxOfACopyInAFolderOfOtherLettersInFrench_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shownFolder");
    QTest::addColumn<QString>("whileRunning");  // what becomes of the file after the start
    QTest::newRow("accented") << "outils-de-caractères"
                              << "outils-de-caractères"
                              << "";
    QTest::newRow("letters the code page lacks") << "Ωμέγα"
                                                 << "?????"
                                                 << "";
    QTest::newRow("renamed over") << "mise-à-jour"
                                  << "mise-à-jour"
                                  << "renamed over";
    QTest::newRow("removed") << "supprimé"
                             << "supprimé"
                             << "removed";
  }
  void aboutBoxOfACopyInAFolderOfOtherLettersInFrench() {
    QFETCH(QString, folder);
    QFETCH(QString, shownFolder);
    QFETCH(QString, whileRunning);
    TAccessibleTree tree;
    if (!tree.Connect()) QSKIP(qPrintable(tree.Failure()));
    folder = FFolder.filePath(folder);
    QVERIFY(QDir().mkpath(folder));
    const TProgramCopy copy = CopyOfTheProgram(QStringLiteral(GLYPHANE_PROGRAM), folder);
    QVERIFY(!copy.path.isEmpty());
    QVERIFY(Start(copy.path, {{"LC_ALL", "fr_FR.UTF-8"},
                              {"LANG", "fr_FR.UTF-8"},
                              {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
    if (whileRunning == "renamed over") {
      QFile upgrade(folder + "/glyphane.new");
      QVERIFY(upgrade.open(QIODevice::WriteOnly) && upgrade.write("a newer program\n") > 0);
      upgrade.close();
      QCOMPARE(std::rename(QFile::encodeName(upgrade.fileName()).constData(),
                           QFile::encodeName(copy.path).constData()),
               0);
    } else if (whileRunning == "removed") {
      QVERIFY(QFile::remove(copy.path));
    }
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

  // A session through every control, both colour dialogs confirmed (a custom colour added)
  // and cancelled, the about box and its link, then closed by the window manager: the home
  // folder is exactly as it was, the custom colours that every Qt program keeps in it
  // included.
  void aSessionLeavesTheHomeFolderAsItWas() {
    if (!FManaged) QSKIP("no window manager here (Debian package openbox)");
    const QString home = FFolder.filePath(QStringLiteral("home"));
    const QMap<QString, QByteArray> files{
        {QStringLiteral(".config/QtProject.conf"), "[Qt]\ncustomColors\\0=4294901760\n"},
        {QStringLiteral(".config/glyphane-test/kept.txt"), "kept\n"}};
    for (auto it = files.begin(); it != files.end(); ++it) {
      const QString path = home + QLatin1Char('/') + it.key();
      QVERIFY(QDir().mkpath(QFileInfo(path).path()));
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size());
      file.close();
      QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), FixtureTimes, 0), 0);
    }
    // The link goes to an opener of the test's, which notes what it was given.
    const QString bin = FFolder.filePath(QStringLiteral("bin"));
    const QString opened = FFolder.filePath(QStringLiteral("opened.txt"));
    QVERIFY(QDir().mkpath(bin));
    QFile opener(bin + QStringLiteral("/xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + QFile::encodeName(opened) + "'\n");
    opener.close();
    QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
    const QStringList before = EntriesWithTimes(home);

    QVERIFY(Start(QStringLiteral(GLYPHANE_PROGRAM),
                  {{"HOME", home},
                   {"PATH", bin + QLatin1Char(':') + qEnvironmentVariable("PATH")},
                   {"XDG_CONFIG_HOME", ""},
                   {"XDG_CACHE_HOME", ""},
                   {"XDG_DATA_HOME", ""},
                   {"XDG_STATE_HOME", ""}}));
    QRect frame;
    QVERIFY(WaitUntilCentred(&frame));
    const QPoint client = FProgram->Geometry().topLeft();
    const auto click = [&](int x, int y) { return FProgram->Click(client + QPoint(x, y)); };
    const auto waitFor = [&](const char* title) {
      return !FProgram->WaitForWindow(QString::fromLatin1(title)).isEmpty();
    };
    // The text colour swatch, then the background colour swatch: cancelled, then confirmed
    // with a custom colour added (Add to Custom Colors, then Return from the hue box).
    for (const QPoint swatch : {QPoint(315, 8), QPoint(325, 13)}) {
      for (const QStringList& keys :
           {QStringList{"Escape"}, QStringList{"alt+a", "alt+e", "Return"}}) {
        QVERIFY(click(swatch.x(), swatch.y()));
        QVERIFY2(waitFor("Select Color"),
                 qPrintable(QStringLiteral("the colour dialog did not open at %1,%2 after %3")
                                .arg(swatch.x())
                                .arg(swatch.y())
                                .arg(keys.join(" "))));
        QVERIFY(FProgram->Keys(keys));
        QTRY_VERIFY_WITH_TIMEOUT(!FProgram->ShowsWindow("Select Color"), StepTimeoutMs);
        QTest::qWait(500);  // at a user's pace: the main window takes its activation back
      }
    }
    // Bold, italic and underline; a family and a size; a typed character; a cell and its
    // hint; both copies.
    for (const int x : {244, 267, 290}) QVERIFY(click(x, 11));
    QVERIFY(click(70, 11));
    QVERIFY(FProgram->Keys({"Down", "Return"}));
    QVERIFY(click(190, 11));
    QVERIFY(FProgram->Keys({"ctrl+a", "2", "0", "Return"}));
    QVERIFY(click(360, 11));
    QVERIFY(FProgram->Keys({"BackSpace", "B"}));
    QVERIFY(click(100, 100));
    QTest::qWait(1200);
    QVERIFY(click(432, 11));
    QVERIFY(click(463, 11));
    // The about box and its link.
    const QString about = OpenAbout();
    QVERIFY2(!about.isEmpty(), "the about box did not open");
    QVERIFY(FProgram->Click(FProgram->GeometryOf(about).topLeft() + QPoint(104, 237)));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), StepTimeoutMs);
    QVERIFY(FProgram->Keys({"Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(!FProgram->ShowsWindow("A Propos"), StepTimeoutMs);
    // Closed as a user closes it.
    QVERIFY(FProgram->Focus());
    QVERIFY(FProgram->Keys({"alt+F4"}));
    QVERIFY2(FProgram->EndsCleanly(), "the program did not end with status 0 when closed");
    FProgram.reset();

    QCOMPARE(EntriesWithTimes(home), before);
    for (auto it = files.begin(); it != files.end(); ++it) {
      QFile file(home + QLatin1Char('/') + it.key());
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), it.value());
    }
    QFile link(opened);
    QVERIFY(link.open(QIODevice::ReadOnly));
    QVERIFY2(link.readAll().startsWith("http://"), "the link was not opened");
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
