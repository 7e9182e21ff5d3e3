// The user's locale conventions: strftime formats in the toolkit's notation, separators as
// code-page bytes, and a few real locales where the system has them.

#include <QtTest>

#include <clocale>

#include "platform/CodePage.h"
#include "platform/LocaleSettings.h"

// Checks how locale data becomes the toolkit's format settings, from single pieces up to the
// user's environment. FromStrftime and SeparatorByte are fed fixed texts and need no installed
// locale; Named puts such pieces together for one locale and code page, and User picks a locale
// per category from the environment variables. The slots that need real locales skip where the
// system lacks them. The last slot changes the environment of the process, so its order of steps
// matters.
class TestLocaleSettings : public QObject {
  Q_OBJECT

 private slots:
  void fromStrftime_data();
  void fromStrftime();
  void separatorByte_data();
  void separatorByte();
  void namedLocale_data();
  void namedLocale();
  void missingLocale();
  void userLocaleReadsEachCategory();
};

// Where converts is false the whole format is refused: one field without a counterpart yields no
// value, not a format with a gap.
void TestLocaleSettings::fromStrftime_data() {
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<bool>("converts");
  QTest::addColumn<QByteArray>("expected");

  QTest::newRow("French date") << QByteArray("%d/%m/%Y") << true << QByteArray("dd/mm/yyyy");
  QTest::newRow("German date") << QByteArray("%d.%m.%Y") << true << QByteArray("dd.mm.yyyy");
  QTest::newRow("C date") << QByteArray("%m/%d/%y") << true << QByteArray("mm/dd/yy");
  // %e pads with a space and %-m does not pad; both become the one-letter field, so the padding
  // space is lost.
  QTest::newRow("unpadded day") << QByteArray("%e.%-m.%Y") << true << QByteArray("d.m.yyyy");
  // Minutes are nn because mm is the month; a composite such as %T has to be expanded with that in
  // mind.
  QTest::newRow("%T") << QByteArray("%T") << true << QByteArray("hh:nn:ss");
  QTest::newRow("%D and %F") << QByteArray("%D %F") << true << QByteArray("mm/dd/yy yyyy-mm-dd");
  QTest::newRow("%r is the 12-hour format")
      << QByteArray("%r") << true << QByteArray("hh:nn:ss ampm");
  QTest::newRow("space-padded hour") << QByteArray("%k:%M:%S") << true << QByteArray("h:nn:ss");
  // E and O ask for the locale's alternative era or digits; they are dropped and the plain field
  // is kept.
  QTest::newRow("modifiers skipped") << QByteArray("%Ey/%Om") << true << QByteArray("yy/mm");
  // A bare h in the result would be read as an hour field, so literal letters are put in quotes.
  QTest::newRow("letters quoted") << QByteArray("%Hh%M") << true << QByteArray("hh\"h\"nn");
  // A quote cannot stand inside quotes of its own kind, so each is wrapped in the other: ' becomes
  // "'" and " becomes '"'.
  QTest::newRow("quotes kept") << QByteArray("%d'%m\"") << true << QByteArray("dd\"'\"mm'\"'");
  QTest::newRow("percent") << QByteArray("%d%%") << true << QByteArray("dd%");
  // The bytes of a UTF-8 character are copied without quotes and without conversion to a code
  // page.
  QTest::newRow("other bytes as they are")
      << QByteArray("%Y\xEB\x85\x84") << true << QByteArray("yyyy\xEB\x85\x84");
  QTest::newRow("month name") << QByteArray("%d %b %Y") << false << QByteArray();
  QTest::newRow("time zone") << QByteArray("%T %Z") << false << QByteArray();
  QTest::newRow("lone percent at the end") << QByteArray("%d%") << false << QByteArray();
}

void TestLocaleSettings::fromStrftime() {
  QFETCH(QByteArray, format);
  QFETCH(bool, converts);
  QFETCH(QByteArray, expected);
  // The presence of a result is compared first, so a row that should have failed but converted is
  // reported before its text is looked at.
  const std::optional<std::string> result = LocaleSettings::FromStrftime(format.toStdString());
  QCOMPARE(result.has_value(), converts);
  if (result) QCOMPARE(QByteArray::fromStdString(*result), expected);
}

