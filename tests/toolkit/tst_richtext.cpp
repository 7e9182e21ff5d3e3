// The clipboard documents of "Copy Font", each read back by a real reader: Qt's HTML reader
// for the HTML, a strict RTF reader for the RTF; and the face that the rich-text editor's copy
// command names in them.

#include <QClipboard>
#include <QFontInfo>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

#include <algorithm>
#include <climits>

#include "platform/CodePage.h"
#include "tests/fixtures/TestFamilies.h"
#include "tests/support/RtfReading.h"
#include "toolkit/RichEdit.h"
#include "toolkit/RichTextFormats.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/QtBridge.h"

namespace {

constexpr int Automatic = -1;

TRichCharFormat FormatOf(const QByteArray& face, int size, bool bold, bool italic, bool underline,
                         bool strikeOut, int rgb) {
  TRichCharFormat format;
  format.Name = face.toStdString();
  format.Size = size;
  format.Bold = bold;
  format.Italic = italic;
  format.Underline = underline;
  format.StrikeOut = strikeOut;
  if (rgb != Automatic) format.Rgb = static_cast<unsigned>(rgb);
  return format;
}

// The first character format in the document, and all its text.
struct HtmlReading {
  QString Text;
  QTextCharFormat Format;
};

HtmlReading ReadHtml(const std::string& html) {
  QTextDocument document;
  document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
  HtmlReading reading;
  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (first) reading.Format = it.fragment().charFormat();
      first = false;
      reading.Text += it.fragment().text();
    }
  }
  return reading;
}

}  // namespace

class TRichTextTest : public QObject {
  Q_OBJECT

 private slots:
  void rtfCarriesTheFormat_data() { formats(); }
  void rtfCarriesTheFormat();
  void htmlCarriesTheFormat_data() { formats(); }
  void htmlCarriesTheFormat();
  void plainTextIsTheCharacter_data();
  void plainTextIsTheCharacter();
  void mimeTypesOfferRtfThenHtmlThenPlainText();
  void theEditorsCopyNamesTheFaceDrawn_data();
  void theEditorsCopyNamesTheFaceDrawn();

 private:
  void formats();
};

