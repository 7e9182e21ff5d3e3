// The about box's version step and file line, written into labels made as the about form
// makes them: the label of each key and the version line's rules, the first translation
// only, values cut at 256 characters, the three ways the step ends, and the shortened path
// with the date, time and size.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include "about/VersionQuery.h"
#include "about/VersionStep.h"
#include "platform/CodePage.h"
#include "tests/support/FileFixture.h"
#include "tests/support/FormatSettingsFixture.h"
#include "toolkit/Forms.h"

namespace {

QString Fixture(const QString& name) { return QStringLiteral(FIXTURE_DIR "/") + name; }

AnsiString Ansi(const QString& text) { return CodePage::System().FromUtf8(text.toStdString()); }
QString Unicode(const AnsiString& text) {
  return QString::fromStdString(CodePage::System().ToUtf8(text));
}

// The eleven labels of the about form that the steps write, sized as its description sizes
// them: fixed at 326 pixels, except the link, which sizes itself to its caption.
class TAboutLabelsFixture {
 public:
  TAboutLabelsFixture() {
    for (auto* label :
         {&FLabels.Label1, &FLabels.Label2, &FLabels.Label3, &FLabels.Label4, &FLabels.Label5,
          &FLabels.Label6, &FLabels.Label8, &FLabels.Label9, &FLabels.Label7, &FLabels.Label10}) {
      *label = Own(new TLabel(nullptr));
      (*label)->SetAutoSize(false);
      (*label)->SetBounds(80, 0, 326, 15);
    }
    FLabels.URLLink1 = Own(new TURLLink(nullptr));
  }

  const TAboutLabels& Labels() const { return FLabels; }

  // The nine labels of the version step, in the order of their keys.
  std::vector<TLabel*> VersionLabels() const {
    return {FLabels.Label1, FLabels.Label2,   FLabels.Label3, FLabels.Label4, FLabels.Label5,
            FLabels.Label6, FLabels.URLLink1, FLabels.Label8, FLabels.Label9};
  }
  QStringList VersionCaptions() const {
    QStringList captions;
    for (TLabel* label : VersionLabels()) captions << Unicode(label->Caption());
    return captions;
  }
  void SetVersionCaptions(const AnsiString& caption) {
    for (TLabel* label : VersionLabels()) label->SetCaption(caption);
  }

 private:
  template <class T>
  T* Own(T* label) {
    FOwned.emplace_back(label);
    return label;
  }

  TAboutLabels FLabels{};
  std::vector<std::unique_ptr<TLabel>> FOwned;
};

quint16 U16(const char* at) { return quint16(uchar(at[0]) | uchar(at[1]) << 8); }

// A copy of a fixture with the version node of that key changed by edit(node, room), room
// being the bytes from the node to the end of the file. Empty when the fixture has no such
// node or edit refuses it.
template <class Edit>
QString EditedCopy(const QString& fixture, const QString& copy, const QString& key, Edit edit) {
  QFile in(fixture);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = in.readAll();
  const QByteArray utf16(reinterpret_cast<const char*>(key.utf16()), key.size() * 2 + 2);
  const qsizetype keyAt = bytes.indexOf(utf16);
  constexpr int header = 6;  // length, value length, type
  if (keyAt < header || !edit(bytes.data() + keyAt - header, bytes.size() - keyAt + header))
    return {};
  QFile out(copy);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return {};
  return copy;
}

// A copy whose root block has no fixed information: the root's value length is 0 and its
// children move up into the value's place, the root keeping its length.
QString WithoutFixedInformation(const QString& fixture, const QString& copy) {
  return EditedCopy(fixture, copy, "VS_VERSION_INFO", [](char* root, qsizetype room) {
    const int length = U16(root);
    constexpr int valueAt = 40;  // header, key and its terminator, aligned to four bytes
    constexpr int fixedInfo = 52;
    if (U16(root + 2) != fixedInfo || length > room) return false;
    root[2] = root[3] = 0;
    std::memmove(root + valueAt, root + valueAt + fixedInfo, length - valueAt - fixedInfo);
    std::memset(root + length - fixedInfo, 0, fixedInfo);
    return true;
  });
}

// A copy whose translation table holds 2 bytes, less than one pair; the pair's other half
// stays behind in the node.
QString WithHalfATranslationPair(const QString& fixture, const QString& copy) {
  return EditedCopy(fixture, copy, "Translation", [](char* node, qsizetype) {
    if (U16(node + 2) != 4) return false;
    node[2] = 2;
    return true;
  });
}

}  // namespace

Q_DECLARE_METATYPE(TVersionStepResult)

class TVersionStepTest : public QObject {
  Q_OBJECT

  QTemporaryDir FMadeFixtures;

 private slots:
  void initTestCase() {
    Application->Initialize();
    if (!HAVE_FIXTURES) QSKIP("no resource compiler: the fixtures were not built");
  }

