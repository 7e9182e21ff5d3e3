// The version functions and the icon reader, on PE fixtures linked at build time and on the
// program itself, whose resources the build embeds.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileNames.h"
#include "platform/VersionInfo.h"
#include "platform/linux/WinResources.h"

namespace {

using Bytes = std::vector<unsigned char>;

QString Fixture(const QString& name) { return QStringLiteral(FIXTURE_DIR "/") + name; }

// A file's path as the A functions take it: code-page text, crossed from the file system's
// spelling the one way the program crosses it.
std::string AnsiPath(const QString& path) {
  return FileNameFromSystem(QFile::encodeName(path).toStdString());
}

Bytes ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray data = file.readAll();
  return Bytes(data.begin(), data.end());
}

// UTF-8 text as the version functions hand it out: in the system's code page, the letters it
// lacks without their accents.
QByteArray Ansi(const QByteArray& utf8) {
  return QByteArray::fromStdString(CodePage::System().FromUtf8NearestLetters(utf8.toStdString()));
}

struct ToolRun {
  int exitCode;
  QByteArray output;
};

ToolRun Verquery(const QString& path) {
  QProcess tool;
  tool.start(QStringLiteral(VERQUERY_PROGRAM), {path});
  if (!tool.waitForFinished(30000)) return {-1, {}};
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          tool.readAllStandardOutput()};
}

// The report of verquery without its first line (the block size); keys as a table.
QByteArray ReportAfterSize(const QByteArray& translation, const QList<QByteArray>& keys) {
  static const char* const names[] = {
      "CompanyName",    "ProductName", "FileDescription", "ProductVersion",   "FileVersion",
      "LegalCopyright", "Comments",    "InternalName",    "OriginalFilename", "LegalTrademarks"};
  QByteArray report = "translation " + translation + "\n";
  for (int i = 0; i < 10; ++i) {
    const QByteArray& value = keys.value(i);
    report += QByteArray(names[i]) + (value.isNull() ? " missing" : " found " + value) + "\n";
  }
  return Ansi(report);
}

// Everything the version and icon readers do with a file, for files that must only not
// crash; the block size it found.
unsigned long ReadEverything(const ByteSource& file) {
  Bytes resource = ReadVersionResource(file);
  unsigned long size = VersionBlockSize(resource);
  Bytes block(size + 10);
  if (size > 0 && FillVersionBlock(resource, size, block.data())) {
    for (const char* path :
         {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040C04E4\\CompanyName",
          "\\StringFileInfo\\040904B0\\FileVersion"}) {
      void* value = nullptr;
      unsigned length = 0;
      if (VerQueryValueA(block.data(), path, &value, &length)) {
        auto* at = static_cast<unsigned char*>(value);
        if (at < block.data() || at + length > block.data() + size)
          qFatal("a value outside its block");
      }
    }
  }
  ReadFirstIcon(file);
  return size;
}

// The rows of a .ico file without their image offsets, with the images they point at.
std::vector<std::pair<Bytes, Bytes>> IconImages(const Bytes& ico) {
  std::vector<std::pair<Bytes, Bytes>> images;
  FieldReader fields(ico);
  for (std::size_t i = 0; i < fields.U16(4) && fields.Has(6 + 16 * i, 16); ++i) {
    std::size_t row = 6 + 16 * i, size = fields.U32(row + 8), offset = fields.U32(row + 12);
    if (!fields.Has(offset, size)) return {};
    images.emplace_back(Bytes(ico.begin() + row, ico.begin() + row + 8),
                        Bytes(ico.begin() + offset, ico.begin() + offset + size));
  }
  return images;
}

// Where the structures of a PE fixture with one resource lie, found the plain way.
struct PeLayout {
  std::size_t header = 0;         // "PE\0\0"
  std::size_t root = 0;           // the resource directory
  std::size_t nameDirectory = 0;  // of the first type
  std::size_t languageDirectory = 0;
  std::size_t dataEntry = 0;
};

PeLayout Layout(const Bytes& pe) {
  FieldReader fields(pe);
  PeLayout layout;
  layout.header = fields.U32(0x3c);
  std::size_t sections = layout.header + 24 + fields.U16(layout.header + 20);
  for (std::size_t i = 0; i < fields.U16(layout.header + 6); ++i) {
    if (std::memcmp(pe.data() + sections + 40 * i, ".rsrc", 5) == 0)
      layout.root = fields.U32(sections + 40 * i + 20);
  }
  auto target = [&](std::size_t directory) {
    return layout.root + (fields.U32(directory + 20) & 0x7fffffff);
  };
  layout.nameDirectory = target(layout.root);
  layout.languageDirectory = target(layout.nameDirectory);
  layout.dataEntry = target(layout.languageDirectory);
  return layout;
}

