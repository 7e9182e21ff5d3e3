// Dates: the packed file date, the day count from 30 December 1899, and DateTimeToStr,
// which leaves out a time of exactly midnight.

#include <QtTest>

#include "tests/support/FileFixture.h"
#include "tests/support/FormatSettingsFixture.h"
#include "toolkit/SysUtils.h"

class TDatesTest : public QObject {
  Q_OBJECT

 private slots:
  void fileDateToDateTime_data();
  void fileDateToDateTime();
  void invalidFileDateRaises_data();
  void invalidFileDateRaises();
  void dateTimeToStr_data();
  void dateTimeToStr();
  void formatDateTime_data();
  void formatDateTime();
  void encodeRejectsWhatDoesNotExist();
};

void TDatesTest::fileDateToDateTime_data() {
  QTest::addColumn<int>("packed");
  QTest::addColumn<double>("expected");

  QTest::newRow("first packed day")
      << PackedFileDate(1980, 1, 1, 0, 0, 0) << EncodeDate(1980, 1, 1);
  QTest::newRow("14 July 2005 09:05:06")
      << PackedFileDate(2005, 7, 14, 9, 5, 6) << EncodeDate(2005, 7, 14) + EncodeTime(9, 5, 6, 0);
  QTest::newRow("last packed second") << PackedFileDate(2107, 12, 31, 23, 59, 58)
                                      << EncodeDate(2107, 12, 31) + EncodeTime(23, 59, 58, 0);
  QTest::newRow("leap day") << PackedFileDate(2024, 2, 29, 12, 0, 0)
                            << EncodeDate(2024, 2, 29) + EncodeTime(12, 0, 0, 0);
}

void TDatesTest::fileDateToDateTime() {
  QFETCH(int, packed);
  QFETCH(double, expected);
  QCOMPARE(FileDateToDateTime(packed), expected);
}

void TDatesTest::invalidFileDateRaises_data() {
  QTest::addColumn<int>("packed");

  QTest::newRow("zero") << 0;
  QTest::newRow("month 13") << PackedFileDate(2005, 13, 1, 0, 0, 0);
  QTest::newRow("31 April") << PackedFileDate(2005, 4, 31, 0, 0, 0);
  QTest::newRow("29 February 2005") << PackedFileDate(2005, 2, 29, 0, 0, 0);
  QTest::newRow("hour 24") << PackedFileDate(2005, 7, 14, 24, 0, 0);
  QTest::newRow("minute 60") << PackedFileDate(2005, 7, 14, 0, 60, 0);
  QTest::newRow("second 60") << PackedFileDate(2005, 7, 14, 0, 0, 60);
}

void TDatesTest::invalidFileDateRaises() {
  QFETCH(int, packed);
  QVERIFY_THROWS_EXCEPTION(EConvertError, FileDateToDateTime(packed));
}

void TDatesTest::dateTimeToStr_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QByteArray>("expected");  // French settings

  QTest::newRow("date 0") << 0.0 << QByteArray("30/12/1899");
  QTest::newRow("midnight shows the date alone")
      << EncodeDate(2005, 7, 14) << QByteArray("14/07/2005");
  QTest::newRow("with time") << EncodeDate(2005, 7, 14) + EncodeTime(9, 5, 6, 0)
                             << QByteArray("14/07/2005 09:05:06");
  QTest::newRow("one second past midnight")
      << EncodeDate(2005, 7, 14) + EncodeTime(0, 0, 1, 0) << QByteArray("14/07/2005 00:00:01");
  QTest::newRow("milliseconds do not count")
      << EncodeDate(2005, 7, 14) + EncodeTime(0, 0, 0, 400) << QByteArray("14/07/2005");
  QTest::newRow("negative: day before, time forward") << -1.25 << QByteArray("29/12/1899 06:00:00");
  QTest::newRow("rounds up into the next day")
      << EncodeDate(2005, 7, 14) + 0.9999999999 << QByteArray("15/07/2005");
}

void TDatesTest::dateTimeToStr() {
  QFETCH(double, value);
  QFETCH(QByteArray, expected);
  ScopedFormatSettings french(FrenchSettings());
  QCOMPARE(QByteArray::fromStdString(DateTimeToStr(value)), expected);
}

void TDatesTest::formatDateTime_data() {
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<double>("value");
  QTest::addColumn<QByteArray>("expected");

  const double morning = EncodeDate(2005, 7, 4) + EncodeTime(9, 5, 6, 0);
  const double evening = EncodeDate(2005, 7, 4) + EncodeTime(21, 5, 6, 0);
  const double noon = EncodeDate(2005, 7, 4) + EncodeTime(12, 0, 0, 0);
  const double midnight = EncodeDate(2005, 7, 4);
  QTest::newRow("short forms") << QByteArray("d/m/yy h:n:s") << morning
                               << QByteArray("4/7/05 9:5:6");
  QTest::newRow("upper case letters")
      << QByteArray("DD.MM.YYYY HH:NN:SS") << morning << QByteArray("04.07.2005 09:05:06");
  QTest::newRow("am/pm as written") << QByteArray("h:nn am/pm") << evening << QByteArray("9:05 pm");
  QTest::newRow("AM/PM") << QByteArray("hh:nn AM/PM") << morning << QByteArray("09:05 AM");
  QTest::newRow("noon is 12 pm") << QByteArray("h a/p") << noon << QByteArray("12 p");
  QTest::newRow("midnight is 12 am") << QByteArray("h ampm") << midnight << QByteArray("12 AM");
  QTest::newRow("am/pm before the hour") << QByteArray("ampm h") << evening << QByteArray("PM 9");
  QTest::newRow("quoted letters") << QByteArray("\"day\" d 'at' h") << morning
                                  << QByteArray("day 4 at 9");
  QTest::newRow("unclosed quote") << QByteArray("d \"rest") << morning << QByteArray("4 rest");
  QTest::newRow("other bytes literal") << QByteArray("yyyy\xB3mm") << morning
                                       << QByteArray(
                                              "2005\xB3"
                                              "07");
  QTest::newRow("year 1") << QByteArray("yyyy") << EncodeDate(1, 1, 1) << QByteArray("0001");
}

void TDatesTest::formatDateTime() {
  QFETCH(QByteArray, format);
  QFETCH(double, value);
  QFETCH(QByteArray, expected);
  QCOMPARE(
      QByteArray::fromStdString(FormatDateTime(format.toStdString(), value, TFormatSettings())),
      expected);
}

void TDatesTest::encodeRejectsWhatDoesNotExist() {
  QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeDate(2005, 2, 29));
  QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeDate(0, 1, 1));
  QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeTime(0, 0, 0, 1000));
  QVERIFY_THROWS_EXCEPTION(EConvertError, DateTimeToStr(1e300));
  QVERIFY_THROWS_EXCEPTION(EConvertError, DateTimeToStr(std::nan("")));
}

QTEST_GUILESS_MAIN(TDatesTest)
#include "tst_dates.moc"
