// Path shortening: the chain of candidates for Windows paths with drives and for POSIX
// paths, measured one pixel per character so that a limit picks the candidate.

#include <QtTest>

#include "toolkit/FileCtrl.h"

namespace {

int OnePixelPerCharacter(const AnsiString& text) { return static_cast<int>(text.size()); }

}  // namespace

class TMinimizeNameTest : public QObject {
  Q_OBJECT

 private slots:
  void candidates_data();
  void candidates();
  void alwaysEndsAtTheName_data();
  void alwaysEndsAtTheName();
};

void TMinimizeNameTest::candidates_data() {
  QTest::addColumn<QByteArray>("path");
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("maxWidth");
  QTest::addColumn<QByteArray>("expected");

  const int windows = int(TPathStyle::Windows);
  const int posix = int(TPathStyle::Posix);
  const QByteArray chart = "C:\\Apps\\Tools\\Fonts\\chart.exe";  // 29 characters
  QTest::newRow("fits unchanged") << chart << windows << 29 << chart;
  QTest::newRow("first cut") << chart << windows << 28
                             << QByteArray("C:\\...\\Tools\\Fonts\\chart.exe");
  QTest::newRow("second cut") << chart << windows << 27 << QByteArray("C:\\...\\Fonts\\chart.exe");
  QTest::newRow("third cut") << chart << windows << 21 << QByteArray("C:\\...\\chart.exe");
  QTest::newRow("drive dropped") << chart << windows << 15 << QByteArray("...\\chart.exe");
  QTest::newRow("bare name") << chart << windows << 12 << QByteArray("chart.exe");
  QTest::newRow("bare name kept when too wide") << chart << windows << 0 << QByteArray("chart.exe");
  QTest::newRow("no drive never gets one")
      << QByteArray("\\Apps\\Tools\\chart.exe") << windows << 19 << QByteArray("\\...\\chart.exe");
  QTest::newRow("drive and name only")
      << QByteArray("C:chart.exe") << windows << 10 << QByteArray("chart.exe");
  QTest::newRow("relative Windows path") << QByteArray("Apps\\Tools\\chart.exe") << windows << 19
                                         << QByteArray("...\\Tools\\chart.exe");
  QTest::newRow("UNC-style start") << QByteArray("\\\\server\\share\\chart.exe") << windows << 22
                                   << QByteArray("\\...\\share\\chart.exe");

  const QByteArray home = "/home/anne/apps/glyphane";  // 24 characters
  QTest::newRow("POSIX fits") << home << posix << 24 << home;
  QTest::newRow("POSIX first cut") << home << posix << 23 << QByteArray("/.../anne/apps/glyphane");
  QTest::newRow("POSIX second cut") << home << posix << 18 << QByteArray("/.../apps/glyphane");
  QTest::newRow("POSIX third cut") << home << posix << 13 << QByteArray("/.../glyphane");
  QTest::newRow("POSIX root dropped") << home << posix << 12 << QByteArray(".../glyphane");
  QTest::newRow("POSIX bare name") << home << posix << 11 << QByteArray("glyphane");
  QTest::newRow("POSIX colon is a name character")
      << QByteArray("/a:b/e:f/c:d") << posix << 11 << QByteArray("/.../c:d");
  QTest::newRow("POSIX backslash is a name character")
      << QByteArray("/a\\b/e\\f/c\\d") << posix << 11 << QByteArray("/.../c\\d");
  QTest::newRow("hidden directory first")
      << QByteArray("/.a/b/c/name") << posix << 11 << QByteArray("/.../c/name");
}

void TMinimizeNameTest::candidates() {
  QFETCH(QByteArray, path);
  QFETCH(int, style);
  QFETCH(int, maxWidth);
  QFETCH(QByteArray, expected);
  const AnsiString result = MinimizeName(path.toStdString(), OnePixelPerCharacter, maxWidth,
                                         static_cast<TPathStyle>(style));
  QCOMPARE(QByteArray::fromStdString(result), expected);
}

// Odd paths must still come down to their name, in a bounded number of measurements.
void TMinimizeNameTest::alwaysEndsAtTheName_data() {
  QTest::addColumn<QByteArray>("path");
  QTest::addColumn<int>("style");
  QTest::addColumn<QByteArray>("name");

  const int windows = int(TPathStyle::Windows);
  const int posix = int(TPathStyle::Posix);
  QTest::newRow("empty") << QByteArray("") << windows << QByteArray("");
  QTest::newRow("separator only") << QByteArray("\\") << windows << QByteArray("");
  QTest::newRow("drive only") << QByteArray("C:") << windows << QByteArray("");
  QTest::newRow("colons") << QByteArray("::::x") << windows << QByteArray("x");
  QTest::newRow("colon inside") << QByteArray("\\abc:name") << windows << QByteArray("name");
  QTest::newRow("many separators") << QByteArray("C:\\\\\\\\x") << windows << QByteArray("x");
  QTest::newRow("dots") << QByteArray("...\\...\\.\\..\\x") << windows << QByteArray("x");
  QTest::newRow("ellipsis as a directory") << QByteArray("\\...\\x") << windows << QByteArray("x");
  QTest::newRow("POSIX root") << QByteArray("/") << posix << QByteArray("");
  QTest::newRow("POSIX separators") << QByteArray("////x") << posix << QByteArray("x");
  QTest::newRow("POSIX dots") << QByteArray(".../.../../x") << posix << QByteArray("x");
  QTest::newRow("POSIX trailing separator") << QByteArray("/a/b/") << posix << QByteArray("");
}

void TMinimizeNameTest::alwaysEndsAtTheName() {
  QFETCH(QByteArray, path);
  QFETCH(int, style);
  QFETCH(QByteArray, name);
  int measurements = 0;
  const auto neverFits = [&measurements](const AnsiString&) {
    ++measurements;
    return 1;
  };
  const AnsiString result =
      MinimizeName(path.toStdString(), neverFits, 0, static_cast<TPathStyle>(style));
  QCOMPARE(QByteArray::fromStdString(result), name);
  QVERIFY2(measurements <= 2 * path.size() + 3, QByteArray::number(measurements).constData());
}

QTEST_APPLESS_MAIN(TMinimizeNameTest)
#include "tst_minimizename.moc"