void Put(Bytes& bytes, std::size_t offset, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.at(offset + i) = std::uint8_t(value >> (8 * i));
}

// The offset of the node whose key is this, in a version resource.
std::size_t NodeOf(const Bytes& resource, const std::u16string& key) {
  Bytes pattern;
  for (char16_t unit : key + u'\0') {
    pattern.push_back(std::uint8_t(unit));
    pattern.push_back(std::uint8_t(unit >> 8));
  }
  auto at = std::search(resource.begin(), resource.end(), pattern.begin(), pattern.end());
  return std::size_t(at - resource.begin()) - 6;
}

QByteArray QueryText(const Bytes& block, const char* path) {
  void* value = nullptr;
  unsigned length = 0;
  if (!VerQueryValueA(block.data(), path, &value, &length) || length == 0) return {};
  const char* text = static_cast<const char*>(value);
  return QByteArray(text, qsizetype(strnlen(text, length)));
}

}  // namespace

class TPlatformVersionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (!HAVE_PE_FIXTURES && QByteArray(QTest::currentTestFunction()) != "ownProgram")
      QSKIP("no mingw-w64 binutils to link the PE fixtures");
  }

  void versionStrings_data();
  void versionStrings();
  void blockContract();
  void ownProgram();
  void nearestLetters_data();
  void nearestLetters();
  void icons_data();
  void icons();
  void truncatedFiles_data();
  void truncatedFiles();
  void hostileDirectories_data();
  void hostileDirectories();
  void malformedTrees_data();
  void malformedTrees();
  void filesWithoutResources_data();
  void filesWithoutResources();
};

void TPlatformVersionTest::versionStrings_data() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<bool>("hasVersion");
  QTest::addColumn<QByteArray>("report");

  const QByteArray v256 = QByteArray("0123456789abcdef").repeated(16);
  const QByteArray v300 = QByteArray("ABCDEFGHIJ").repeated(30);
  const QByteArray none;
  struct Case {
    const char* fixture;
    bool hasVersion;
    QByteArray report;
  } cases[] = {
      {"every_key", true,
       ReportAfterSize("040C 04E4", {"Société Exemple", "Produit", "Décrit le fichier", "2.5",
                                     "2.5.0.17", "© 2026 Société Exemple", "Un commentaire",
                                     "www.exemple.example", "produit.exe", "Marque™"})},
      {"file_version_only", true,
       ReportAfterSize("0409 04B0", {none, none, none, none, "3.1", none, none, none, none, none})},
      {"empty_product_version", true,
       ReportAfterSize("040C 04E4", {none, none, none, "", "1.2", none, none, none, none, none})},
      {"two_translations", true,
       ReportAfterSize("0409 04E4",
                       {"Company", "Product", none, none, none, none, none, none, none, none})},
      {"long_values", true,
       ReportAfterSize("040C 04E4", {none, none, none, none, none, none, v256, none, none, v300})},
      {"no_translation", true, ReportAfterSize("none", {})},
      {"no_version", false, ReportAfterSize("none", {})},
  };
  for (const Case& c : cases) {
    for (const char* image : {".64.dll", ".32.exe"}) {
      QString file = QString(c.fixture) + image;
      QTest::newRow(qPrintable(file)) << file << c.hasVersion << c.report;
    }
  }
}

void TPlatformVersionTest::versionStrings() {
  QFETCH(QString, fixture);
  QFETCH(bool, hasVersion);
  QFETCH(QByteArray, report);

  ToolRun run = Verquery(Fixture(fixture));
  QCOMPARE(run.exitCode, 0);
  qsizetype firstLine = run.output.indexOf('\n') + 1;
  QCOMPARE(run.output.left(firstLine) != "size 0\n", hasVersion);
  QCOMPARE(run.output.mid(firstLine), report);
}

