// The platform's font functions over the private font configuration of the test run: the
// generated bitmap families and the DejaVu faces beside them.

#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/linux/FontFaces.h"
#include "tests/fixtures/TestFamilies.h"

namespace {

// What one callback saw.
struct Face {
  LOGFONT logFont;
  TEXTMETRIC metric;
  unsigned long fontType;
};

struct Recorder {
  std::vector<Face> faces;
  int stopAfter = -1;  // return 0 from this call on (counting from 1); -1 never
};

int Record(const LOGFONT* logFont, const TEXTMETRIC* metric, DWORD fontType, LPARAM data) {
  auto* recorder = reinterpret_cast<Recorder*>(data);
  recorder->faces.push_back({*logFont, *metric, fontType});
  return recorder->stopAfter == static_cast<int>(recorder->faces.size()) ? 0 : 1;
}

std::vector<Face> FacesOf(const char* family) {
  Recorder recorder;
  const HDC dc = GetDC(nullptr);
  EnumFontFamilies(dc, family, Record, reinterpret_cast<LPARAM>(&recorder));
  ReleaseDC(nullptr, dc);
  return recorder.faces;
}

// A face in short: "R15-2" for a raster strike with cell height 15 and internal leading 2,
// "T" for an outline face.
QString Summary(const Face& face) {
  if (face.fontType == TRUETYPE_FONTTYPE) return QStringLiteral("T");
  if (face.fontType != RASTER_FONTTYPE) return QStringLiteral("?%1").arg(face.fontType);
  return QStringLiteral("R%1-%2").arg(face.metric.tmHeight).arg(face.metric.tmInternalLeading);
}

QStringList Summaries(const std::vector<Face>& faces) {
  QStringList summaries;
  for (const Face& face : faces) summaries << Summary(face);
  return summaries;
}

bool HasDejaVu() { return !FacesOf("DejaVu Sans").empty(); }

// The fixture's longest family name in code page 1252, every letter of it one byte.
QByteArray Overlong() { return QString::fromStdString(OverlongFamilyName()).toLatin1(); }

}  // namespace

class TFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void facesOfAFamily_data() {
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QByteArray>("faceName");

