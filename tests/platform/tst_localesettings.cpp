// The user's locale conventions: strftime formats in the toolkit's notation, separators as
// code-page bytes, a few real locales where the system has them, and the code page and the
// conventions that the environment's locale variables choose.

#include <QtTest>

#include <clocale>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/CodePage.h"
#include "platform/LocaleSettings.h"

namespace {

// Clears the locale variables, sets those a test names ("LC_ALL=ru_RU.UTF-8 LANG=", an
// empty value set as empty), and puts all of them back as they were afterwards.
class ScopedLocaleEnvironment {
 public:
  explicit ScopedLocaleEnvironment(const QByteArray& assignments) {
    for (const char* name : Names) {
      FSaved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                       : std::nullopt);
      qunsetenv(name);
    }
    for (const QByteArray& assignment : assignments.split(' ')) {
      const qsizetype equals = assignment.indexOf('=');
      if (equals > 0) qputenv(assignment.left(equals).constData(), assignment.mid(equals + 1));
    }
  }
  ~ScopedLocaleEnvironment() {
    for (size_t i = 0; i < std::size(Names); ++i) {
      if (FSaved[i])
        qputenv(Names[i], *FSaved[i]);
      else
        qunsetenv(Names[i]);
    }
  }
  ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
  ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

 private:
  static constexpr const char* Names[] = {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LANG"};
  std::vector<std::optional<QByteArray>> FSaved;
};

}  // namespace

class TLocaleSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void fromStrftime_data();
  void fromStrftime();
  void separatorByte_data();
  void separatorByte();
  void namedLocale_data();
  void namedLocale();
  void missingLocale();
  void userLocaleFromTheEnvironment_data();
  void userLocaleFromTheEnvironment();
  void codePageFromTheEnvironment_data();
  void codePageFromTheEnvironment();
  void systemCodePageIsChosenOnce();
};

void TLocaleSettingsTest::fromStrftime_data() {
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<bool>("converts");
  QTest::addColumn<QByteArray>("expected");
  QTest::addColumn<bool>("numeric");  // TFormatStyle::Numeric

  QTest::newRow("French date") << QByteArray("%d/%m/%Y") << true << QByteArray("dd/mm/yyyy")
                               << false;
  QTest::newRow("German date") << QByteArray("%d.%m.%Y") << true << QByteArray("dd.mm.yyyy")
                               << false;
  QTest::newRow("C date") << QByteArray("%m/%d/%y") << true << QByteArray("mm/dd/yy") << false;
  QTest::newRow("unpadded day") << QByteArray("%e.%-m.%Y") << true << QByteArray("d.m.yyyy")
                                << false;
  QTest::newRow("%T") << QByteArray("%T") << true << QByteArray("hh:nn:ss") << false;
  QTest::newRow("%D and %F") << QByteArray("%D %F") << true << QByteArray("mm/dd/yy yyyy-mm-dd")
                             << false;
  QTest::newRow("%r is the 12-hour format")
      << QByteArray("%r") << true << QByteArray("hh:nn:ss ampm") << false;
  QTest::newRow("space-padded hour")
      << QByteArray("%k:%M:%S") << true << QByteArray("h:nn:ss") << false;
  QTest::newRow("modifiers skipped")
      << QByteArray("%Ey/%Om") << true << QByteArray("yy/mm") << false;
  QTest::newRow("letters quoted") << QByteArray("%Hh%M") << true << QByteArray("hh\"h\"nn")
                                  << false;
  QTest::newRow("quotes kept") << QByteArray("%d'%m\"") << true << QByteArray("dd\"'\"mm'\"'")
                               << false;
  QTest::newRow("percent") << QByteArray("%d%%") << true << QByteArray("dd%") << false;
  QTest::newRow("other bytes as they are")
      << QByteArray("%Y\xEB\x85\x84") << true << QByteArray("yyyy\xEB\x85\x84") << false;
  QTest::newRow("names of months and days")
      << QByteArray("%a %d %b %Y, %A %e %B %Y") << true
      << QByteArray("ddd dd mmm yyyy, dddd d mmmm yyyy") << false;
  QTest::newRow("time zone left out, blank too")
      << QByteArray("%T %Z") << true << QByteArray("hh:nn:ss") << false;
  QTest::newRow("week number left out, the rest in order")
      << QByteArray("%V %d.%m. %z") << true << QByteArray("dd.mm.") << false;
  QTest::newRow("lone percent at the end") << QByteArray("%d%") << false << QByteArray() << false;
  // Numbers only, in the locale's order, for text the code page cannot write.
  QTest::newRow("numeric: year first with CJK marks")
      << QByteArray("%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5") << true
      << QByteArray("yyyy/mm/dd") << true;
  QTest::newRow("numeric: a time with its units")
      << QByteArray("%H\xE6\x99\x82%M\xE5\x88\x86%S\xE7\xA7\x92") << true << QByteArray("hh:nn:ss")
      << true;
  QTest::newRow("numeric: names become the month's number, the day's go")
      << QByteArray("%A %e %B %Y") << true << QByteArray("d/mm/yyyy") << true;
  QTest::newRow("numeric: the half of the day stays")
      << QByteArray("%p %I:%M:%S") << true << QByteArray("ampm hh:nn:ss") << true;
}

