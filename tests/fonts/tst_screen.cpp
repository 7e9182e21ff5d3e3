// The screen's font list: "Default" and the platform's families, the duplicate rule, and the
// sort in the collation of the user's locale.

#include <QtTest>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "toolkit/Screen.h"

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

class TestScreen : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::system()); }

  void sortedFontList_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Names>("families");
    QTest::addColumn<Names>("list");

    QTest::newRow("no family") << "en_US" << Names{} << Names{"Default"};
    QTest::newRow("case does not count in the sort")
        << "en_US" << Names{"beta", "Gamma", "alpha"} << Names{"alpha", "beta", "Default", "Gamma"};
    QTest::newRow("a name like the one just before is skipped")
        << "en_US" << Names{"Arial", "ARIAL", "arial", "Courier"}
        << Names{"Arial", "Courier", "Default"};
    QTest::newRow("a name like an earlier one stays, in its order")
        << "en_US" << Names{"Arial", "Courier", "arial"}
        << Names{"Arial", "arial", "Courier", "Default"};
    QTest::newRow("a first family like Default is skipped")
        << "en_US" << Names{"DEFAULT", "Zed"} << Names{"Default", "Zed"};
    QTest::newRow("a later family like Default stays")
        << "en_US" << Names{"Zed", "DEFAULT"} << Names{"Default", "DEFAULT", "Zed"};
    // Code-page 1252 bytes: 0xC9 is E acute, 0xD6 O diaeresis.
    QTest::newRow("an accented letter sorts with its base letter")
        << "en_US" << Names{"Zeta", "\xC9lan", "Eta"} << Names{"Default", "\xC9lan", "Eta", "Zeta"};
    QTest::newRow("English puts O diaeresis with O")
        << "en_US" << Names{"Zebra", "\xD6ga", "Ost"} << Names{"Default", "\xD6ga", "Ost", "Zebra"};
    QTest::newRow("Swedish puts O diaeresis after Z")
        << "sv_SE" << Names{"Zebra", "\xD6ga", "Ost"} << Names{"Default", "Ost", "Zebra", "\xD6ga"};
  }

  void sortedFontList() {
    QFETCH(QString, locale);
    QFETCH(Names, families);
    QFETCH(Names, list);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(SortedFontList(families), list);
  }

  void theScreenListsThePlatformFamiliesOnce() {
    const std::vector<AnsiString>& fonts = Screen->Fonts();
    QCOMPARE(fonts, SortedFontList(FontFamilyNames()));
    QCOMPARE(&Screen->Fonts(), &fonts);
  }
};

QTEST_GUILESS_MAIN(TestScreen)
#include "tst_screen.moc"
