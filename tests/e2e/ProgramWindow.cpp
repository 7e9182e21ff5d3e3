#include "tests/e2e/ProgramWindow.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QTest>

namespace {

constexpr int StepTimeoutMs = 10000;
constexpr int WindowTimeoutMs = 15000;

}  // namespace

bool RunTool(const QString& tool, const QStringList& arguments, QString* output) {
  QProcess process;
  process.start(tool, arguments);
  // Also false when the tool cannot be started. After a kill the second wait lets the process end
  // before its QProcess is destroyed.
  if (!process.waitForFinished(StepTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  // Handed over before the exit code is looked at, so the output may be filled even when the
  // result is false.
  if (output != nullptr) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

namespace {

bool RunXdotool(const QStringList& arguments, QString* output = nullptr) {
  return RunTool(QStringLiteral("xdotool"), arguments, output);
}

}  // namespace

TProgramWindow::~TProgramWindow() {
  if (FProcess.state() == QProcess::NotRunning) return;
  // Asks the program to end first and kills it only if it is still there after ten seconds.
  FProcess.terminate();
  if (!FProcess.waitForFinished(StepTimeoutMs)) {
    FProcess.kill();
    FProcess.waitForFinished(StepTimeoutMs);
  }
}

bool TProgramWindow::Start(const QString& program, const QString& display, const QString& title,
                           const QMap<QString, QString>& extraEnvironment) {
  if (!FRuntimeDir.isValid()) {
    FFailure = QStringLiteral("no temporary runtime directory");
    return false;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Applies to the program alone. The tools inherit the environment of the test, whose own DISPLAY
  // must name the same display for them to find the window.
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  if (environment.value(QStringLiteral("LC_ALL")).isEmpty()) {
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  }
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
  // Comes last, so a caller's value replaces any of the settings above.
  for (auto it = extraEnvironment.begin(); it != extraEnvironment.end(); ++it) {
    environment.insert(it.key(), it.value());
  }
  FProcess.setProcessEnvironment(environment);
  FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
  FProcess.start(program, {});
  if (!FProcess.waitForStarted(StepTimeoutMs)) {
    FFailure = QStringLiteral("the program did not start: ") + FProcess.errorString();
    return false;
  }
  FWindow = WaitForWindow(title);
  // Tested before the empty id: WaitForWindow() also gives up with no id when the program ends,
  // and that would otherwise be reported as a missing window.
  if (!Running()) {
    FFailure =
        QStringLiteral("the program ended at start-up, exit code %1").arg(FProcess.exitCode());
    return false;
  }
  if (FWindow.isEmpty()) {
    FFailure = QStringLiteral("no window titled \"%1\" showed").arg(title) + WhyNoWindow(title);
    return false;
  }
  return true;
}

bool TProgramWindow::EndsCleanly() {
  return FProcess.waitForFinished(StepTimeoutMs) && FProcess.exitStatus() == QProcess::NormalExit &&
         FProcess.exitCode() == 0;
}

QString TProgramWindow::WhyNoWindow(const QString& title) const {
  QString hidden;
  // Searches without --onlyvisible, unlike WaitForWindow(), to tell a hidden window from none at
  // all. The name is a regular expression, and the anchors keep a longer title from matching.
  QString why = RunXdotool({QStringLiteral("search"), QStringLiteral("--name"),
                            QLatin1Char('^') + title + QLatin1Char('$')},
                           &hidden)
                    ? QStringLiteral("; a window of that title exists, not viewable")
                    : QStringLiteral("; no window of that title exists");
  // How the window manager left each such window.
  for (const QString& window : hidden.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    QString state;
    RunTool(QStringLiteral("xprop"),
            {QStringLiteral("-id"), window.trimmed(), QStringLiteral("WM_STATE"),
             QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_CLASS")},
            &state);
    why += QStringLiteral("\n  window %1: %2").arg(window.trimmed(), state.simplified());
  }
  // Where the program is stuck, for a start that never ends.
  QString stacks;
  if (RunTool(
          QStringLiteral("gdb"),
          {QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(FProcess.processId()),
           QStringLiteral("-ex"), QStringLiteral("thread apply all bt")},
          &stacks)) {
    why += QStringLiteral("; its threads:\n") + stacks;
  }
  return why;
}

namespace {

QStringList ShownWindowSearch(const QString& title) {
  return {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
          QLatin1Char('^') + title + QLatin1Char('$')};
}

}  // namespace

bool TProgramWindow::ShowsWindow(const QString& title) const {
  QString found;
  return RunXdotool(ShownWindowSearch(title), &found) && !found.trimmed().isEmpty();
}

QString TProgramWindow::WaitForWindow(const QString& title) const {
  const QStringList search = ShownWindowSearch(title);
  QString window;
  // Whether it came shows in the id, which stays empty otherwise.
  (void)QTest::qWaitFor(
      [&] {
        QString found;
        if (!Running() || !RunXdotool(search, &found)) return !Running();
        window = found.section(QLatin1Char('\n'), 0, 0).trimmed();
        return !window.isEmpty();
      },
      WindowTimeoutMs);
  return window;
}

QString TProgramWindow::Property(const QString& window, const QString& property) const {
  QString output;
  if (!RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property}, &output)) {
    return {};
  }
  // xprop prints a set property as, for example, WM_NAME(STRING) = "Glyphane": the text after the
  // sign is kept and its outer quotes are removed, giving Glyphane. An unset property has no such
  // sign and gives an empty text.
  const qsizetype equals = output.indexOf(QLatin1String(" = "));
  if (equals < 0) return {};
  QString value = output.mid(equals + 3).trimmed();
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
    value = value.mid(1, value.size() - 2);
  }
  return value;
}

QRect TProgramWindow::FrameGeometry() const {
  const QRect client = Geometry();
  const QStringList extents = Property(FWindow, QStringLiteral("_NET_FRAME_EXTENTS"))
                                  .split(QLatin1String(", "), Qt::SkipEmptyParts);
  // Without four extents, as when no window manager sets them, the client area stands for the
  // frame.
  if (extents.size() != 4) return client;
  // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
  // Extents "1, 1, 20, 1" turn a 300 by 200 client at (100, 100) into a 302 by 221 frame at (99,
  // 80).
  return client.marginsAdded(
      QMargins(extents[0].toInt(), extents[2].toInt(), extents[1].toInt(), extents[3].toInt()));
}

QRect TProgramWindow::Geometry() const { return GeometryOf(FWindow); }

QRect TProgramWindow::GeometryOf(const QString& window) const {
  // xwininfo, since xdotool adds the frame's offsets to a framed window's position.
  QString info;
  if (!RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, &info)) return {};
  QMap<QString, int> values;
  for (const QString& line : info.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // Splits at the first colon. Lines whose value is not a number are stored as 0, which does no
    // harm because only four keys are read.
    values.insert(line.section(QLatin1Char(':'), 0, 0).trimmed(),
                  line.section(QLatin1Char(':'), 1).trimmed().toInt());
  }
  return QRect(values.value(QStringLiteral("Absolute upper-left X")),
               values.value(QStringLiteral("Absolute upper-left Y")),
               values.value(QStringLiteral("Width")), values.value(QStringLiteral("Height")));
}

bool TProgramWindow::Focus() const { return RunXdotool({QStringLiteral("windowfocus"), FWindow}); }

bool TProgramWindow::Keys(const QStringList& keys) const {
  // No window is named, so the keys go to whichever has the focus: call Focus() first. An empty
  // list succeeds without running the tool, which would have no key to send.
  return keys.isEmpty() || RunXdotool(QStringList{QStringLiteral("key")} + keys);
}

bool TProgramWindow::Click(QPoint screenPoint) const {
  // --sync waits for the pointer to arrive before the button is pressed. The last move takes it to
  // the screen's corner, so it does not stay over the place clicked.
  return RunXdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                     QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                     QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                     QStringLiteral("0"), QStringLiteral("0")});
}

bool TProgramWindow::Resize(QSize size) const {
  // Success means that the request was sent, not that the window has its new size; Geometry()
  // tells when it has.
  return RunXdotool({QStringLiteral("windowsize"), FWindow, QString::number(size.width()),
                     QString::number(size.height())});
}