void TLocaleSettingsTest::fromStrftime() {
  QFETCH(QByteArray, format);
  QFETCH(bool, converts);
  QFETCH(QByteArray, expected);
  QFETCH(bool, numeric);
  const std::optional<std::string> result = LocaleSettings::FromStrftime(
      format.toStdString(), "%I:%M:%S %p",
      numeric ? LocaleSettings::TFormatStyle::Numeric : LocaleSettings::TFormatStyle::AsWritten);
  QCOMPARE(result.has_value(), converts);
  if (result) QCOMPARE(QByteArray::fromStdString(*result), expected);
}

void TLocaleSettingsTest::separatorByte_data() {
  QTest::addColumn<QByteArray>("utf8");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<char>("expected");  // fallback '?'

  QTest::newRow("comma") << QByteArray(",") << 1252 << ',';
  QTest::newRow("no-break space") << QByteArray("\xC2\xA0") << 1252 << '\xA0';
  QTest::newRow("narrow no-break space") << QByteArray("\xE2\x80\xAF") << 1252 << '\xA0';
  QTest::newRow("narrow no-break space, Cyrillic") << QByteArray("\xE2\x80\xAF") << 1251 << '\xA0';
  QTest::newRow("thin space, Thai") << QByteArray("\xE2\x80\x89") << 874 << '\xA0';
  QTest::newRow("right quote") << QByteArray("\xE2\x80\x99") << 1252 << '\x92';
  QTest::newRow("character the code page lacks") << QByteArray("\xD9\xAB") << 1252 << '?';
  QTest::newRow("two characters") << QByteArray(",,") << 1252 << '?';
  QTest::newRow("empty") << QByteArray("") << 1252 << '?';
}

void TLocaleSettingsTest::separatorByte() {
  QFETCH(QByteArray, utf8);
  QFETCH(int, codePage);
  QFETCH(char, expected);
  QCOMPARE(LocaleSettings::SeparatorByte(utf8.toStdString(), CodePage::ForNumber(codePage), '?'),
           expected);
}

void TLocaleSettingsTest::namedLocale_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<char>("decimal");
  QTest::addColumn<char>("thousands");
  QTest::addColumn<QByteArray>("shortDate");
  QTest::addColumn<QByteArray>("longTime");

  QTest::newRow("fr_FR.UTF-8") << QByteArray("fr_FR.UTF-8") << 1252 << ',' << '\xA0'
                               << QByteArray("dd/mm/yyyy") << QByteArray("hh:nn:ss");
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
  // A time zone has no field: it is left out, the rest as the locale writes it.
  QTest::newRow("sq_AL.UTF-8, time with zone")
      << QByteArray("sq_AL.UTF-8") << 1250 << ',' << '.' << QByteArray("d.m.yy")
      << QByteArray("hh:nn:ss.ampm");
  QTest::newRow("nb_NO.UTF-8, month name")
      << QByteArray("nb_NO.UTF-8") << 1252 << ',' << '\xA0' << QByteArray("dd. mmm yyyy")
      << QByteArray("\"kl\". hh.nn");
  QTest::newRow("ja_JP.UTF-8 in a Western code page")
      << QByteArray("ja_JP.UTF-8") << 1252 << '.' << ',' << QByteArray("yyyy/mm/dd")
      << QByteArray("hh:nn:ss");
  QTest::newRow("C") << QByteArray("C") << 1252 << '.' << '\0' << QByteArray("mm/dd/yy")
                     << QByteArray("hh:nn:ss");
}

