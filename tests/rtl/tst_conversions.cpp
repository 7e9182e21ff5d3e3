// Integer and floating-point conversions: the exact rule of the size box's StrToIntDef,
// the strict StrToInt, and FloatToStrF's rounding and separators.

#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdint>

#include "FormatSettingsFixture.h"
#include "toolkit/SysUtils.h"

// Checks text-to-number and number-to-text conversions against fixed tables of inputs and results.
// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so a new
// case is usually one more newRow. Texts travel as QByteArray and become the toolkit's strings
// just before the call. The FloatToStrF table passes French settings as an argument, while the
// last slot swaps the global FormatSettings instead, so the slots depend neither on the user's
// locale nor on their order.
class TestConversions : public QObject {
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
  void floatToStrFUsesGlobalSettings();
};

// An expected 12 means the text was refused, since strToIntDef passes 12 as the default. No
// accepted row is worth 12, so a wrongly refused number cannot pass there.
void TestConversions::strToIntDef_data() {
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
  // Hex digits fill the 32 bits as they stand, so the top bit is the sign: $FFFFFFFF gives -1 and
  // $80000000 gives INT_MIN. Both are above INT_MAX as plain numbers and would fail a decimal
  // range check. The limit is eight digits, and $100000000 further down is refused.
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
  // The range is not symmetric: 2147483648 is refused, but with a minus sign it is INT_MIN and
  // accepted above. A parser that builds the positive value first and then negates it has to allow
  // for that.
  QTest::newRow("one past max") << QByteArray("2147483648") << 12;
  QTest::newRow("one past min") << QByteArray("-2147483649") << 12;
  // Here the overflow comes from the multiplication: 214748365 times 10 is already past INT_MAX
  // before the last digit, 0, is added. In 2147483648 the product 2147483640 still fits and only
  // adding the 8 goes over.
  QTest::newRow("running value too big") << QByteArray("2147483650") << 12;
  QTest::newRow("eleven digits") << QByteArray("99999999999") << 12;
  QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999999") << 12;
  QTest::newRow("hex nine digits") << QByteArray("$100000000") << 12;
  // The length 3 is given because QByteArray would otherwise end at the zero byte. The literal is
  // split because "\02" in one piece would be a single octal escape.
  QTest::newRow("zero byte inside") << QByteArray(
                                           "1\0"
                                           "2",
                                           3)
                                    << 12;
}

// toStdString copies by length, so the row with a zero byte arrives whole and is refused for its
// content, not cut to "1".
void TestConversions::strToIntDef() {
  QFETCH(QByteArray, text);
  QFETCH(int, expected);
  QCOMPARE(StrToIntDef(text.toStdString(), 12), expected);
}

// The same syntax as StrToIntDef, but a refusal is an exception that quotes the text. The first
// failure uses try and catch because its message is compared; QFAIL runs only if nothing was
// thrown. For the empty text the exception type is enough.
void TestConversions::strToIntRaisesOnNoNumber() {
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

void TestConversions::intToStr() {
  QCOMPARE(IntToStr(0), AnsiString("0"));
  QCOMPARE(IntToStr(-10), AnsiString("-10"));
  QCOMPARE(IntToStr(INT_MIN), AnsiString("-2147483648"));
  // Both values need more than 32 bits. Where std::int64_t is long, these two lines pass different
  // integer types, so a call with either must resolve and keep the full value.
  QCOMPARE(IntToStr(5000000000LL), AnsiString("5000000000"));
  QCOMPARE(IntToStr(std::int64_t{-5000000000}), AnsiString("-5000000000"));
}

// The digits column is a minimum width: 1252 is 4E4 in hex and gains one zero, while ABCDE keeps
// its five digits at width 4.
void TestConversions::intToHex_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("digits");
  QTest::addColumn<QByteArray>("expected");

  QTest::newRow("French") << 0x040C << 4 << QByteArray("040C");
  QTest::newRow("code page 1252") << 1252 << 4 << QByteArray("04E4");
  QTest::newRow("zero") << 0 << 4 << QByteArray("0000");
  QTest::newRow("wider than digits") << 0xABCDE << 4 << QByteArray("ABCDE");
  QTest::newRow("no padding") << 255 << 0 << QByteArray("FF");
  // A negative value shows its 32-bit two's complement, eight digits whatever smaller width is
  // asked for, and is not widened to sixteen.
  QTest::newRow("negative as 32 bits") << -1 << 4 << QByteArray("FFFFFFFF");
}

void TestConversions::intToHex() {
  QFETCH(int, value);
  QFETCH(int, digits);
  QFETCH(QByteArray, expected);
  QCOMPARE(QByteArray::fromStdString(IntToHex(value, digits)), expected);
}

