// The about box's file facts: the size text in units of 1024 with its decimals chosen by
// the digit count, and the size and date of a file made with a set time.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "FileFixture.h"
#include "FormatSettingsFixture.h"
#include "about/FileFacts.h"

// Checks the size text by itself over a table, then the whole date-and-size line for real files,
// then the answers for a file that is not there. The files are made in a temporary folder with a
// chosen size and last-write time, and their names go through the same calls the about box's line
// is built from. FormatByteSize and DateTimeToStr take no settings argument, so each slot that
// uses them must first install the French settings through ScopedFormatSettings.
class TestFileFacts : public QObject {
  Q_OBJECT

 private slots:
  void formatByteSize_data();
  void formatByteSize();
  void fileLineOfAFile_data();
  void fileLineOfAFile();
  void fileLineOfAMissingFile();

 private:
  // Shared by the file slots and deleted with its contents when the test object goes.
  QTemporaryDir FFolder;
};

// The count of decimal digits in the byte size picks both unit and decimals; only the division
// uses 1024. 1000 has four digits, so it is already in Ko: 1000 / 1024 gives 0,98. Within a unit
// the third digit costs a decimal: 99999 gives 97,66 but 100000, with six digits, gives 97,7,
// although both quotients are about 97,66.
void TestFileFacts::formatByteSize_data() {
  QTest::addColumn<qint64>("size");
  QTest::addColumn<QByteArray>("expected");  // French settings

  const struct {
    qint64 size;
    const char* text;
  } rows[] = {
      {0, "0,00    o"},
      {1, "1,00    o"},
      {9, "9,00    o"},
      {10, "10,00    o"},
      {999, "999,0    o"},
      {1000, "0,98 Ko"},
      {1023, "1,00 Ko"},
      {1024, "1,00 Ko"},
      {1152, "1,13 Ko"},
      {4096, "4,00 Ko"},
      {65536, "64,00 Ko"},
      {99999, "97,66 Ko"},
      {100000, "97,7 Ko"},
      {999999, "976,6 Ko"},
      {1000000, "0,95 Mo"},
      {1000000000, "0,93 Go"},
      {2147483647, "2,00 Go"},
      {-1, "-1,00    o"},
      // Beyond 32 bits the same rule goes on, with units past " To".
      {2147483648LL, "2,00 Go"},
      {999999999999LL, "931,3 Go"},
      {1000000000000LL, "0,91 To"},
      {1000000000000000LL, "0,89 Po"},
      {1000000000000000000LL, "0,87 Eo"},
      {9223372036854775807LL, "8,00 Eo"},
  };
  for (const auto& row : rows)
    QTest::newRow(QByteArray::number(row.size).constData()) << row.size << QByteArray(row.text);
}

void TestFileFacts::formatByteSize() {
  QFETCH(qint64, size);
  QFETCH(QByteArray, expected);
  ScopedFormatSettings french(FrenchSettings());
  QCOMPARE(QByteArray::fromStdString(FormatByteSize(size)), expected);
}

// The caption of the about box's file line, built from FileDateOf and FileSizeOf.
void TestFileFacts::fileLineOfAFile_data() {
  // The times are built from local fields and shown as local time, so the expected texts hold in
  // other time zones too.
  QTest::addColumn<qint64>("size");
  QTest::addColumn<qint64>("lastWrite");
  QTest::addColumn<QByteArray>("expected");

  // 472576 / 1024 is exactly 461,5, and six digits allow one decimal.
  QTest::newRow("14 July 2005") << qint64(472576) << qint64(LocalTime(2005, 7, 14, 9, 5, 6))
                                << QByteArray("14/07/2005 09:05:06 (461,5 Ko)");
  // The second 7 comes back as 6: file dates are kept in steps of two seconds, rounded down.
  QTest::newRow("odd seconds") << qint64(472576) << qint64(LocalTime(2005, 7, 14, 9, 5, 7))
                               << QByteArray("14/07/2005 09:05:06 (461,5 Ko)");
  // At midnight the time part is zero and DateTimeToStr leaves it out.
  QTest::newRow("midnight") << qint64(0) << qint64(LocalTime(2005, 7, 14, 0, 0, 0))
                            << QByteArray("14/07/2005 (0,00    o)");
  // Years before 1980 have no packed file date, so the date is 0, which is 30/12/1899 at midnight.
  // The size is still read.
  QTest::newRow("before 1980 is unknown") << qint64(1) << qint64(LocalTime(1975, 6, 1, 12, 0, 0))
                                          << QByteArray("30/12/1899 (1,00    o)");
  // 3221225472 bytes do not fit a signed 32-bit integer; the file is sparse and takes almost no
  // disk space.
  QTest::newRow("3 GiB") << qint64(3LL << 30) << qint64(LocalTime(2005, 7, 14, 9, 5, 6))
                         << QByteArray("14/07/2005 09:05:06 (3,00 Go)");
}

void TestFileFacts::fileLineOfAFile() {
  QFETCH(qint64, size);
  QFETCH(qint64, lastWrite);
  QFETCH(QByteArray, expected);
  ScopedFormatSettings french(FrenchSettings());
  const QString path = FFolder.filePath("chart.exe");
  if (!MakeFile(path, size, static_cast<time_t>(lastWrite)))
    QSKIP("the file system cannot hold the file");
  const AnsiString fileName = QFile::encodeName(path).toStdString();
  const AnsiString line =
      DateTimeToStr(FileDateOf(fileName)) + " (" + FormatByteSize(FileSizeOf(fileName)) + ")";
  // Removed before the comparison, because a failing QCOMPARE returns at once. The line is already
  // built, and the next row makes its file at the same path.
  QFile::remove(path);
  QCOMPARE(QByteArray::fromStdString(line), expected);
}

// Failure is reported by value, -1 for the size and 0 for the date, and the formatting functions
// treat these as ordinary numbers. An empty name gives the same -1.
void TestFileFacts::fileLineOfAMissingFile() {
  ScopedFormatSettings french(FrenchSettings());
  const AnsiString missing = QFile::encodeName(FFolder.filePath("missing.exe")).toStdString();
  QCOMPARE(FileSizeOf(missing), -1LL);
  QCOMPARE(FileDateOf(missing), 0.0);
  QCOMPARE(FormatByteSize(FileSizeOf(missing)), AnsiString("-1,00    o"));
  QCOMPARE(DateTimeToStr(FileDateOf(missing)), AnsiString("30/12/1899"));
  QCOMPARE(FileSizeOf(""), -1LL);
}

QTEST_APPLESS_MAIN(TestFileFacts)
#include "tst_filefacts.moc"
