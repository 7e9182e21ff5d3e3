// The screen's font list: "Default" and the platform's families, the duplicate rule, and the
// sort in the collation of the user's locale.

#include <fontconfig/fontconfig.h>

#include <QtTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Fonts.h"
#include "tests/fixtures/TestFamilies.h"
#include "toolkit/Screen.h"

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

namespace {

// What fontconfig itself lists, as Windows lists families: each font's English family names,
// or its first name where it has none in English; in code-page bytes, a name longer than the
// program keeps cut to its first characters (one byte each in the code page here).
std::set<std::string> FontconfigFamilies() {
  std::set<std::string> families;
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, all, objects);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    QStringList names;
    QString first;
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
         ++n) {
      FcChar8* lang = nullptr;
      FcPatternGetString(fonts->fonts[i], FC_FAMILYLANG, n, &lang);
      const QString language = QString::fromUtf8(reinterpret_cast<const char*>(lang));
      const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
      if (n == 0) first = name;
      if (language == u"en"_qs || language.startsWith(u"en-"_qs)) names << name;
    }
    if (names.isEmpty() && !first.isEmpty()) names << first;
    for (const QString& name : names) {
      families.insert(CodePage::System().FromUtf8(name.left(LongestKeptName).toStdString()));
    }
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
  return families;
}

}  // namespace

class TScreenTest : public QObject {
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

  // Under the fixture's configuration, whose families include three alike in their first 31
  // characters and one longer than a face name holds.
  void theListIsWhatFontconfigListsEachOnce() {
    std::vector<AnsiString> fonts = Screen->Fonts();
    const auto defaultEntry = std::find(fonts.begin(), fonts.end(), AnsiString("Default"));
    QVERIFY(defaultEntry != fonts.end());
    fonts.erase(defaultEntry);
    const std::set<std::string> listed(fonts.begin(), fonts.end());
    QCOMPARE(listed.size(), fonts.size());
    QCOMPARE(listed, FontconfigFamilies());
  }

  void theScreenListsThePlatformFamiliesOnce() {
    const std::vector<AnsiString>& fonts = Screen->Fonts();
    QCOMPARE(fonts, SortedFontList(FontFamilyNames()));
    QCOMPARE(&Screen->Fonts(), &fonts);
  }
};

QTEST_GUILESS_MAIN(TScreenTest)
#include "tst_screen.moc"