  // From empty captions, as the about form clears them before the step.
  void theStringsGoIntoTheirLabels_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<TVersionStepResult>("result");
    QTest::addColumn<QStringList>("captions");  // Label1 to Label6, URLLink1, Label8, Label9
    const auto read = TVersionStepResult::StringsRead;
    const QStringList everyKey = {"Société Exemple",
                                  "Produit",
                                  "Décrit le fichier",
                                  "Version 2.5 (Build 2.5.0.17)",
                                  "© 2026 Société Exemple",
                                  "Un commentaire",
                                  "www.exemple.example",
                                  "produit.exe",
                                  "Marque™"};
    QTest::newRow("every key") << Fixture("every_key.o") << read << everyKey;
    QTest::newRow("a root block without fixed information")
        << WithoutFixedInformation(Fixture("every_key.o"), FMadeFixtures.filePath("bare_root.o"))
        << read << everyKey;
    QTest::newRow("only FileVersion: the build with its blank")
        << Fixture("file_version_only.o") << read
        << QStringList{"", "", "", " (Build 3.1)", "", "", "", "", ""};
    QTest::newRow("an empty ProductVersion is found")
        << Fixture("empty_product_version.o") << read
        << QStringList{"", "", "", "Version  (Build 1.2)", "", "", "", "", ""};
    QTest::newRow("the first translation only")
        << Fixture("two_translations.o") << read
        << QStringList{"Company", "Product", "", "", "", "", "", "", ""};
    const QString sixteen = "0123456789abcdef";
    QTest::newRow("256 characters whole, 300 cut to 256")
        << Fixture("long_values.o") << read
        << QStringList{"", "", "",
                       "", "", sixteen.repeated(16),
                       "", "", QString("ABCDEFGHIJ").repeated(30).left(256)};
    QTest::newRow("the program itself") << QStringLiteral(GLYPHANE_PROGRAM) << read
                                        << QStringList{"Quervane",
                                                       "Glyphane",
                                                       "Affiche des fonts de caractères",
                                                       "Version 1.0 (Build 1.0.0.0)",
                                                       QString::fromUtf8(EXPECTED_COPYRIGHT),
                                                       "",
                                                       QString::fromUtf8(EXPECTED_INTERNAL_NAME),
                                                       "",
                                                       ""};
    const QStringList empty(9);
    QTest::newRow("no version resource")
        << Fixture("no_version.o") << TVersionStepResult::NoResource << empty;
    QTest::newRow("no file") << Fixture("missing.o") << TVersionStepResult::NoResource << empty;
    QTest::newRow("no translation table")
        << Fixture("no_translation.o") << TVersionStepResult::Unusable << empty;
    QTest::newRow("half a translation pair")
        << WithHalfATranslationPair(Fixture("every_key.o"), FMadeFixtures.filePath("half_pair.o"))
        << TVersionStepResult::Unusable << empty;
  }
  void theStringsGoIntoTheirLabels() {
    QFETCH(QString, file);
    QFETCH(TVersionStepResult, result);
    QFETCH(QStringList, captions);
    TAboutLabelsFixture about;
    about.SetVersionCaptions("");
    QCOMPARE(ReadVersionStrings(Ansi(file), about.Labels()), result);
    QCOMPARE(about.VersionCaptions(), captions);
  }

  // Names are matched without regard to case, so only the path itself shows the digits.
  void theSubBlockPathOfAKey_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("path");
    QTest::newRow("French, Western") << 0x040C << 0x04E4 << "\\StringFileInfo\\040C04E4\\Key";
    QTest::newRow("leading zeros") << 0x0009 << 0x0000 << "\\StringFileInfo\\00090000\\Key";
    QTest::newRow("every digit upper case")
        << 0xABCD << 0xEFFF << "\\StringFileInfo\\ABCDEFFF\\Key";
  }
  void theSubBlockPathOfAKey() {
    QFETCH(int, language);
    QFETCH(int, codePage);
    QFETCH(QString, path);
    const TTranslation translation{std::uint16_t(language), std::uint16_t(codePage)};
    QCOMPARE(QString::fromStdString(StringSubBlock(translation, "Key")), path);
  }

  // Captions that the step does not write stay as they were; the build is appended to
  // whatever the version line holds.
  void aKeyNotFoundLeavesItsLabel() {
    TAboutLabelsFixture about;
    about.SetVersionCaptions("design");
    ReadVersionStrings(Ansi(Fixture("file_version_only.o")), about.Labels());
    QStringList expected(9, "design");
    expected[3] = "design (Build 3.1)";
    QCOMPARE(about.VersionCaptions(), expected);
  }

  void theFileLineOfAFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("line");  // French settings
    QTest::newRow("a file") << true << "14/07/2005 09:05:06 (461,5 Ko)";
    QTest::newRow("no file") << false << "30/12/1899 (-1,00    o)";
  }
  void theFileLineOfAFile() {
    QFETCH(bool, exists);
    QFETCH(QString, line);
    const ScopedFormatSettings french(FrenchSettings());
    QTemporaryDir folder;
    const QString path = folder.filePath("chart.exe");
    if (exists) QVERIFY(MakeFile(path, 472576, LocalTime(2005, 7, 14, 9, 5, 6)));
    TAboutLabelsFixture about;
    WriteFileLine(Ansi(path), about.Labels());
    QCOMPARE(Unicode(about.Labels().Label10->Caption()), line);
  }

  // The path is shortened to the label's width less 10 pixels, measured in its font.
  void thePathIsShortenedToTheLabel_data() {
    QTest::addColumn<int>("spare");  // pixels of the label's width beyond the path's width
    QTest::addColumn<bool>("shortened");
    QTest::newRow("10 pixels to spare: fits") << 10 << false;
    QTest::newRow("9 pixels to spare: shortened") << 9 << true;
  }
  void thePathIsShortenedToTheLabel() {
    QFETCH(int, spare);
    QFETCH(bool, shortened);
    const AnsiString path = "/opt/quervane/outils/glyphane/chart";
    TAboutLabelsFixture about;
    TLabel& label = *about.Labels().Label7;
    label.Font()->SetHeight(-13);
    label.SetWidth(label.Canvas()->TextWidth(path) + spare);
    WriteFileLine(path, about.Labels());
    const AnsiString& caption = label.Caption();
    QCOMPARE(caption != path, shortened);
    QVERIFY(caption.ends_with("/chart"));
    QVERIFY(label.Canvas()->TextWidth(caption) <= label.Width() - 10);
  }
};

QTEST_MAIN(TVersionStepTest)
#include "tst_versionstep.moc"