// The toolkit keeps a separator in one byte, so a text must come down to exactly one byte of the
// code page. Otherwise the caller's fallback is returned, here '?', which none of the inputs
// contains.
void TestLocaleSettings::separatorByte_data() {
  QTest::addColumn<QByteArray>("utf8");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<char>("expected");  // fallback '?'

  QTest::newRow("comma") << QByteArray(",") << 1252 << ',';
  QTest::newRow("no-break space") << QByteArray("\xC2\xA0") << 1252 << '\xA0';
  // U+202F is not in code page 1252, but a fallback would lose the grouping, so it becomes the
  // ordinary no-break space, A0. The next two rows do the same in other code pages, the last with
  // the thin space U+2009.
  QTest::newRow("narrow no-break space") << QByteArray("\xE2\x80\xAF") << 1252 << '\xA0';
  QTest::newRow("narrow no-break space, Cyrillic") << QByteArray("\xE2\x80\xAF") << 1251 << '\xA0';
  QTest::newRow("thin space, Thai") << QByteArray("\xE2\x80\x89") << 874 << '\xA0';
  // U+2019 exists in code page 1252 as byte 92 and is kept as itself.
  QTest::newRow("right quote") << QByteArray("\xE2\x80\x99") << 1252 << '\x92';
  // U+066B, the Arabic decimal separator, has no near equivalent among the spaces and takes the
  // fallback.
  QTest::newRow("character the code page lacks") << QByteArray("\xD9\xAB") << 1252 << '?';
  QTest::newRow("two characters") << QByteArray(",,") << 1252 << '?';
  QTest::newRow("empty") << QByteArray("") << 1252 << '?';
}

void TestLocaleSettings::separatorByte() {
  QFETCH(QByteArray, utf8);
  QFETCH(int, codePage);
  QFETCH(char, expected);
  QCOMPARE(LocaleSettings::SeparatorByte(utf8.toStdString(), CodePage::ForNumber(codePage), '?'),
           expected);
}

void TestLocaleSettings::namedLocale_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<char>("decimal");
  QTest::addColumn<char>("thousands");
  QTest::addColumn<QByteArray>("shortDate");
  QTest::addColumn<QByteArray>("longTime");

  QTest::newRow("fr_FR.UTF-8") << QByteArray("fr_FR.UTF-8") << 1252 << ',' << '\xA0'
                               << QByteArray("dd/mm/yyyy") << QByteArray("hh:nn:ss");
  // This locale's own texts are in Latin-1, where the no-break space is one byte, not two. They
  // have to be decoded by the locale's encoding, not as UTF-8, to give the same settings as the
  // row above.
  QTest::newRow("fr_FR, Latin-1 data") << QByteArray("fr_FR") << 1252 << ',' << '\xA0'
                                       << QByteArray("dd/mm/yyyy") << QByteArray("hh:nn:ss");
  QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << 1252 << '.' << ','
                               << QByteArray("mm/dd/yyyy") << QByteArray("hh:nn:ss ampm");
  QTest::newRow("de_DE.UTF-8") << QByteArray("de_DE.UTF-8") << 1252 << ',' << '.'
                               << QByteArray("dd.mm.yyyy") << QByteArray("hh:nn:ss");
  QTest::newRow("de_CH.UTF-8") << QByteArray("de_CH.UTF-8") << 1252 << '.' << '\x92'
                               << QByteArray("dd.mm.yyyy") << QByteArray("hh:nn:ss");
  QTest::newRow("ru_RU.UTF-8, Cyrillic code page")
      << QByteArray("ru_RU.UTF-8") << 1251 << ',' << '\xA0' << QByteArray("dd.mm.yyyy")
      << QByteArray("hh:nn:ss");
  // A time zone has no field: that format falls back, the date does not.
  QTest::newRow("sq_AL.UTF-8, time with zone") << QByteArray("sq_AL.UTF-8") << 1250 << ',' << '.'
                                               << QByteArray("d.m.yy") << QByteArray("hh:nn:ss");
  // "C" has no grouping, which is passed on as a zero byte.
  QTest::newRow("C") << QByteArray("C") << 1252 << '.' << '\0' << QByteArray("mm/dd/yy")
                     << QByteArray("hh:nn:ss");
}