    const QStringList raster{"R15-2", "R11-1", "R19-3"};
    QTest::newRow("raster strikes in file order")
        << QByteArray("Glyphane Test Raster") << raster << QByteArray("Glyphane Test Raster");
    QTest::newRow("case does not count")
        << QByteArray("glyphane TEST raster") << raster << QByteArray("Glyphane Test Raster");
    QTest::newRow("blanks do not count")
        << QByteArray("GlyphaneTestRaster") << raster << QByteArray("Glyphane Test Raster");
    QTest::newRow("halves, one without leading")
        << QByteArray("Glyphane Test Halves") << QStringList{"R34-4", "R14-0"}
        << QByteArray("Glyphane Test Halves");
    QTest::newRow("strikes before an outline face")
        << QByteArray("Glyphane Test Mixed") << QStringList{"R11-1", "R15-2", "T"}
        << QByteArray("Glyphane Test Mixed");
    QTest::newRow("a name in another language")
        << QByteArray("Glyphane Moiti\xE9s") << QStringList{"R34-4"}
        << QByteArray("Glyphane Moiti\xE9s");
    QTest::newRow("a name with a code-page letter")
        << QByteArray("Glyphane \xC9lan") << QStringList{"R14-2"} << QByteArray("Glyphane \xC9lan");
    QTest::newRow("a font's second name")
        << QByteArray("Glyphane Schwung") << QStringList{"R14-2"} << QByteArray("Glyphane Schwung");
    // Three families whose names agree in their first 31 characters, each its own.
    const QByteArray longName = LongFamilyName;
    QTest::newRow("a long name, whole") << longName << QStringList{"R14-2"} << longName;
    QTest::newRow("a long name and a word more")
        << longName + " Light" << QStringList{"R11-1"} << longName + " Light";
    QTest::newRow("a long name and another word")
        << longName + " Medium" << QStringList{"R19-3"} << longName + " Medium";
    QTest::newRow("a long name's first 31 characters are no name")
        << longName.left(31) << QStringList{} << QByteArray();
    // The one name longer than a face name holds: the face names its first 255 characters.
    QTest::newRow("the longest name, whole")
        << Overlong() << QStringList{"R15-2"} << Overlong().left(LongestKeptName);
    QTest::newRow("the longest name as the list reports it")
        << Overlong().left(LongestKeptName) << QStringList{"R15-2"}
        << Overlong().left(LongestKeptName);
    QTest::newRow("only the first 255 bytes of a name count")
        << Overlong().left(LongestKeptName) + "xyz" << QStringList{"R15-2"}
        << Overlong().left(LongestKeptName);
    QTest::newRow("the longest name cut shorter is no name")
        << Overlong().left(LongestKeptName - 1) << QStringList{} << QByteArray();
    QTest::newRow("no such family")
        << QByteArray("Glyphane No Such Family") << QStringList{} << QByteArray();
    QTest::newRow("a prefix is no name")
        << QByteArray("Glyphane Test") << QStringList{} << QByteArray();
  }

  void facesOfAFamily() {
    QFETCH(QByteArray, family);
    QFETCH(QStringList, faces);
    QFETCH(QByteArray, faceName);

    const std::vector<Face> found = FacesOf(family.constData());
    QCOMPARE(Summaries(found), faces);
    for (const Face& face : found) {
      QCOMPARE(QByteArray(face.logFont.lfFaceName), faceName);
      QCOMPARE(face.metric.tmAscent + face.metric.tmDescent, face.metric.tmHeight);
      QCOMPARE(face.logFont.lfHeight, face.metric.tmHeight);
    }
  }

  void rasterStrikeMetrics() {
    const std::vector<Face> faces = FacesOf("Glyphane Test Raster");
    QCOMPARE(faces.size(), std::size_t(3));
    const Face& face = faces[0];  // 13 pixels, ascent 12, descent 3
    QCOMPARE(face.metric.tmAscent, 12);
    QCOMPARE(face.metric.tmDescent, 3);
    QCOMPARE(face.metric.tmAveCharWidth, 7);
    QCOMPARE(face.metric.tmWeight, FW_NORMAL);
    QCOMPARE(face.metric.tmItalic, 0);
    QCOMPARE(face.metric.tmPitchAndFamily & (TMPF_FIXED_PITCH | TMPF_TRUETYPE), 0);
    QCOMPARE(face.logFont.lfPitchAndFamily, FIXED_PITCH);
  }

  void outlineFaceMetrics_data() {
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QList<int>>("weights");  // the faces in file order: Bold, then Book
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("proportional") << QByteArray("DejaVu Sans") << QList<int>{FW_BOLD, FW_NORMAL}
                                  << false;
    QTest::newRow("monospaced") << QByteArray("DejaVu Sans Mono") << QList<int>{FW_BOLD, FW_NORMAL}
                                << true;
  }

  void outlineFaceMetrics() {
    QFETCH(QByteArray, family);
    QFETCH(QList<int>, weights);
    QFETCH(bool, fixedPitch);
    if (!HasDejaVu()) QSKIP("DejaVu is not installed");

    const std::vector<Face> faces = FacesOf(family.constData());
    QCOMPARE(static_cast<int>(faces.size()), weights.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const Face& face = faces[i];
      QCOMPARE(face.fontType, TRUETYPE_FONTTYPE);
      QCOMPARE(QByteArray(face.logFont.lfFaceName), family);
      QCOMPARE(face.metric.tmWeight, weights[i]);
      // DejaVu's em is 2048 units, its Windows ascent and descent 1901 and 483.
      QCOMPARE(face.metric.tmHeight, 1901 + 483);
      QCOMPARE(face.metric.tmHeight - face.metric.tmInternalLeading, 2048);
      QCOMPARE(face.metric.tmAscent, 1901);
      QVERIFY(face.metric.tmAveCharWidth > 0);
      QVERIFY(face.metric.tmMaxCharWidth >= face.metric.tmAveCharWidth);
      QVERIFY(face.metric.tmPitchAndFamily & TMPF_TRUETYPE);
      QCOMPARE((face.metric.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, fixedPitch);
      QCOMPARE(face.logFont.lfPitchAndFamily, fixedPitch ? FIXED_PITCH : VARIABLE_PITCH);
    }
  }

  void aFileThatFreeTypeCannotReadHasNoFaces_data() {
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a font") << QByteArray("STARTFONT 2.1\nCHARS 99999999\n");
  }

  void aFileThatFreeTypeCannotReadHasNoFaces() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("font.bdf"));
    if (!content.isNull()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    QVERIFY(FontFileReader().Faces(path.toStdString(), 0).empty());
  }

  void enumerationStopsWhenTheCallbackSaysSo_data() {
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("result");
    QTest::newRow("stop at the first face") << QByteArray("Glyphane Test Raster") << 1 << 1 << 0;
    QTest::newRow("stop at the second face") << QByteArray("Glyphane Test Raster") << 2 << 2 << 0;
    QTest::newRow("never stop") << QByteArray("Glyphane Test Raster") << -1 << 3 << 1;
    QTest::newRow("no face, no call") << QByteArray("Glyphane No Such Family") << 1 << 0 << 0;
  }

  void enumerationStopsWhenTheCallbackSaysSo() {
    QFETCH(QByteArray, family);
    QFETCH(int, stopAfter);
    QFETCH(int, calls);
    QFETCH(int, result);
    Recorder recorder;
    recorder.stopAfter = stopAfter;
    QCOMPARE(EnumFontFamilies(GetDC(nullptr), family.constData(), Record,
                              reinterpret_cast<LPARAM>(&recorder)),
             result);
    QCOMPARE(static_cast<int>(recorder.faces.size()), calls);
  }

  void anEmptyNameGivesTheDefaultFamily() {
    if (!HasDejaVu()) QSKIP("DejaVu is not installed");
    // The private configuration makes DejaVu Sans the match of a nameless pattern.
    const QStringList expected = Summaries(FacesOf("DejaVu Sans"));
    QCOMPARE(Summaries(FacesOf("")), expected);
    QCOMPARE(Summaries(FacesOf(nullptr)), expected);
    QCOMPARE(QByteArray(FacesOf("")[0].logFont.lfFaceName), QByteArray("DejaVu Sans"));
  }

  void onlyTheScreenContextWorks() {
    const HDC screen = GetDC(nullptr);
    QVERIFY(screen != nullptr);
    QCOMPARE(GetDeviceCaps(screen, LOGPIXELSY), 96);  // the offscreen platform's resolution
    QCOMPARE(GetDeviceCaps(screen, 0), 0);
    QCOMPARE(GetDeviceCaps(nullptr, LOGPIXELSY), 0);
    Recorder recorder;
    QCOMPARE(EnumFontFamilies(nullptr, "Glyphane Test Raster", Record,
                              reinterpret_cast<LPARAM>(&recorder)),
             0);
    QCOMPARE(EnumFontFamilies(screen, "Glyphane Test Raster", nullptr, 0), 0);
    QVERIFY(recorder.faces.empty());
    QCOMPARE(ReleaseDC(nullptr, screen), 1);
    QCOMPARE(ReleaseDC(nullptr, 0), 0);
  }

  void eachFamilyOnceUnderItsWindowsNames() {
    if (!HasDejaVu()) QSKIP("DejaVu is not installed");
    QStringList names;  // Latin-1 shows the code-page bytes as they are
    for (const std::string& name : FontFamilyNames()) names << QString::fromLatin1(name);
    names.sort();
    QStringList expected = {
        "DejaVu Sans",
        "DejaVu Sans Mono",
        "DejaVu Serif",
        "Glyphane ?????",  // letters that the code page lacks
        LongFamilyName,    // whole, and apart from the two that share its first 31 characters
        QString(LongFamilyName) + " Light",
        QString(LongFamilyName) + " Medium",
        QString::fromLatin1(Overlong().left(LongestKeptName)),  // cut to fit a face name
        "Glyphane Test Halves",                                 // not its French name as well
        "Glyphane Test Mixed",
        "Glyphane Test Pair",
        "Glyphane Test Pair Narrow",  // a second English name is a family of its own
        "Glyphane Test Raster",
        "Glyphane Test Twins",
        QString::fromLatin1("Glyphane \xC9lan"),  // no English name: the first one
    };
    expected.sort();
    QCOMPARE(names, expected);
  }

  void fontconfigKnowsTheFamilyUnderItsOwnName_data() {
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QString>("fontconfigName");
    QTest::newRow("as written") << QByteArray("Glyphane Test Raster") << "Glyphane Test Raster";
    QTest::newRow("the font's spelling")
        << QByteArray("glyphanetestraster") << "Glyphane Test Raster";
    QTest::newRow("a code-page letter") << QByteArray("Glyphane \xC9lan") << "Glyphane Élan";
    QTest::newRow("a long name") << QByteArray(LongFamilyName) << QString(LongFamilyName);
    // A name that no family bears gives what fontconfig draws it in.
    QTest::newRow("a long name's first 31 characters")
        << QByteArray(LongFamilyName).left(31) << "DejaVu Sans";
    QTest::newRow("cut to fit") << Overlong().left(LongestKeptName)
                                << QString::fromStdString(OverlongFamilyName());
    QTest::newRow("beyond the code page") << QByteArray("Glyphane ?????") << "Glyphane Ωμέγα";
    QTest::newRow("no such family") << QByteArray("No Such Family") << "DejaVu Sans";
    QTest::newRow("a generic family") << QByteArray("monospace") << "DejaVu Sans Mono";
    QTest::newRow("no name") << QByteArray() << QString();
  }

  void fontconfigKnowsTheFamilyUnderItsOwnName() {
    QFETCH(QByteArray, family);
    QFETCH(QString, fontconfigName);
    QCOMPARE(QString::fromStdString(FontconfigFamilyName(family.toStdString())), fontconfigName);
  }
};

QTEST_MAIN(TFontsTest)
#include "tst_fonts.moc"
