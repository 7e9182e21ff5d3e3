// Integer and floating-point conversions: the exact rule of the size box's StrToIntDef,
// the strict StrToInt, and FloatToStrF's rounding and separators, whatever the C library's
// numeric locale.

#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdint>

#include "tests/support/CLocaleFixture.h"
#include "tests/support/FormatSettingsFixture.h"
#include "toolkit/SysUtils.h"

class TConversionsTest : public QObject {
  Q_OBJECT

 private slots:
  void strToIntDef_data();
  void strToIntDef();
  void strToIntRaisesOnNoNumber();
  void intToStr();
  void intToHex_data();
  void intToHex();
  void floatToStrF_data();
  void floatToStrF();
  void floatToStrFUnderACommaCLocale_data();
  void floatToStrFUnderACommaCLocale();
  void floatToStrFUsesGlobalSettings();
};

void TConversionsTest::strToIntDef_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("expected");  // 12, the size box's default, when it is no number

  QTest::newRow("plain") << QByteArray("14") << 14;
  QTest::newRow("leading blanks") << QByteArray("   14") << 14;
  QTest::newRow("plus") << QByteArray("+14") << 14;
  QTest::newRow("hex upper") << QByteArray("$E") << 14;
  QTest::newRow("hex lower") << QByteArray("$e") << 14;
  QTest::newRow("blanks before hex") << QByteArray(" $e") << 14;
  QTest::newRow("zero") << QByteArray("0") << 0;
  QTest::newRow("negative") << QByteArray("-10") << -10;
  QTest::newRow("leading zeros") << QByteArray("0000000000000000014") << 14;
  QTest::newRow("max") << QByteArray("2147483647") << INT_MAX;
  QTest::newRow("min") << QByteArray("-2147483648") << INT_MIN;
  QTest::newRow("hex all bits") << QByteArray("$FFFFFFFF") << -1;
  QTest::newRow("hex sign bit") << QByteArray("$80000000") << INT_MIN;
  QTest::newRow("hex eight digits") << QByteArray("$0000000A") << 10;

  QTest::newRow("empty") << QByteArray("") << 12;
  QTest::newRow("blanks only") << QByteArray("   ") << 12;
  QTest::newRow("trailing blank") << QByteArray("14 ") << 12;
  QTest::newRow("tab") << QByteArray("\t14") << 12;
  QTest::newRow("decimal point") << QByteArray("12.5") << 12;
  QTest::newRow("letters") << QByteArray("abc") << 12;
  QTest::newRow("digits then letter") << QByteArray("14a") << 12;
  QTest::newRow("sign alone") << QByteArray("-") << 12;
  QTest::newRow("two signs") << QByteArray("+-1") << 12;
  QTest::newRow("blank after sign") << QByteArray("- 1") << 12;
  QTest::newRow("minus before hex") << QByteArray("-$E") << 12;
  QTest::newRow("plus before hex") << QByteArray("+$E") << 12;
  QTest::newRow("dollar alone") << QByteArray("$") << 12;
  QTest::newRow("not a hex digit") << QByteArray("$G") << 12;
  QTest::newRow("C hex prefix") << QByteArray("0x1A") << 12;
  QTest::newRow("one past max") << QByteArray("2147483648") << 12;
  QTest::newRow("one past min") << QByteArray("-2147483649") << 12;
  QTest::newRow("running value too big") << QByteArray("2147483650") << 12;
  QTest::newRow("eleven digits") << QByteArray("99999999999") << 12;
  QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999999") << 12;
  QTest::newRow("hex nine digits") << QByteArray("$100000000") << 12;
  QTest::newRow("zero byte inside") << QByteArray(
                                           "1\0"
                                           "2",
                                           3)
                                    << 12;
}

void TConversionsTest::strToIntDef() {
  QFETCH(QByteArray, text);
  QFETCH(int, expected);
  QCOMPARE(StrToIntDef(text.toStdString(), 12), expected);
}

void TConversionsTest::strToIntRaisesOnNoNumber() {
  QCOMPARE(StrToInt(" $e"), 14);
  QCOMPARE(StrToInt("-2147483648"), INT_MIN);
  try {
    StrToInt("abc");
    QFAIL("no error raised");
  } catch (const EConvertError& error) {
    QCOMPARE(error.Message(), AnsiString("'abc' is not a valid integer value"));
  }
  QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(""));
}

void TConversionsTest::intToStr() {
  QCOMPARE(IntToStr(0), AnsiString("0"));
  QCOMPARE(IntToStr(-10), AnsiString("-10"));
  QCOMPARE(IntToStr(INT_MIN), AnsiString("-2147483648"));
  QCOMPARE(IntToStr(5000000000LL), AnsiString("5000000000"));
  QCOMPARE(IntToStr(std::int64_t{-5000000000}), AnsiString("-5000000000"));
}

