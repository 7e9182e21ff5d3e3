// The about box's file facts: the size text in units of 1024 with its decimals chosen by
// the digit count, whatever the C library's numeric locale, and the size and date of a file
// made with a set time, in chosen settings and in the user's.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <iterator>

#include "about/FileFacts.h"
#include "platform/CodePage.h"
#include "platform/LocaleSettings.h"
#include "tests/support/CLocaleFixture.h"
#include "tests/support/FileFixture.h"
#include "tests/support/FormatSettingsFixture.h"

namespace {

// The caption of the about box's file line for the file at path, built from FileDateOf and
// FileSizeOf.
QByteArray FileLineOf(const QString& path) {
  const AnsiString fileName = QFile::encodeName(path).toStdString();
  return QByteArray::fromStdString(DateTimeToStr(FileDateOf(fileName)) + " (" +
                                   FormatByteSize(FileSizeOf(fileName)) + ")");
}

}  // namespace

class TFileFactsTest : public QObject {
  Q_OBJECT

 private slots:
  void formatByteSize_data();
  void formatByteSize();
  void formatByteSizeUnderACommaCLocale_data();
  void formatByteSizeUnderACommaCLocale();
  void fileLineOfAFile_data();
  void fileLineOfAFile();
  void fileLineOfAMissingFile();
  void fileLineInTheUsersSettings();

 private:
  QTemporaryDir FFolder;
};

void TFileFactsTest::formatByteSize_data() {
  QTest::addColumn<qint64>("size");
  QTest::addColumn<bool>("french");  // French settings, else the point settings
  QTest::addColumn<QByteArray>("expected");

  const struct {
    qint64 size;
    const char* french;  // the text with French settings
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
      {472576, "461,5 Ko"},
      {851648, "831,7 Ko"},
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
  for (const auto& row : rows) {
    QTest::addRow("%lld", row.size) << row.size << true << QByteArray(row.french);
    QTest::addRow("%lld, point", row.size)
        << row.size << false << QByteArray::fromStdString(InPointSettings(row.french));
  }
}

void TFileFactsTest::formatByteSize() {
  QFETCH(qint64, size);
  QFETCH(bool, french);
  QFETCH(QByteArray, expected);
  ScopedFormatSettings settings(french ? FrenchSettings() : PointSettings());
  QCOMPARE(QByteArray::fromStdString(FormatByteSize(size)), expected);
}

// The C library's numbers in a comma locale, as Qt leaves them in a French session, change
// nothing: once they gave "8,3,2 Ko" for 851 648 bytes.
void TFileFactsTest::formatByteSizeUnderACommaCLocale_data() { formatByteSize_data(); }

void TFileFactsTest::formatByteSizeUnderACommaCLocale() {
  ScopedCommaNumericLocale comma;
  if (!comma.Active()) QSKIP("the system lacks fr_FR.UTF-8 (Debian: locales-all)");
  formatByteSize();
}

void TFileFactsTest::fileLineOfAFile_data() {
  QTest::addColumn<qint64>("size");
  QTest::addColumn<qint64>("lastWrite");
  QTest::addColumn<QByteArray>("expected");

  QTest::newRow("14 July 2005") << qint64(472576) << qint64(LocalTime(2005, 7, 14, 9, 5, 6))
                                << QByteArray("14/07/2005 09:05:06 (461,5 Ko)");
  QTest::newRow("odd seconds") << qint64(472576) << qint64(LocalTime(2005, 7, 14, 9, 5, 7))
                               << QByteArray("14/07/2005 09:05:06 (461,5 Ko)");
  QTest::newRow("midnight") << qint64(0) << qint64(LocalTime(2005, 7, 14, 0, 0, 0))
                            << QByteArray("14/07/2005 (0,00    o)");
  QTest::newRow("before 1980 is unknown") << qint64(1) << qint64(LocalTime(1975, 6, 1, 12, 0, 0))
                                          << QByteArray("30/12/1899 (1,00    o)");
  QTest::newRow("3 GiB") << qint64(3LL << 30) << qint64(LocalTime(2005, 7, 14, 9, 5, 6))
                         << QByteArray("14/07/2005 09:05:06 (3,00 Go)");
}

void TFileFactsTest::fileLineOfAFile() {
  QFETCH(qint64, size);
  QFETCH(qint64, lastWrite);
  QFETCH(QByteArray, expected);
  ScopedFormatSettings french(FrenchSettings());
  const QString path = FFolder.filePath("chart.exe");
  if (!MakeFile(path, size, static_cast<time_t>(lastWrite)))
    QSKIP("the file system cannot hold the file");
  const QByteArray line = FileLineOf(path);
  QFile::remove(path);
  QCOMPARE(line, expected);
}

void TFileFactsTest::fileLineOfAMissingFile() {
  ScopedFormatSettings french(FrenchSettings());
  const AnsiString missing = QFile::encodeName(FFolder.filePath("missing.exe")).toStdString();
  QCOMPARE(FileSizeOf(missing), -1LL);
  QCOMPARE(FileDateOf(missing), 0.0);
  QCOMPARE(FormatByteSize(FileSizeOf(missing)), AnsiString("-1,00    o"));
  QCOMPARE(DateTimeToStr(FileDateOf(missing)), AnsiString("30/12/1899"));
  QCOMPARE(FileSizeOf(""), -1LL);
}

// The file line as the user sees it, in the settings taken from the environment at start:
// the locales these tests are registered in.
void TFileFactsTest::fileLineInTheUsersSettings() {
  const struct {
    const char* locale;
    const char* line;
  } lines[] = {
      {"C.UTF-8", "07/14/05 09:05:06 (461.5 Ko)"},
      {"fr_FR.UTF-8", "14/07/2005 09:05:06 (461,5 Ko)"},
  };
  const QByteArray locale = qgetenv("LC_ALL");
  const auto known = std::find_if(std::begin(lines), std::end(lines),
                                  [&](const auto& entry) { return locale == entry.locale; });
  if (known == std::end(lines))
    QSKIP(QByteArray("no file line known for LC_ALL=" + locale).constData());
  if (!LocaleSettings::Named(known->locale, CodePage::System()))
    QSKIP("the system lacks this locale (Debian: locales-all)");
  const QString path = FFolder.filePath("chart.exe");
  QVERIFY(MakeFile(path, 472576, LocalTime(2005, 7, 14, 9, 5, 6)));
  const QByteArray line = FileLineOf(path);
  QFile::remove(path);
  QCOMPARE(line, QByteArray(known->line));
}

QTEST_GUILESS_MAIN(TFileFactsTest)
#include "tst_filefacts.moc"