void TPlatformVersionTest::blockContract() {
  const QString file = Fixture("every_key.64.dll");
  const std::string path = AnsiPath(file);
  unsigned long handle = 77;
  unsigned long size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  QCOMPARE(handle, 0ul);
  const FileSource source(QFile::encodeName(file).toStdString());
  QCOMPARE(size, 2 * ReadVersionResource(source).size() + 4);

  // Too small a block is refused untouched; the right size is filled and not overrun.
  Bytes block(size + 16, 0xcd);
  QVERIFY(!GetFileVersionInfoA(path.c_str(), 0, size - 1, block.data()));
  QVERIFY(std::all_of(block.begin(), block.end(), [](unsigned char b) { return b == 0xcd; }));
  QVERIFY(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  QVERIFY(
      std::all_of(block.begin() + size, block.end(), [](unsigned char b) { return b == 0xcd; }));

  void* value = nullptr;
  unsigned length = 0;
  QVERIFY(VerQueryValueA(block.data(), "\\", &value, &length));
  QCOMPARE(length, 52u);  // VS_FIXEDFILEINFO: signature, structure version, file version...
  FieldReader fixed(std::span(static_cast<const unsigned char*>(value), length));
  QCOMPARE(fixed.U32(0), 0xfeef04bdu);
  QCOMPARE(fixed.U32(8), 0x00020005u);
  QCOMPARE(fixed.U32(12), 0x00000011u);

  QVERIFY(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  QCOMPARE(length, 4u);  // bytes

  // A text's length is in characters and counts its terminating zero.
  const QByteArray company = Ansi("Société Exemple");
  QVERIFY(VerQueryValueA(block.data(), "\\StringFileInfo\\040C04E4\\CompanyName", &value, &length));
  QCOMPARE(length, unsigned(company.size() + 1));
  QCOMPARE(QByteArray(static_cast<const char*>(value)), company);
  auto* inside = static_cast<unsigned char*>(value);
  QVERIFY(inside > block.data() && inside + length <= block.data() + size);

  // Names in any case; paths that lead nowhere.
  void* again = nullptr;
  QVERIFY(VerQueryValueA(block.data(), "\\stringfileinfo\\040c04e4\\COMPANYNAME", &again, nullptr));
  QCOMPARE(again, value);
  for (const char* missing :
       {"\\StringFileInfo\\040C04E4\\Missing", "\\StringFileInfo\\040904B0\\CompanyName",
        "\\StringFileInfo\\040C04E4\\CompanyName\\Deeper", "\\VarFileInfo\\Translations"}) {
    QVERIFY2(!VerQueryValueA(block.data(), missing, &value, &length), missing);
    QCOMPARE(value, nullptr);
  }

  // Several pairs: the whole table, in bytes.
  const std::string two = AnsiPath(Fixture("two_translations.32.exe"));
  Bytes twoBlock(GetFileVersionInfoSizeA(two.c_str(), nullptr));
  QVERIFY(GetFileVersionInfoA(two.c_str(), 0, twoBlock.size(), twoBlock.data()));
  QVERIFY(VerQueryValueA(twoBlock.data(), "\\VarFileInfo\\Translation", &value, &length));
  QCOMPARE(length, 8u);

  QVERIFY(
      !GetFileVersionInfoA(AnsiPath(Fixture("no_version.64.dll")).c_str(), 0, size, block.data()));
}

void TPlatformVersionTest::ownProgram() {
  ToolRun run = Verquery(QStringLiteral(GLYPHANE_PROGRAM));
  QCOMPARE(run.exitCode, 0);
  QVERIFY(!run.output.startsWith("size 0\n"));
  QCOMPARE(run.output.mid(run.output.indexOf('\n') + 1),
           ReportAfterSize("040C 04E4",
                           {"Quervane", "Glyphane", "Affiche des fonts de caractères", "1.0",
                            "1.0.0.0", EXPECTED_COPYRIGHT, "", EXPECTED_INTERNAL_NAME, "", ""}));

  // The path as the A functions take it, in the code page.
  const std::string ansiPath = AnsiPath(QStringLiteral(GLYPHANE_PROGRAM));
  QVERIFY(GetFileVersionInfoSizeA(ansiPath.c_str(), nullptr) > 0);

  // In a code page without "è" (Cyrillic, Greek), the description has a plain "e" there.
  std::vector<unsigned char> block(GetFileVersionInfoSizeA(ansiPath.c_str(), nullptr));
  QVERIFY(GetFileVersionInfoA(ansiPath.c_str(), 0, block.size(), block.data()));
  void* value = nullptr;
  unsigned length = 0;
  QVERIFY(
      VerQueryValueA(block.data(), "\\StringFileInfo\\040C04E4\\FileDescription", &value, &length));
  const std::optional<unsigned char> grave = CodePage::System().FromUnicode(U'\u00E8');
  const QByteArray description =
      QByteArray("Affiche des fonts de caract") + (grave ? char(*grave) : 'e') + QByteArray("res");
  QCOMPARE(QByteArray(static_cast<const char*>(value)), description);

  if (!QFile::exists(QStringLiteral(APP_ICON))) QSKIP("the application icon is not drawn yet");
  Bytes icon = ReadFirstIconA(ansiPath.c_str());
  QVERIFY(!IconImages(icon).empty());
  QCOMPARE(IconImages(icon), IconImages(ReadAll(QStringLiteral(APP_ICON))));
}

void TPlatformVersionTest::nearestLetters_data() {
  QTest::addColumn<int>("codePage");
  QTest::addColumn<QByteArray>("utf8");
  QTest::addColumn<QByteArray>("expected");

  QTest::newRow("accents dropped, Cyrillic")
      << 1251 << QByteArray("Société, caractères") << QByteArray("Societe, caracteres");
  QTest::newRow("letters the page has stay, Cyrillic")
      << 1251 << QByteArray("\xD0\x96") << QByteArray("\xC6");
  QTest::newRow("accented letters the page has stay, Western")
      << 1252 << QByteArray("caractères") << QByteArray("caract\xE8res");
  QTest::newRow("a letter of its own is no accented letter") << 1252
                                                             << QByteArray(
                                                                    "\xC5\x81\xC3\xB3"
                                                                    "d\xC5\xBA")
                                                             << QByteArray(
                                                                    "?\xF3"
                                                                    "dz");
  QTest::newRow("another script is not guessed")
      << 1252 << QByteArray("\xCE\xA9\xCE\xBC") << QByteArray("??");
  QTest::newRow("beyond the first plane")
      << 1252 << QByteArray("\xF0\x9F\x98\x80") << QByteArray("?");
}

void TPlatformVersionTest::nearestLetters() {
  QFETCH(int, codePage);
  QFETCH(QByteArray, utf8);
  QFETCH(QByteArray, expected);
  QCOMPARE(QByteArray::fromStdString(
               CodePage::ForNumber(codePage).FromUtf8NearestLetters(utf8.toStdString())),
           expected);
}

void TPlatformVersionTest::icons_data() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<bool>("hasIcon");
  for (const char* image : {".64.dll", ".32.exe"}) {
    QTest::newRow(qPrintable(QString("every_key") + image)) << QString("every_key") + image << true;
    QTest::newRow(qPrintable(QString("no_version") + image))
        << QString("no_version") + image << true;
    QTest::newRow(qPrintable(QString("file_version_only") + image))
        << QString("file_version_only") + image << false;
  }
}

void TPlatformVersionTest::icons() {
  QFETCH(QString, fixture);
  QFETCH(bool, hasIcon);
  Bytes icon = ReadFirstIcon(FileSource(Fixture(fixture).toStdString()));
  if (!hasIcon) {
    QVERIFY(icon.empty());
    return;
  }
  QVERIFY(!IconImages(icon).empty());
  QCOMPARE(IconImages(icon), IconImages(ReadAll(QStringLiteral(APP_ICON))));
}

void TPlatformVersionTest::truncatedFiles_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("everyLength");
  QTest::newRow("PE32+") << Fixture("every_key.64.dll") << true;
  QTest::newRow("PE32") << Fixture("every_key.32.exe") << true;
  QTest::newRow("ELF") << QStringLiteral(GLYPHANE_PROGRAM) << false;
}

