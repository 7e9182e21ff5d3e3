// The file functions: ExpandFileName's resolution, and FindFirst's size, attributes and
// packed local last-write time, made from files the test writes with set times.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/FileFixture.h"
#include "toolkit/SysUtils.h"

class TFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void expandFileName_data();
  void expandFileName();
  void findFirstTime_data();
  void findFirstTime();
  void findFirstSizeIs64Bit();
  void findFirstAttributes_data();
  void findFirstAttributes();
  void fileExists_data();
  void fileExists();

 private:
  QTemporaryDir FFolder;
  QString FSavedDirectory;
};

void TFilesTest::initTestCase() {
  QVERIFY(FFolder.isValid());
  FSavedDirectory = QDir::currentPath();
  QVERIFY(QDir::setCurrent(FFolder.path()));
  QVERIFY(QDir().mkdir("folder"));
  QVERIFY(MakeFile("plain.txt", 10, LocalTime(2005, 7, 14, 9, 5, 6)));
  QVERIFY(MakeFile(".hidden", 1, LocalTime(2005, 7, 14, 9, 5, 6)));
  QVERIFY(MakeFile("a*b", 1, LocalTime(2005, 7, 14, 9, 5, 6)));
  QVERIFY(QFile::link("plain.txt", "link.txt"));
  QVERIFY(QFile::link("missing.txt", "dangling.txt"));
}

void TFilesTest::cleanupTestCase() { QDir::setCurrent(FSavedDirectory); }