void TLocaleSettingsTest::namedLocale() {
  QFETCH(QByteArray, name);
  QFETCH(int, codePage);
  QFETCH(char, decimal);
  QFETCH(char, thousands);
  QFETCH(QByteArray, shortDate);
  QFETCH(QByteArray, longTime);
  const std::optional<LocaleSettings> settings =
      LocaleSettings::Named(name.toStdString(), CodePage::ForNumber(codePage));
  if (!settings) QSKIP("the system does not have this locale (Debian: locales-all)");
  QCOMPARE(settings->DecimalSeparator, decimal);
  QCOMPARE(settings->ThousandSeparator, thousands);
  QCOMPARE(QByteArray::fromStdString(settings->ShortDateFormat), shortDate);
  QCOMPARE(QByteArray::fromStdString(settings->LongTimeFormat), longTime);
}

void TLocaleSettingsTest::missingLocale() {
  QVERIFY(!LocaleSettings::Named("xx_NOWHERE.UTF-8", CodePage::ForNumber(1252)));
}

// Numbers follow LC_ALL, else LC_NUMERIC, else LANG; dates likewise with LC_TIME. They may
// come from different locales; one that is not installed reads as "C" for its own category
// only, and the process's locale is never changed.
void TLocaleSettingsTest::userLocaleFromTheEnvironment_data() {
  QTest::addColumn<QByteArray>("environment");
  QTest::addColumn<char>("decimal");
  QTest::addColumn<char>("thousands");
  QTest::addColumn<QByteArray>("shortDate");

  const QByteArray french = "dd/mm/yyyy";
  const QByteArray german = "dd.mm.yyyy";
  const QByteArray c = "mm/dd/yy";
  QTest::newRow("nothing set") << QByteArray() << '.' << '\0' << c;
  QTest::newRow("LANG") << QByteArray("LANG=fr_FR.UTF-8") << ',' << '\xA0' << french;
  QTest::newRow("LC_NUMERIC over LANG")
      << QByteArray("LANG=fr_FR.UTF-8 LC_NUMERIC=de_DE.UTF-8") << ',' << '.' << french;
  QTest::newRow("LC_TIME over LANG")
      << QByteArray("LANG=fr_FR.UTF-8 LC_TIME=de_DE.UTF-8") << ',' << '\xA0' << german;
  QTest::newRow("each category its own")
      << QByteArray("LC_NUMERIC=de_DE.UTF-8 LC_TIME=fr_FR.UTF-8") << ',' << '.' << french;
  QTest::newRow("LC_ALL over every other")
      << QByteArray(
             "LC_ALL=de_DE.UTF-8 LC_NUMERIC=fr_FR.UTF-8 LC_TIME=fr_FR.UTF-8 "
             "LANG=fr_FR.UTF-8")
      << ',' << '.' << german;
  QTest::newRow("empty LC_ALL skipped")
      << QByteArray("LC_ALL= LANG=de_DE.UTF-8") << ',' << '.' << german;
  QTest::newRow("LC_CTYPE has no say") << QByteArray("LC_CTYPE=fr_FR.UTF-8") << '.' << '\0' << c;
  QTest::newRow("missing LC_TIME reads as C alone")
      << QByteArray("LC_NUMERIC=de_DE.UTF-8 LC_TIME=xx_NOWHERE.UTF-8") << ',' << '.' << c;
  QTest::newRow("missing LC_ALL is not passed over")
      << QByteArray("LC_ALL=xx_NOWHERE.UTF-8 LANG=de_DE.UTF-8") << '.' << '\0' << c;
}