void TestLocaleSettings::namedLocale() {
  QFETCH(QByteArray, name);
  QFETCH(int, codePage);
  QFETCH(char, decimal);
  QFETCH(char, thousands);
  QFETCH(QByteArray, shortDate);
  QFETCH(QByteArray, longTime);
  const std::optional<LocaleSettings> settings =
      LocaleSettings::Named(name.toStdString(), CodePage::ForNumber(codePage));
  // Named gives no value for a locale that is not installed; the skip ends this row only, and the
  // others still run.
  if (!settings) QSKIP("the system does not have this locale (Debian: locales-all)");
  QCOMPARE(settings->DecimalSeparator, decimal);
  QCOMPARE(settings->ThousandSeparator, thousands);
  QCOMPARE(QByteArray::fromStdString(settings->ShortDateFormat), shortDate);
  QCOMPARE(QByteArray::fromStdString(settings->LongTimeFormat), longTime);
}

// Named reports a missing locale to its caller; the change to "C" happens only in User.
void TestLocaleSettings::missingLocale() {
  QVERIFY(!LocaleSettings::Named("xx_NOWHERE.UTF-8", CodePage::ForNumber(1252)));
}

// Numbers and dates may come from different locales; one that is not installed reads as
// "C" for its own category only, and the process's locale is never changed.
void TestLocaleSettings::userLocaleReadsEachCategory() {
  // Both locales are looked up before the environment is touched, so a skip leaves it as it was.
  if (!LocaleSettings::Named("de_DE.UTF-8", CodePage::System()) ||
      !LocaleSettings::Named("fr_FR.UTF-8", CodePage::System()))
    QSKIP("the system lacks de_DE.UTF-8 or fr_FR.UTF-8 (Debian: locales-all)");
  const QByteArray savedAll = qgetenv("LC_ALL");
  // LC_ALL outranks the variables of single categories, so with it set the two below would have no
  // effect.
  qunsetenv("LC_ALL");
  qputenv("LC_NUMERIC", "de_DE.UTF-8");
  qputenv("LC_TIME", "fr_FR.UTF-8");
  const LocaleSettings mixed = LocaleSettings::User();
  // Only the time category changes between the two reads; the second call must look at the
  // environment again and still find German numbers.
  qputenv("LC_TIME", "xx_NOWHERE.UTF-8");
  const LocaleSettings missingTime = LocaleSettings::User();
  // These lines stand before the comparisons because a failing QCOMPARE returns and would leave
  // the chosen variables set for the rest of the process.
  qunsetenv("LC_NUMERIC");
  qunsetenv("LC_TIME");
  qputenv("LC_ALL", savedAll);

  // The two locales differ in what is compared: French would group with a no-break space, German
  // would write the date with points. Each value thus shows which variable it came from.
  QCOMPARE(mixed.DecimalSeparator, ',');
  QCOMPARE(mixed.ThousandSeparator, '.');
  QCOMPARE(mixed.ShortDateFormat, std::string("dd/mm/yyyy"));
  QCOMPARE(missingTime.DecimalSeparator, ',');
  QCOMPARE(missingTime.ShortDateFormat, std::string("mm/dd/yy"));
  // With a null argument setlocale only reports. "C" is what a process starts with, so a locale
  // switched on by one of the calls and left on would show here.
  QCOMPARE(QByteArray(setlocale(LC_ALL, nullptr)), QByteArray("C"));
}

// No application object is made: on Unix its constructor sets the process's locale from the
// environment, and the check for "C" above would then depend on the user's session.
QTEST_APPLESS_MAIN(TestLocaleSettings)
#include "tst_localesettings.moc"