void TRichTextTest::formats() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<QByteArray>("face");
  QTest::addColumn<int>("size");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("italic");
  QTest::addColumn<bool>("underline");
  QTest::addColumn<bool>("strikeOut");
  QTest::addColumn<int>("rgb");
  QTest::addColumn<QString>("readText");
  QTest::addColumn<QString>("readFace");
  QTest::addColumn<int>("readPoints");  // 0: no size written
  QTest::addColumn<int>("readCharset");

  // clang-format off
  QTest::newRow("A, automatic colour, no effect")
      << QByteArray("A") << 1252 << QByteArray("Arial") << 12 << false << false << false << false
      << Automatic << u"A"_qs << u"Arial"_qs << 12 << 0;
  QTest::newRow("space, every effect, RGB colour")
      << QByteArray(" ") << 1252 << QByteArray("DejaVu Serif") << 10 << true << true << true << true
      << 0x123456 << u" "_qs << u"DejaVu Serif"_qs << 10 << 0;
  // Qt's CSS reader decodes a backslash escape twice, which turns a backslash before a hex
  // digit into another character; here it comes before one that is none.
  QTest::newRow("code 128 with a face needing escapes")
      << QByteArray("\x80") << 1252 << QByteArray("A{b}c\\<e&\xe9'f\"") << 72 << true << false << false
      << false << 0xFF0000 << u"\u20AC"_qs << u"A{b}c\\<e&\u00E9'f\""_qs << 72 << 0;
  QTest::newRow("code 233, explicit black")
      << QByteArray("\xe9") << 1252 << QByteArray("Liberation Sans") << 8 << false << true << false
      << false << 0x000000 << u"\u00E9"_qs << u"Liberation Sans"_qs << 8 << 0;
  QTest::newRow("code 255 in 1252, face with an apostrophe")
      << QByteArray("\xff") << 1252 << QByteArray("Bob's Font") << 9 << false << false << true << false
      << 0x00FF00 << u"\u00FF"_qs << u"Bob's Font"_qs << 9 << 0;
  QTest::newRow("code 255 in 1251, Cyrillic face")
      << QByteArray("\xff") << 1251 << QByteArray("\xd2\xe5\xf1\xf2") << 14 << false << false << false
      << false << Automatic << u"\u044F"_qs << u"\u0422\u0435\u0441\u0442"_qs << 14 << 204;
  QTest::newRow("Hebrew letter in 1255")
      << QByteArray("\xe0") << 1255 << QByteArray("David") << 20 << true << true << false << false
      << Automatic << u"\u05D0"_qs << u"David"_qs << 20 << 177;
  QTest::newRow("katakana in 932")
      << QByteArray("\xb1") << 932 << QByteArray("Gothic") << 16 << false << false << false << false
      << Automatic << u"\uFF71"_qs << u"Gothic"_qs << 16 << 128;
  QTest::newRow("empty box")
      << QByteArray() << 1252 << QByteArray("Arial") << 12 << true << false << false << false
      << 0x0000FF << QString() << u"Arial"_qs << 12 << 0;
  QTest::newRow("tab")
      << QByteArray("\t") << 1252 << QByteArray("Arial") << 12 << false << false << false << false
      << Automatic << u"\t"_qs << u"Arial"_qs << 12 << 0;
  QTest::newRow("CR LF is one line break")
      << QByteArray("\r\n") << 1252 << QByteArray("Arial") << 12 << false << false << false << false
      << Automatic << u"\u2028"_qs << u"Arial"_qs << 12 << 0;
  QTest::newRow("other control codes are left out")
      << QByteArray("\x01\x1b") << 1252 << QByteArray("Arial") << 12 << false << false << false
      << false << Automatic << QString() << u"Arial"_qs << 12 << 0;
  QTest::newRow("size 0 writes no size")
      << QByteArray("A") << 1252 << QByteArray("Arial") << 0 << false << false << false << false
      << Automatic << u"A"_qs << u"Arial"_qs << 0 << 0;
  QTest::newRow("negative size is its cell height in points")
      << QByteArray("A") << 1252 << QByteArray("Arial") << -10 << false << false << false << false
      << Automatic << u"A"_qs << u"Arial"_qs << 10 << 0;
  QTest::newRow("size above the largest is capped")
      << QByteArray("A") << 1252 << QByteArray("Arial") << 1639 << false << false << false << false
      << Automatic << u"A"_qs << u"Arial"_qs << 1638 << 0;
  QTest::newRow("largest int size")
      << QByteArray("A") << 1252 << QByteArray("Arial") << INT_MAX << false << false << false << false
      << Automatic << u"A"_qs << u"Arial"_qs << 1638 << 0;
  QTest::newRow("smallest int size")
      << QByteArray("A") << 1252 << QByteArray("Arial") << INT_MIN << false << false << false << false
      << Automatic << u"A"_qs << u"Arial"_qs << 1638 << 0;
  QTest::newRow("empty face writes no face")
      << QByteArray("A") << 1252 << QByteArray() << 12 << false << false << false << false
      << Automatic << u"A"_qs << QString() << 12 << 0;
  // clang-format on
}

void TRichTextTest::rtfCarriesTheFormat() {
  QFETCH(QByteArray, text);
  QFETCH(int, codePage);
  QFETCH(QByteArray, face);
  QFETCH(int, size);
  QFETCH(bool, bold);
  QFETCH(bool, italic);
  QFETCH(bool, underline);
  QFETCH(bool, strikeOut);
  QFETCH(int, rgb);
  QFETCH(QString, readText);
  QFETCH(QString, readFace);
  QFETCH(int, readPoints);
  QFETCH(int, readCharset);

  const std::string rtf = RichTextAsRtf(
      text.toStdString(), FormatOf(face, size, bold, italic, underline, strikeOut, rgb),
      CodePage::ForNumber(codePage));
  const RtfReading read = ReadRtf(rtf);
  QVERIFY2(read.Error.isEmpty(), qPrintable(read.Error + "\n" + QString::fromStdString(rtf)));

  QCOMPARE(read.AnsiCodePage.value_or(-1), codePage);
  QCOMPARE(read.Text, readText);
  if (readFace.isEmpty()) {
    QVERIFY(read.Fonts.empty());
    QCOMPARE(read.Property("f"), -1);
  } else {
    QCOMPARE(read.Fonts.size(), 1u);
    QCOMPARE(read.Fonts.at(0).Name, readFace);
    QCOMPARE(read.Fonts.at(0).Charset.value_or(-1), readCharset);
    // The associated font keeps the face for right-to-left and East Asian text.
    QCOMPARE(read.Property("f"), 0);
    QCOMPARE(read.Property("af"), 0);
  }
  const int halfPoints = readPoints == 0 ? -1 : readPoints * 2;
  QCOMPARE(read.Property("fs"), halfPoints);
  QCOMPARE(read.Property("afs"), halfPoints);
  QCOMPARE(read.Property("b"), int(bold));
  QCOMPARE(read.Property("ab"), int(bold));
  QCOMPARE(read.Property("i"), int(italic));
  QCOMPARE(read.Property("ai"), int(italic));
  QCOMPARE(read.Property("ul"), int(underline));
  QCOMPARE(read.Property("strike"), int(strikeOut));

  const int colourIndex = read.Property("cf");
  QVERIFY(colourIndex >= 0 && colourIndex < static_cast<int>(read.Colours.size()));
  const std::optional<QColor> colour = read.Colours[static_cast<std::size_t>(colourIndex)];
  if (rgb == Automatic) {
    QVERIFY(!colour);
  } else {
    QVERIFY(colour);
    QCOMPARE(*colour, QColor::fromRgb(static_cast<QRgb>(rgb)));
  }
}