void TPlatformVersionTest::truncatedFiles() {
  QFETCH(QString, file);
  QFETCH(bool, everyLength);
  const Bytes whole = ReadAll(file);
  const unsigned long full = ReadEverything(MemorySource(whole));
  QVERIFY(full > 0);
  // A large file is cut at evenly spread lengths and at every length of its last 4 KiB,
  // where an ELF file keeps its section headers.
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length < whole.size(); ++length) {
    if (everyLength || length % (whole.size() / 512 + 1) == 0 || whole.size() - length <= 4096)
      lengths.push_back(length);
  }
  for (std::size_t length : lengths) {
    unsigned long size = ReadEverything(MemorySource(std::span(whole).first(length)));
    if (size != 0 && size != full)
      QFAIL(qPrintable(QString("cut at %1: size %2").arg(length).arg(size)));
  }
}

void TPlatformVersionTest::hostileDirectories_data() {
  QTest::addColumn<int>("field");  // 0 = DOS header, else a PeLayout member
  QTest::addColumn<int>("offset");
  QTest::addColumn<unsigned>("value");
  QTest::addColumn<int>("width");
  QTest::addColumn<bool>("readable");
  enum { Dos, Header, Root, NameDirectory, LanguageDirectory, DataEntry };
  QTest::newRow("type entry points back at the root")
      << int(Root) << 20 << 0x80000000u << 4 << false;
  QTest::newRow("name entry points back at the root")
      << int(NameDirectory) << 20 << 0x80000000u << 4 << false;
  QTest::newRow("subdirectory past the section") << int(Root) << 20 << 0xfffffff0u << 4 << false;
  QTest::newRow("entry counts larger than the section") << int(Root) << 14 << 0xffffu << 2 << true;
  QTest::newRow("data larger than the file") << int(DataEntry) << 4 << 0xffffffffu << 4 << false;
  QTest::newRow("data outside every section") << int(DataEntry) << 0 << 0xffffff00u << 4 << false;
  QTest::newRow("PE header past the end") << int(Dos) << 0x3c << 0xfffffff0u << 4 << false;
  QTest::newRow("section table past the end") << int(Header) << 6 << 0xffffu << 2 << false;
  QTest::newRow("no optional header") << int(Header) << 20 << 0u << 2 << false;
}

