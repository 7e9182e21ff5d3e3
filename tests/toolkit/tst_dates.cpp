// Dates: the packed file date, the day count from 30 December 1899, and DateTimeToStr,
// which leaves out a time of exactly midnight.

#include <QtTest>

#include <langinfo.h>
#include <locale.h>

#include <ctime>
#include <optional>

#include "platform/CodePage.h"
#include "platform/LocaleSettings.h"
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
  void everyInstalledLocaleWritesItsOwnDate();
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
  // 4 July 2005 was a Monday.
  QTest::newRow("names of the day and the month")
      << QByteArray("ddd d mmm, dddd d mmmm") << morning << QByteArray("Mon 4 Jul, Monday 4 July");
  QTest::newRow("five letters are the long name too")
      << QByteArray("ddddd mmmmm") << morning << QByteArray("Monday July");
  QTest::newRow("Sunday and December")
      << QByteArray("dddd mmmm") << EncodeDate(2005, 12, 25) << QByteArray("Sunday December");
  QTest::newRow("day 0 was a Saturday") << QByteArray("ddd") << 0.0 << QByteArray("Sat");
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

namespace {

// The C library's own text for a date and a time in a locale, as `date +%x` prints it.
std::string LocaleWrites(locale_t locale, const std::string& format, const std::tm& when) {
  char text[256] = {};
  return std::string(text, strftime_l(text, sizeof text, format.c_str(), &when, locale));
}

// Where the year, the month and the day stand in a text: the order of the three, or nothing
// when one of them is not there in Western digits or as the month's name.
std::optional<std::string> FieldOrder(const std::string& text, const std::string& longMonth,
                                      const std::string& shortMonth) {
  const auto at = [&text](const std::string& what) {
    return what.empty() ? std::string::npos : text.find(what);
  };
  size_t month = at(longMonth);
  if (month == std::string::npos) month = at(shortMonth);
  if (month == std::string::npos) month = at("7");
  size_t year = at("2026");
  if (year == std::string::npos) year = at("26");
  const size_t day = at("14");
  if (month == std::string::npos || year == std::string::npos || day == std::string::npos)
    return std::nullopt;
  std::vector<std::pair<size_t, char>> fields{{year, 'y'}, {month, 'm'}, {day, 'd'}};
  std::sort(fields.begin(), fields.end());
  return std::string{fields[0].second, fields[1].second, fields[2].second};
}

// The text with runs of blanks as one and none at the ends: %e and %l pad with a blank, where
// the toolkit's d and h write the single digit.
std::string Unpadded(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == ' ' && (result.empty() || result.back() == ' ')) continue;
    result += c;
  }
  if (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

// A strftime format without its time zone (%Z, %z) and the blanks before it.
std::string WithoutTimeZone(std::string format) {
  for (size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 1)) {
    if (at + 1 >= format.size() || (format[at + 1] != 'Z' && format[at + 1] != 'z')) continue;
    size_t from = at;
    while (from > 0 && format[from - 1] == ' ') --from;
    format.erase(from, at + 2 - from);
    at = from == 0 ? 0 : from - 1;
  }
  return format;
}

}  // namespace

// A file of 14 July 2026 09:05:06 in the about box, under every UTF-8 locale that the system
// has: no '?', the date's fields in the locale's own order, the time as it writes it.
void TDatesTest::everyInstalledLocaleWritesItsOwnDate() {
  QProcess list;
  list.start("locale", {"-a"});
  QVERIFY(list.waitForFinished());
  const QStringList names = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 6;
  when.tm_mday = 14;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 6;
  when.tm_wday = 2;
  const double value = EncodeDate(2026, 7, 14) + EncodeTime(9, 5, 6, 0);
  int ordered = 0;
  int timed = 0;
  int locales = 0;
  for (const QString& name : names) {
    if (!name.endsWith(".utf8")) continue;
    const std::string locale = name.toStdString();
    const CodePage codePage = CodePage::ForNumber(CodePage::NumberForLocale(locale));
    const std::optional<LocaleSettings> read = LocaleSettings::Named(locale, codePage);
    locale_t c = newlocale(LC_ALL_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
    if (!read || c == nullptr) {
      if (c != nullptr) freelocale(c);
      continue;
    }
    ++locales;
    const TFormatSettings settings = TFormatSettings::FromLocale(*read);
    const std::string written = DateTimeToStr(value, settings);
    const std::string date =
        codePage.ToUtf8(FormatDateTime(settings.ShortDateFormat, value, settings));
    const std::string time =
        codePage.ToUtf8(FormatDateTime(settings.LongTimeFormat, value, settings));
    const std::string theirDate = LocaleWrites(c, "%x", when);
    // The time zone has no field of ours, and is left out.
    const std::string timeFormat = WithoutTimeZone(nl_langinfo_l(T_FMT, c));
    const std::string theirTime = LocaleWrites(c, timeFormat, when);
    const std::string longMonth = nl_langinfo_l(MON_7, c);
    const std::string shortMonth = nl_langinfo_l(ABMON_7, c);
    freelocale(c);

    const QByteArray row = QByteArray::fromStdString(locale + ": " + codePage.ToUtf8(written) +
                                                     "  (" + theirDate + " " + theirTime + ")");
    QVERIFY2(written.find('?') == std::string::npos, row);
    // Where the locale writes its date in other digits or another calendar's year, the order
    // cannot be read from its text.
    if (const auto theirs = FieldOrder(theirDate, longMonth, shortMonth)) {
      QVERIFY2(FieldOrder(date, longMonth, shortMonth) == theirs, row);
      ++ordered;
    }
    if (codePage.ToUtf8(codePage.FromUtf8(theirTime)) == theirTime) {
      QVERIFY2(Unpadded(time) == Unpadded(theirTime), row);
      ++timed;
    }
  }
  if (locales == 0) QSKIP("the system has no UTF-8 locales (Debian: locales-all)");
  qInfo("%d locales: %d dates in their order, %d times as the locale writes them", locales, ordered,
        timed);
  // Nearly all of them can be read so.
  QVERIFY(ordered > locales * 9 / 10);
  QVERIFY(timed > locales * 8 / 10);
}

QTEST_GUILESS_MAIN(TDatesTest)
#include "tst_dates.moc"