void TRichTextTest::htmlCarriesTheFormat() {
  QFETCH(QByteArray, text);
  QFETCH(int, codePage);
  QFETCH(QByteArray, face);
  QFETCH(int, size);
  QFETCH(bool, bold);
  QFETCH(bool, italic);
  QFETCH(bool, underline);
  QFETCH(bool, strikeOut);
  QFETCH(int, rgb);
  QFETCH(QString, readText);
  QFETCH(QString, readFace);
  QFETCH(int, readPoints);

  const std::string html = RichTextAsHtml(
      text.toStdString(), FormatOf(face, size, bold, italic, underline, strikeOut, rgb),
      CodePage::ForNumber(codePage));
  // Word processors misread the bytes without it.
  QVERIFY(html.find("<meta charset=\"utf-8\">") != std::string::npos);

  const HtmlReading read = ReadHtml(html);
  QCOMPARE(read.Text, readText);
  if (readText.isEmpty()) return;  // no fragment holds a format
  const QTextCharFormat& format = read.Format;
  if (readFace.isEmpty()) {
    QVERIFY(!format.hasProperty(QTextFormat::FontFamilies));
  } else {
    QCOMPARE(format.fontFamilies().toStringList().value(0), readFace);
  }
  if (readPoints == 0) {
    QVERIFY(!format.hasProperty(QTextFormat::FontPointSize));
  } else {
    QCOMPARE(format.fontPointSize(), double(readPoints));
  }
  QCOMPARE(format.fontWeight(), bold ? QFont::Bold : QFont::Normal);
  QCOMPARE(format.fontItalic(), italic);
  QCOMPARE(format.fontUnderline(), underline);
  QCOMPARE(format.fontStrikeOut(), strikeOut);
  if (rgb == Automatic) {
    QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
  } else {
    QCOMPARE(format.foreground().color(), QColor::fromRgb(static_cast<QRgb>(rgb)));
  }
}

void TRichTextTest::plainTextIsTheCharacter_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("codePage");
  QTest::addColumn<QByteArray>("utf8");

  QTest::newRow("ASCII") << QByteArray("A") << 1252 << QByteArray("A");
  QTest::newRow("code 128 in 1252") << QByteArray("\x80") << 1252 << QByteArray("\u20AC");
  QTest::newRow("code 255 in 1251") << QByteArray("\xff") << 1251 << QByteArray("\u044F");
  QTest::newRow("empty") << QByteArray() << 1252 << QByteArray();
  QTest::newRow("zero byte is left out") << QByteArray("\0", 1) << 1252 << QByteArray();
  QTest::newRow("control codes stay")
      << QByteArray("\t\r\n\x01") << 1252 << QByteArray("\t\r\n\x01");
}

void TRichTextTest::plainTextIsTheCharacter() {
  QFETCH(QByteArray, text);
  QFETCH(int, codePage);
  QFETCH(QByteArray, utf8);

  QCOMPARE(QByteArray::fromStdString(
               RichTextAsPlainUtf8(text.toStdString(), CodePage::ForNumber(codePage))),
           utf8);
}

