// ShellExecute: "open" hands the target to the opener in UTF-8 and reports the start; other
// operations and empty targets reach no opener; the desktop's opener is started directly,
// with the target as its one argument, whatever characters it holds. ShowWindow reaches a
// window through the handle its maker gave it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/Shell.h"
#include "platform/ShellExecute.h"

namespace {

// The bytes that a writer puts into the named pipe, read until it closes its end; opening the
// pipe waits for the writer to open it.
QByteArray ReadPipe(const QString& path) {
  const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY);
  if (descriptor < 0) return {};
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, count);
  }
  close(descriptor);
  return bytes;
}

}  // namespace

class TShellTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    FOpened.clear();
    FOpenerStarts = true;
    SetShellOpener([this](const std::string& target) {
      FOpened.push_back(target);
      return FOpenerStarts;
    });
  }
  void cleanup() { SetShellOpener({}); }

  void onlyOpenReachesTheOpener_data() {
    QTest::addColumn<QByteArray>("operation");  // "<null>" for no operation
    QTest::addColumn<QByteArray>("file");       // "<null>" for no file
    QTest::addColumn<int>("result");            // 33 for any result above 32
    QTest::addColumn<bool>("opened");
    QTest::newRow("open") << QByteArray("open") << QByteArray("http://a.example/") << 33 << true;
    QTest::newRow("in capitals") << QByteArray("OPEN") << QByteArray("x") << 33 << true;
    QTest::newRow("no operation: open") << QByteArray("<null>") << QByteArray("x") << 33 << true;
    QTest::newRow("another operation")
        << QByteArray("print") << QByteArray("x") << SE_ERR_NOASSOC << false;
    QTest::newRow("open and more")
        << QByteArray("opens") << QByteArray("x") << SE_ERR_NOASSOC << false;
    QTest::newRow("empty operation")
        << QByteArray("") << QByteArray("x") << SE_ERR_NOASSOC << false;
    QTest::newRow("empty file") << QByteArray("open") << QByteArray("") << ERROR_FILE_NOT_FOUND
                                << false;
    QTest::newRow("no file") << QByteArray("open") << QByteArray("<null>") << ERROR_FILE_NOT_FOUND
                             << false;
  }
  void onlyOpenReachesTheOpener() {
    QFETCH(QByteArray, operation);
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(bool, opened);
    const auto orNull = [](const QByteArray& text) {
      return text == "<null>" ? nullptr : text.constData();
    };
    const int returned = ShellExecute(GetDesktopWindow(), orNull(operation), orNull(file), nullptr,
                                      nullptr, SW_SHOWNORMAL);
    QCOMPARE(returned > 32 ? 33 : returned, result);
    QCOMPARE(FOpened.size(), opened ? size_t{1} : size_t{0});
    if (opened) QCOMPARE(FOpened.front(), file.toStdString());
  }

  void theTargetReachesTheOpenerInUtf8() {
    ShellExecute(nullptr, "open", "caract\xE8res.txt", nullptr, nullptr, SW_SHOWNORMAL);
    QCOMPARE(FOpened, std::vector<std::string>{"caract\xC3\xA8res.txt"});
  }

  void anOpenerThatCannotStartIsAnError() {
    FOpenerStarts = false;
    QCOMPARE(ShellExecute(nullptr, "open", "x", nullptr, nullptr, SW_SHOWNORMAL), SE_ERR_NOASSOC);
  }

  // The desktop's opener, replaced on PATH by a script that writes its argument count and
  // arguments into a named pipe.
  void theDesktopOpenerGetsTheTargetAsItsOneArgument() {
    SetShellOpener({});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath("arguments");
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QFile script(folder.filePath("xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + QFile::encodeName(pipe) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()) + ":" + path);

    const QByteArray target = "http://a.example/?q=1&r=2; touch injected $(touch injected) 'a b'";
    const int result =
        ShellExecute(nullptr, "open", target.constData(), nullptr, nullptr, SW_SHOWNORMAL);
    qputenv("PATH", path);
    QVERIFY(result > 32);
    QCOMPARE(ReadPipe(pipe), "1\n" + target + "\n");
    QVERIFY(!QFile::exists(QDir::current().filePath("injected")));
    QVERIFY(!QFile::exists(folder.filePath("injected")));
  }

  // ShowWindow reaches a window through its handle, and never the desktop or no window.
  void showWindowGoesThroughTheHandle() {
    struct TRecordingHandle : TWindowHandle {
      std::vector<bool> calls;
      bool SetShown(bool shown) override {
        const bool was = !calls.empty() && calls.back();
        calls.push_back(shown);
        return was;
      }
    } window;
    QVERIFY(!ShowWindow(&window, SW_SHOWNORMAL));
    QVERIFY(ShowWindow(&window, SW_HIDE));
    QCOMPARE(window.calls, (std::vector<bool>{true, false}));
    QVERIFY(!ShowWindow(GetDesktopWindow(), SW_HIDE));
    QVERIFY(!ShowWindow(nullptr, SW_SHOWNORMAL));
  }

 private:
  std::vector<std::string> FOpened;
  bool FOpenerStarts = true;
};

QTEST_GUILESS_MAIN(TShellTest)
#include "tst_shell.moc"