// For ffNumber and ffFixed, precision is the count of significant digits kept first, and digits is
// the count of decimals rounded to afterwards. For ffExponent, digits is the least width of the
// exponent instead.
void TestConversions::floatToStrF_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("precision");
  QTest::addColumn<int>("digits");
  QTest::addColumn<QByteArray>("expected");  // French settings

  QTest::newRow("zero") << 0.0 << int(ffNumber) << 18 << 2 << QByteArray("0,00");
  QTest::newRow("below one") << 0.375 << int(ffNumber) << 18 << 2 << QByteArray("0,38");
  // 1.125 is exact in binary, so this is a true half: 112.5 hundredths go to 113, where rounding
  // half to even would give 112. The next row shows the same below zero, -2.5 tenths going to -3.
  QTest::newRow("half away from zero") << 1.125 << int(ffNumber) << 18 << 2 << QByteArray("1,13");
  QTest::newRow("negative half") << -0.25 << int(ffNumber) << 18 << 1 << QByteArray("-0,3");
  // The literal is cut after each \xA0 because a hex escape takes all hex digits that follow;
  // "\xA0234" would be one oversized escape.
  QTest::newRow("groups") << 1234567.125 << int(ffNumber) << 18 << 2
                          << QByteArray(
                                 "1\xA0"
                                 "234\xA0"
                                 "567,13");
  // Grouping has to follow rounding: 999.5 has three integer digits and needs no separator until
  // it becomes 1000.
  QTest::newRow("carry makes a group") << 999.5 << int(ffNumber) << 18 << 0
                                       << QByteArray(
                                              "1\xA0"
                                              "000");
  QTest::newRow("carry through nines") << 9.996 << int(ffNumber) << 18 << 2 << QByteArray("10,00");
  // The sign is dropped once rounding leaves only zeros, so no "-0,00" appears.
  QTest::newRow("negative rounding to zero")
      << -0.001 << int(ffNumber) << 18 << 2 << QByteArray("0,00");
  // Doubles of this size are 16 apart, and the nearest one to ...678 is ...680. The expected text
  // is the stored value's, not the literal's.
  QTest::newRow("18 digits") << 123456789012345678.0 << int(ffNumber) << 18 << 0
                             << QByteArray(
                                    "123\xA0"
                                    "456\xA0"
                                    "789\xA0"
                                    "012\xA0"
                                    "345\xA0"
                                    "680");
  // 2.675 is 2.67499999999999982... in binary: 18 significant digits keep it below the
  // half, 15 round it to 2.675 first.
  QTest::newRow("precision 18 first") << 2.675 << int(ffNumber) << 18 << 2 << QByteArray("2,67");
  QTest::newRow("precision 15 first") << 2.675 << int(ffNumber) << 15 << 2 << QByteArray("2,68");
  // Twenty decimals are asked for, but the text ends after the 18 significant digits and is not
  // padded with zeros.
  QTest::newRow("decimals beyond precision")
      << 1.0 / 3 << int(ffNumber) << 18 << 20 << QByteArray("0,333333333333333315");
  QTest::newRow("fixed has no groups") << 1234.5 << int(ffFixed) << 18 << 1 << QByteArray("1234,5");
  // 1e20 has 21 integer digits, more than the precision of 18, so ffNumber gives way to the short
  // exponent form, without decimals, plus sign or padding.
  QTest::newRow("too large for fixed") << 1e20 << int(ffNumber) << 18 << 2 << QByteArray("1E20");
  QTest::newRow("general") << 1234.5 << int(ffGeneral) << 18 << 0 << QByteArray("1234,5");
  QTest::newRow("general small") << 0.000001 << int(ffGeneral) << 15 << 0 << QByteArray("1E-6");
  // Precision 5 keeps the digits 12345, and digits 2 pads the exponent 3 to 03; unlike the general
  // form, this one writes the plus sign.
  QTest::newRow("exponent") << 1234.5 << int(ffExponent) << 5 << 2 << QByteArray("1,2345E+03");
  QTest::newRow("not a number") << std::nan("") << int(ffNumber) << 18 << 2 << QByteArray("NAN");
  QTest::newRow("minus infinity") << -HUGE_VAL << int(ffNumber) << 18 << 2 << QByteArray("-INF");
}

// The format is stored as int so that the column needs no meta-type for TFloatFormat, and is cast
// back for the call.
void TestConversions::floatToStrF() {
  QFETCH(double, value);
  QFETCH(int, format);
  QFETCH(int, precision);
  QFETCH(int, digits);
  QFETCH(QByteArray, expected);
  const AnsiString text =
      FloatToStrF(value, static_cast<TFloatFormat>(format), precision, digits, FrenchSettings());
  QCOMPARE(QByteArray::fromStdString(text), expected);
}

// Without a settings argument FloatToStrF reads the global FormatSettings. A zero
// ThousandSeparator means that nothing goes between groups, not that a zero byte is written. The
// scoped object restores the old settings even when QCOMPARE returns early.
void TestConversions::floatToStrFUsesGlobalSettings() {
  TFormatSettings settings;
  settings.DecimalSeparator = '.';
  settings.ThousandSeparator = '\0';  // a locale that groups no digits
  ScopedFormatSettings scoped(settings);
  QCOMPARE(FloatToStrF(1234567.5, ffNumber, 18, 1), AnsiString("1234567.5"));
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