void TLocaleSettingsTest::userLocaleFromTheEnvironment() {
  QFETCH(QByteArray, environment);
  QFETCH(char, decimal);
  QFETCH(char, thousands);
  QFETCH(QByteArray, shortDate);
  if (!LocaleSettings::Named("de_DE.UTF-8", CodePage::System()) ||
      !LocaleSettings::Named("fr_FR.UTF-8", CodePage::System()))
    QSKIP("the system lacks de_DE.UTF-8 or fr_FR.UTF-8 (Debian: locales-all)");
  const QByteArray processLocale = setlocale(LC_ALL, nullptr);
  std::optional<LocaleSettings> settings;
  {
    ScopedLocaleEnvironment scoped(environment);
    settings = LocaleSettings::User();
  }
  QCOMPARE(settings->DecimalSeparator, decimal);
  QCOMPARE(settings->ThousandSeparator, thousands);
  QCOMPARE(QByteArray::fromStdString(settings->ShortDateFormat), shortDate);
  QCOMPARE(QByteArray(setlocale(LC_ALL, nullptr)), processLocale);
}

// The code page follows LC_ALL, else LC_CTYPE, else LANG; only the locale's name counts,
// installed or not.
void TLocaleSettingsTest::codePageFromTheEnvironment_data() {
  QTest::addColumn<QByteArray>("environment");
  QTest::addColumn<int>("codePage");

  QTest::newRow("nothing set") << QByteArray() << 1252;
  QTest::newRow("LANG") << QByteArray("LANG=pl_PL.UTF-8") << 1250;
  QTest::newRow("LC_CTYPE over LANG")
      << QByteArray("LC_CTYPE=el_GR.UTF-8 LANG=pl_PL.UTF-8") << 1253;
  QTest::newRow("LC_ALL over LANG") << QByteArray("LC_ALL=ru_RU.UTF-8 LANG=fr_FR.UTF-8") << 1251;
  QTest::newRow("LC_ALL over LC_CTYPE")
      << QByteArray("LC_ALL=ru_RU.UTF-8 LC_CTYPE=el_GR.UTF-8 LANG=pl_PL.UTF-8") << 1251;
  QTest::newRow("empty LC_ALL skipped") << QByteArray("LC_ALL= LC_CTYPE=el_GR.UTF-8") << 1253;
  QTest::newRow("empty LC_ALL and LC_CTYPE skipped")
      << QByteArray("LC_ALL= LC_CTYPE= LANG=pl_PL.UTF-8") << 1250;
  QTest::newRow("all empty") << QByteArray("LC_ALL= LC_CTYPE= LANG=") << 1252;
  QTest::newRow("numbers and dates have no say")
      << QByteArray("LC_NUMERIC=ru_RU.UTF-8 LC_TIME=el_GR.UTF-8") << 1252;
  QTest::newRow("not installed") << QByteArray("LC_ALL=el_XX.UTF-8") << 1253;
}

void TLocaleSettingsTest::codePageFromTheEnvironment() {
  QFETCH(QByteArray, environment);
  QFETCH(int, codePage);
  ScopedLocaleEnvironment scoped(environment);
  QCOMPARE(CodePage::NumberForEnvironment(), codePage);
}

// Texts already converted keep their meaning: a later change of the environment leaves the
// system code page as it was first chosen.
void TLocaleSettingsTest::systemCodePageIsChosenOnce() {
  const int chosen = CodePage::System().Number();
  QCOMPARE(chosen, CodePage::NumberForEnvironment());
  ScopedLocaleEnvironment scoped(chosen == 1251 ? "LC_ALL=el_GR.UTF-8" : "LC_ALL=ru_RU.UTF-8");
  QVERIFY(CodePage::NumberForEnvironment() != chosen);
  QCOMPARE(CodePage::System().Number(), chosen);
}

QTEST_GUILESS_MAIN(TLocaleSettingsTest)
#include "tst_localesettings.moc"
