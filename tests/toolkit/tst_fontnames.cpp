// The toolkit's font and the family names it holds: a name is kept whole up to 255 bytes, and
// the face drawn is the family that the whole name names; "Default" is the desktop's general
// font, named by its own family wherever the toolkit hands the face on.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <algorithm>

#include "platform/Fonts.h"
#include "tests/fixtures/TestFamilies.h"
#include "toolkit/Forms.h"
#include "toolkit/Graphics.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/QtBridge.h"

namespace {

// The fixture's longest family name in code page 1252, every letter of it one byte.
QByteArray Overlong() { return QString::fromStdString(OverlongFamilyName()).toLatin1(); }

QString FamilyDrawn(const TFont& font) { return QFontInfo(ToQFont(font)).family(); }

}  // namespace

class TFontNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void theFontKeepsTheNameWholeAndDrawsItsFamily_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("drawn");  // the family, as the font system spells it

    const QByteArray longName = LongFamilyName;
    QTest::newRow("a long name") << longName << longName << QString(longName);
    QTest::newRow("alike in the first 31 characters, Light")
        << longName + " Light" << longName + " Light" << QString(longName + " Light");
    QTest::newRow("alike in the first 31 characters, Medium")
        << longName + " Medium" << longName + " Medium" << QString(longName + " Medium");
    QTest::newRow("255 bytes") << Overlong().left(LongestKeptName)
                               << Overlong().left(LongestKeptName)
                               << QString::fromStdString(OverlongFamilyName());
    QTest::newRow("longer, cut to 255 bytes") << Overlong() << Overlong().left(LongestKeptName)
                                              << QString::fromStdString(OverlongFamilyName());
    QTest::newRow("letters the code page lacks")
        << QByteArray("Glyphane ?????") << QByteArray("Glyphane ?????") << u"Glyphane Ωμέγα"_qs;
  }

  void theFontKeepsTheNameWholeAndDrawsItsFamily() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, kept);
    QFETCH(QString, drawn);
    TFont font;
    font.SetName(name.toStdString());
    QCOMPARE(QByteArray::fromStdString(font.Name()), kept);
    QCOMPARE(FamilyDrawn(font), drawn);
  }

  // The grid draws "Default" in the general font; other programs must get that font's own
  // family, one of the installed families, for it.
  void defaultIsTheGeneralFontsFamily() {
    TFont font;
    font.SetName("Default");
    // The family that the font system really gives the general font, which a desktop may
    // name by a generic family such as "Sans Serif".
    const AnsiString family = DrawnFamilyName("Default");
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(family, FromQString(QFontInfo(general).family()));
    QVERIFY(family != "Default");
    QCOMPARE(ToQString(family), FamilyDrawn(font));
    const std::vector<AnsiString>& fonts = Screen->Fonts();
    QVERIFY2(std::find(fonts.begin(), fonts.end(), family) != fonts.end(), family.c_str());
  }

  // Widgets without a font of their own draw in the application's: it must name a family the
  // font system has, not a generic name that it resolves only after searching every family.
  void theApplicationFontNamesAnInstalledFamily() {
    const QString generic = QApplication::font().family();
    Application->Initialize();
    const QString family = QApplication::font().family();
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(generic + " -> " + family));
    QCOMPARE(family, QFontInfo(QFont(generic)).family());
  }

  void otherNamesStandForThemselves_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("a family") << QByteArray("Glyphane Test Raster");
    QTest::newRow("Default in capitals") << QByteArray("DEFAULT");
  }

  void otherNamesStandForThemselves() {
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray::fromStdString(DrawnFamilyName(name.toStdString())), name);
  }
};

QTEST_MAIN(TFontNamesTest)
#include "tst_fontnames.moc"
