// Characters' Unicode names, and the labels of code points that have none; and which bytes a
// code page gives a character of its own.

#include <QtTest>

#include "platform/CharacterNames.h"
#include "platform/CodePage.h"

class TCharacterNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void namesAndLabels_data() {
    QTest::addColumn<uint>("ch");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << 0x41u << "LATIN CAPITAL LETTER A";
    QTest::newRow("accented letter") << 0xE9u << "LATIN SMALL LETTER E WITH ACUTE";
    QTest::newRow("euro") << 0x20ACu << "EURO SIGN";
    QTest::newRow("no-break space") << 0xA0u << "NO-BREAK SPACE";
    QTest::newRow("code 0") << 0x0u << "<control-0000>";
    QTest::newRow("C1 control") << 0x81u << "<control-0081>";
    QTest::newRow("unassigned") << 0x378u << "<unassigned-0378>";
    QTest::newRow("surrogate") << 0xD800u << "<lead surrogate-D800>";
    QTest::newRow("CJK ideograph") << 0x4E00u << "CJK UNIFIED IDEOGRAPH-4E00";
    QTest::newRow("last code point") << 0x10FFFFu << "<noncharacter-10FFFF>";
    QTest::newRow("beyond Unicode") << 0x110000u << "";
    QTest::newRow("far beyond") << 0xFFFFFFFFu << "";
  }
  void namesAndLabels() {
    QFETCH(uint, ch);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(CharacterName(static_cast<char32_t>(ch))), name);
  }

  // A double-byte code page's lead bytes stand for no character of their own; every byte of
  // 1252 does, its unassigned slots as the C1 controls of the same number.
  void assignedBytes() {
    const CodePage japanese = CodePage::ForNumber(932);
    QVERIFY(japanese.Assigned(0x41));
    QVERIFY(!japanese.Assigned(0x81));
    const CodePage western = CodePage::ForNumber(1252);
    for (int byte = 0; byte < 256; ++byte)
      QVERIFY(western.Assigned(static_cast<unsigned char>(byte)));
    QCOMPARE(western.ToUnicode(0x81), U'\u0081');
  }
};

QTEST_APPLESS_MAIN(TCharacterNamesTest)
#include "tst_characternames.moc"