void TFilesTest::expandFileName_data() {
  QTest::addColumn<QByteArray>("path");
  QTest::addColumn<QByteArray>("expected");  // "<cwd>" stands for the current directory

  QTest::newRow("relative") << QByteArray("chart.exe") << QByteArray("<cwd>/chart.exe");
  QTest::newRow("dot and dot-dot") << QByteArray("./a/../b") << QByteArray("<cwd>/b");
  QTest::newRow("absolute cleaned") << QByteArray("/x//y/./z") << QByteArray("/x/y/z");
  QTest::newRow("above the root") << QByteArray("/../x") << QByteArray("/x");
  QTest::newRow("root") << QByteArray("/") << QByteArray("/");
  QTest::newRow("trailing separator kept") << QByteArray("/a/b/") << QByteArray("/a/b/");
  QTest::newRow("bytes as they are") << QByteArray("/caf\xE9") << QByteArray("/caf\xE9");
  QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TFilesTest::expandFileName() {
  QFETCH(QByteArray, path);
  QFETCH(QByteArray, expected);
  expected.replace("<cwd>", QFile::encodeName(QDir::currentPath()));
  QCOMPARE(QByteArray::fromStdString(ExpandFileName(path.toStdString())), expected);
}

void TFilesTest::findFirstTime_data() {
  QTest::addColumn<qint64>("lastWrite");
  QTest::addColumn<int>("expected");

  QTest::newRow("even second") << qint64(LocalTime(2005, 7, 14, 9, 5, 6))
                               << PackedFileDate(2005, 7, 14, 9, 5, 6);
  QTest::newRow("odd second goes to the even one below")
      << qint64(LocalTime(2005, 7, 14, 9, 5, 7)) << PackedFileDate(2005, 7, 14, 9, 5, 6);
  QTest::newRow("midnight") << qint64(LocalTime(2005, 7, 14, 0, 0, 0))
                            << PackedFileDate(2005, 7, 14, 0, 0, 0);
  QTest::newRow("winter") << qint64(LocalTime(2010, 1, 31, 23, 59, 59))
                          << PackedFileDate(2010, 1, 31, 23, 59, 58);
  QTest::newRow("first packed second")
      << qint64(LocalTime(1980, 1, 1, 0, 0, 0)) << PackedFileDate(1980, 1, 1, 0, 0, 0);
  QTest::newRow("before 1980 has no packed form")
      << qint64(LocalTime(1979, 12, 31, 23, 59, 59)) << 0;
  QTest::newRow("start of the clock") << qint64(0) << 0;
  QTest::newRow("after 2107 has no packed form") << qint64(LocalTime(2108, 1, 1, 0, 0, 0)) << 0;
}

void TFilesTest::findFirstTime() {
  QFETCH(qint64, lastWrite);
  QFETCH(int, expected);
  QVERIFY(MakeFile("timed.txt", 3, static_cast<time_t>(lastWrite)));
  TSearchRec found;
  QCOMPARE(FindFirst(ExpandFileName("timed.txt"), faAnyFile, found), 0);
  QCOMPARE(found.Time, expected);
  QCOMPARE(found.Name, AnsiString("timed.txt"));
  FindClose(found);
}

void TFilesTest::findFirstSizeIs64Bit() {
  const qint64 threeGiB = 3LL << 30;
  if (!MakeFile("large.bin", threeGiB, LocalTime(2005, 7, 14, 9, 5, 6)))
    QSKIP("the file system cannot hold a sparse file of 3 GiB");
  TSearchRec found;
  QCOMPARE(FindFirst("large.bin", faAnyFile, found), 0);
  QFile::remove("large.bin");
  QCOMPARE(found.Size, threeGiB);
}

void TFilesTest::findFirstAttributes_data() {
  QTest::addColumn<QByteArray>("path");
  QTest::addColumn<int>("attr");
  QTest::addColumn<bool>("found");
  QTest::addColumn<int>("attributes");
  QTest::addColumn<qint64>("size");

  QTest::newRow("file") << QByteArray("plain.txt") << faAnyFile << true << 0 << qint64(10);
  QTest::newRow("file without asking for any")
      << QByteArray("plain.txt") << 0 << true << 0 << qint64(10);
  QTest::newRow("link to a file") << QByteArray("link.txt") << faAnyFile << true << 0 << qint64(10);
  QTest::newRow("directory") << QByteArray("folder") << faAnyFile << true << faDirectory
                             << qint64(0);
  QTest::newRow("directory not asked for") << QByteArray("folder") << 0 << false << 0 << qint64(0);
  QTest::newRow("hidden") << QByteArray(".hidden") << faAnyFile << true << faHidden << qint64(1);
  QTest::newRow("hidden not asked for") << QByteArray(".hidden") << 0 << false << 0 << qint64(0);
  QTest::newRow("star is a name, not a pattern")
      << QByteArray("a*b") << faAnyFile << true << 0 << qint64(1);
  QTest::newRow("no pattern matching") << QByteArray("*") << faAnyFile << false << 0 << qint64(0);
  QTest::newRow("missing") << QByteArray("missing.txt") << faAnyFile << false << 0 << qint64(0);
  QTest::newRow("dangling link") << QByteArray("dangling.txt") << faAnyFile << false << 0
                                 << qint64(0);
  QTest::newRow("empty") << QByteArray("") << faAnyFile << false << 0 << qint64(0);
  QTest::newRow("zero byte inside")
      << QByteArray("plain.txt\0x", 11) << faAnyFile << false << 0 << qint64(0);
}

void TFilesTest::findFirstAttributes() {
  QFETCH(QByteArray, path);
  QFETCH(int, attr);
  QFETCH(bool, found);
  QFETCH(int, attributes);
  QFETCH(qint64, size);
  TSearchRec searchRec;
  const int result = FindFirst(path.toStdString(), attr, searchRec);
  QCOMPARE(result == 0, found);
  if (!found) return;
  QCOMPARE(searchRec.Attr & ~faReadOnly, attributes);
  QCOMPARE(searchRec.Size, size);
  FindClose(searchRec);
}

void TFilesTest::fileExists_data() {
  QTest::addColumn<QByteArray>("path");
  QTest::addColumn<bool>("exists");

  QTest::newRow("file") << QByteArray("plain.txt") << true;
  QTest::newRow("full path") << QByteArray::fromStdString(ExpandFileName("plain.txt")) << true;
  QTest::newRow("link to a file") << QByteArray("link.txt") << true;
  QTest::newRow("directory") << QByteArray("folder") << false;
  QTest::newRow("dangling link") << QByteArray("dangling.txt") << false;
  QTest::newRow("missing") << QByteArray("missing.txt") << false;
  QTest::newRow("empty") << QByteArray("") << false;
}

void TFilesTest::fileExists() {
  QFETCH(QByteArray, path);
  QFETCH(bool, exists);
  QCOMPARE(FileExists(path.toStdString()), exists);
}

QTEST_GUILESS_MAIN(TFilesTest)
#include "tst_files.moc"