void TRichTextTest::mimeTypesOfferRtfThenHtmlThenPlainText() {
  std::map<QString, TRichTextFormat> offered;
  int previous = 0;
  for (const TRichTextMimeType& type : RichTextMimeTypes()) {
    QVERIFY2(static_cast<int>(type.Format) >= previous, type.Name);
    previous = static_cast<int>(type.Format);
    offered.emplace(QString::fromLatin1(type.Name), type.Format);
  }
  // The names LibreOffice Writer reads, and the plain text everybody reads.
  QCOMPARE(offered.at(u"text/richtext"_qs), TRichTextFormat::Rtf);
  QCOMPARE(offered.at(u"text/rtf"_qs), TRichTextFormat::Rtf);
  QCOMPARE(offered.at(u"text/html"_qs), TRichTextFormat::Html);
  QCOMPARE(offered.at(u"text/plain"_qs), TRichTextFormat::PlainText);
}

void TRichTextTest::theEditorsCopyNamesTheFaceDrawn_data() {
  QTest::addColumn<QByteArray>("name");  // code-page bytes, as the grid's font holds it
  QTest::addColumn<QString>("face");
  QTest::addColumn<QString>("alternate");

  const QByteArray longName = LongFamilyName;
  // Three families alike in their first 31 characters: each is named whole.
  QTest::newRow("a long name") << longName << QString(longName) << QString();
  QTest::newRow("a long name, Light")
      << longName + " Light" << QString(longName + " Light") << QString();
  QTest::newRow("a long name, Medium")
      << longName + " Medium" << QString(longName + " Medium") << QString();
  // Code page 1252 has every letter of it in one byte.
  const QString overlong = QString::fromStdString(OverlongFamilyName());
  // The font list holds its first 255 bytes; the reader gets its whole name.
  QTest::newRow("a name longer than 255 bytes, whole")
      << overlong.toLatin1().left(LongestKeptName) << overlong << QString();
  // "Default" means nothing to a word processor: the face it is drawn in does.
  TFont general;
  general.SetName("Default");
  const QString drawn = QFontInfo(ToQFont(general)).family();
  QVERIFY(!drawn.isEmpty() && drawn != u"Default"_qs);
  QTest::newRow("Default") << QByteArray("Default") << drawn << QString();
  // A family with letters the code page lacks is listed with "?" for them; the reader gets
  // its own spelling.
  const std::vector<AnsiString>& fonts = Screen->Fonts();
  const auto greek = std::find(fonts.begin(), fonts.end(), AnsiString("Glyphane ?????"));
  QVERIFY(greek != fonts.end());
  QTest::newRow("letters the code page lacks")
      << QByteArray("Glyphane ?????") << u"Glyphane \u03A9\u03BC\u03AD\u03B3\u03B1"_qs << QString();
  // A family the machine has not is drawn in another: the reader gets that one, and the
  // chosen one to use where it has it.
  TFont missing;
  missing.SetName("MS Sans Serif");
  const QString substitute = QFontInfo(ToQFont(missing)).family();
  QVERIFY(!substitute.isEmpty() && substitute != u"MS Sans Serif"_qs);
  QTest::newRow("a family drawn in another")
      << QByteArray("MS Sans Serif") << substitute << u"MS Sans Serif"_qs;
}

void TRichTextTest::theEditorsCopyNamesTheFaceDrawn() {
  QFETCH(QByteArray, name);
  QFETCH(QString, face);
  QFETCH(QString, alternate);

  TRichEdit edit(nullptr);
  edit.SetText("A");
  edit.SetSelStart(0);
  edit.SetSelLength(1);
  edit.SelAttributes()->SetName(name.toStdString());
  edit.SelAttributes()->SetSize(12);
  QGuiApplication::clipboard()->clear();
  edit.CopyToClipboard();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied != nullptr);

  const RtfReading rtf = ReadRtf(copied->data(u"text/rtf"_qs).toStdString());
  QVERIFY2(rtf.Error.isEmpty(), qPrintable(rtf.Error));
  QCOMPARE(rtf.Fonts.size(), 1u);
  QCOMPARE(rtf.Fonts.at(rtf.Property("f")).Name, face);
  QCOMPARE(rtf.Fonts.at(rtf.Property("f")).Alternate, alternate);

  const HtmlReading html = ReadHtml(copied->data(u"text/html"_qs).toStdString());
  QCOMPARE(html.Text, u"A"_qs);
  QStringList families{face};
  if (!alternate.isEmpty()) families << alternate;
  QCOMPARE(html.Format.fontFamilies().toStringList(), families);
}

QTEST_MAIN(TRichTextTest)
#include "tst_richtext.moc"