void TConversionsTest::intToHex_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("digits");
  QTest::addColumn<QByteArray>("expected");

  QTest::newRow("French") << 0x040C << 4 << QByteArray("040C");
  QTest::newRow("code page 1252") << 1252 << 4 << QByteArray("04E4");
  QTest::newRow("zero") << 0 << 4 << QByteArray("0000");
  QTest::newRow("wider than digits") << 0xABCDE << 4 << QByteArray("ABCDE");
  QTest::newRow("no padding") << 255 << 0 << QByteArray("FF");
  QTest::newRow("negative as 32 bits") << -1 << 4 << QByteArray("FFFFFFFF");
}

void TConversionsTest::intToHex() {
  QFETCH(int, value);
  QFETCH(int, digits);
  QFETCH(QByteArray, expected);
  QCOMPARE(QByteArray::fromStdString(IntToHex(value, digits)), expected);
}

void TConversionsTest::floatToStrF_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("precision");
  QTest::addColumn<int>("digits");
  QTest::addColumn<bool>("french");  // French settings, else the point settings
  QTest::addColumn<QByteArray>("expected");

  const struct {
    const char* name;
    double value;
    TFloatFormat format;
    int precision;
    int digits;
    const char* french;  // the text with French settings
  } rows[] = {
      {"zero", 0.0, ffNumber, 18, 2, "0,00"},
      {"below one", 0.375, ffNumber, 18, 2, "0,38"},
      {"half away from zero", 1.125, ffNumber, 18, 2, "1,13"},
      {"negative half", -0.25, ffNumber, 18, 1, "-0,3"},
      {"groups", 1234567.125, ffNumber, 18, 2,
       "1\xA0"
       "234\xA0"
       "567,13"},
      {"carry makes a group", 999.5, ffNumber, 18, 0,
       "1\xA0"
       "000"},
      {"carry through nines", 9.996, ffNumber, 18, 2, "10,00"},
      {"negative rounding to zero", -0.001, ffNumber, 18, 2, "0,00"},
      {"18 digits", 123456789012345678.0, ffNumber, 18, 0,
       "123\xA0"
       "456\xA0"
       "789\xA0"
       "012\xA0"
       "345\xA0"
       "680"},
      // 2.675 is 2.67499999999999982... in binary: 18 significant digits keep it below the
      // half, 15 round it to 2.675 first.
      {"precision 18 first", 2.675, ffNumber, 18, 2, "2,67"},
      {"precision 15 first", 2.675, ffNumber, 15, 2, "2,68"},
      {"decimals beyond precision", 1.0 / 3, ffNumber, 18, 20, "0,333333333333333315"},
      {"fixed has no groups", 1234.5, ffFixed, 18, 1, "1234,5"},
      {"too large for fixed", 1e20, ffNumber, 18, 2, "1E20"},
      {"general", 1234.5, ffGeneral, 18, 0, "1234,5"},
      {"general small", 0.000001, ffGeneral, 15, 0, "1E-6"},
      {"exponent", 1234.5, ffExponent, 5, 2, "1,2345E+03"},
      {"not a number", std::nan(""), ffNumber, 18, 2, "NAN"},
      {"minus infinity", -HUGE_VAL, ffNumber, 18, 2, "-INF"},
  };
  for (const auto& row : rows) {
    QTest::addRow("%s", row.name) << row.value << int(row.format) << row.precision << row.digits
                                  << true << QByteArray(row.french);
    QTest::addRow("%s, point", row.name)
        << row.value << int(row.format) << row.precision << row.digits << false
        << QByteArray::fromStdString(InPointSettings(row.french));
  }
}

void TConversionsTest::floatToStrF() {
  QFETCH(double, value);
  QFETCH(int, format);
  QFETCH(int, precision);
  QFETCH(int, digits);
  QFETCH(bool, french);
  QFETCH(QByteArray, expected);
  const AnsiString text = FloatToStrF(value, static_cast<TFloatFormat>(format), precision, digits,
                                      french ? FrenchSettings() : PointSettings());
  QCOMPARE(QByteArray::fromStdString(text), expected);
}

// The C library's numbers in a comma locale, as Qt leaves them in a French session, change
// nothing: the separators are the settings' alone.
void TConversionsTest::floatToStrFUnderACommaCLocale_data() { floatToStrF_data(); }

void TConversionsTest::floatToStrFUnderACommaCLocale() {
  ScopedCommaNumericLocale comma;
  if (!comma.Active()) QSKIP("the system lacks fr_FR.UTF-8 (Debian: locales-all)");
  floatToStrF();
}

void TConversionsTest::floatToStrFUsesGlobalSettings() {
  TFormatSettings settings;
  settings.DecimalSeparator = '.';
  settings.ThousandSeparator = '\0';  // a locale that groups no digits
  ScopedFormatSettings scoped(settings);
  QCOMPARE(FloatToStrF(1234567.5, ffNumber, 18, 1), AnsiString("1234567.5"));
}

QTEST_GUILESS_MAIN(TConversionsTest)
#include "tst_conversions.moc"