void TPlatformVersionTest::hostileDirectories() {
  QFETCH(int, field);
  QFETCH(int, offset);
  QFETCH(unsigned, value);
  QFETCH(int, width);
  QFETCH(bool, readable);
  for (const char* fixture : {"file_version_only.64.dll", "file_version_only.32.exe"}) {
    Bytes pe = ReadAll(Fixture(fixture));
    PeLayout layout = Layout(pe);
    const std::size_t bases[] = {0,
                                 layout.header,
                                 layout.root,
                                 layout.nameDirectory,
                                 layout.languageDirectory,
                                 layout.dataEntry};
    QVERIFY(ReadEverything(MemorySource(pe)) > 0);
    Put(pe, bases[field] + offset, value, width);
    QCOMPARE(ReadEverything(MemorySource(pe)) > 0, readable);
  }
}

void TPlatformVersionTest::malformedTrees_data() {
  QTest::addColumn<QString>("key");  // whose node is changed; empty for the root
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<QByteArray>("company");  // null when not found
  QTest::addColumn<bool>("productFound");   // the string after it

  const QByteArray company = Ansi("Société Exemple");
  QTest::newRow("string of length 0") << "CompanyName" << 0 << 0 << true << QByteArray() << false;
  QTest::newRow("string longer than its table")
      << "CompanyName" << 0 << 0xffff << true << QByteArray() << false;
  QTest::newRow("value longer than its string")
      << "CompanyName" << 2 << 0xffff << true << company << true;
  QTest::newRow("table shorter than its key")
      << "040C04E4" << 0 << 8 << true << QByteArray() << false;
  QTest::newRow("root longer than the resource")
      << "" << 0 << 0xffff << false << QByteArray() << false;
  QTest::newRow("root shorter than its key") << "" << 0 << 8 << false << QByteArray() << false;
}

void TPlatformVersionTest::malformedTrees() {
  QFETCH(QString, key);
  QFETCH(int, offset);
  QFETCH(int, value);
  QFETCH(bool, readable);
  QFETCH(QByteArray, company);
  QFETCH(bool, productFound);

  Bytes resource = ReadVersionResource(FileSource(Fixture("every_key.64.dll").toStdString()));
  std::size_t node = key.isEmpty() ? 0 : NodeOf(resource, key.toStdU16String());
  Put(resource, node + offset, unsigned(value), 2);

  unsigned long size = VersionBlockSize(resource);
  QCOMPARE(size > 0, readable);
  if (!readable) return;
  Bytes block(size + 10);
  QVERIFY(FillVersionBlock(resource, size, block.data()));
  QCOMPARE(QueryText(block, "\\StringFileInfo\\040C04E4\\CompanyName"), company);
  QCOMPARE(!QueryText(block, "\\StringFileInfo\\040C04E4\\ProductName").isNull(), productFound);
}

void TPlatformVersionTest::filesWithoutResources_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("exitCode");
  QTest::newRow("ELF without resources") << QCoreApplication::applicationFilePath() << 0;
  QTest::newRow("bare .ico file") << QStringLiteral(APP_ICON) << 0;
  QTest::newRow("directory") << QStringLiteral(FIXTURE_DIR) << 1;
  QTest::newRow("missing") << Fixture("missing.exe") << 1;
}

void TPlatformVersionTest::filesWithoutResources() {
  QFETCH(QString, path);
  QFETCH(int, exitCode);
  const std::string ansiPath = AnsiPath(path);
  unsigned long handle = 5;
  QCOMPARE(GetFileVersionInfoSizeA(ansiPath.c_str(), &handle), 0ul);
  QCOMPARE(handle, 0ul);
  QVERIFY(ReadFirstIconA(ansiPath.c_str()).empty());
  ToolRun run = Verquery(path);
  QCOMPARE(run.exitCode, exitCode);
  if (exitCode == 0) QCOMPARE(run.output, "size 0\n" + ReportAfterSize("none", {}));
}

QTEST_GUILESS_MAIN(TPlatformVersionTest)
#include "tst_platform_version.moc"
