#include "e2e/ProgramWindow.h"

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
  if (!process.waitForFinished(StepTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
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
  FProcess.terminate();
  if (!FProcess.waitForFinished(StepTimeoutMs)) {
    FProcess.kill();
    FProcess.waitForFinished(StepTimeoutMs);
  }
}

bool TProgramWindow::Start(const QString& program, const QString& display, const QString& title) {
  if (!FRuntimeDir.isValid()) {
    FFailure = QStringLiteral("no temporary runtime directory");
    return false;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
  FProcess.setProcessEnvironment(environment);
  FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
  FProcess.start(program, {});
  if (!FProcess.waitForStarted(StepTimeoutMs)) {
    FFailure = QStringLiteral("the program did not start: ") + FProcess.errorString();
    return false;
  }
  const QStringList search = {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"),
                              QLatin1Char('^') + title + QLatin1Char('$')};
  const bool shown = QTest::qWaitFor(
      [&] {
        QString found;
        if (!Running() || !RunXdotool(search, &found)) return !Running();
        FWindow = found.section(QLatin1Char('\n'), 0, 0).trimmed();
        return !FWindow.isEmpty();
      },
      WindowTimeoutMs);
  if (!Running()) {
    FFailure =
        QStringLiteral("the program ended at start-up, exit code %1").arg(FProcess.exitCode());
    return false;
  }
  if (!shown || FWindow.isEmpty()) {
    FFailure = QStringLiteral("no window titled \"%1\" showed").arg(title);
    return false;
  }
  return true;
}

QRect TProgramWindow::Geometry() const {
  QString shell;
  if (!RunXdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), FWindow},
                  &shell)) {
    return {};
  }
  QMap<QString, int> values;
  for (const QString& line : shell.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
  }
  return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
               values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

bool TProgramWindow::Focus() const { return RunXdotool({QStringLiteral("windowfocus"), FWindow}); }

bool TProgramWindow::Keys(const QStringList& keys) const {
  return keys.isEmpty() || RunXdotool(QStringList{QStringLiteral("key")} + keys);
}

bool TProgramWindow::Click(QPoint screenPoint) const {
  return RunXdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                     QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                     QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                     QStringLiteral("0"), QStringLiteral("0")});
}

bool TProgramWindow::Resize(QSize size) const {
  return RunXdotool({QStringLiteral("windowsize"), FWindow, QString::number(size.width()),
                     QString::number(size.height())});
}
