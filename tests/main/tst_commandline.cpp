// The command line: the version line that --version prints, read from real version
// resources (the fixtures' ELF objects and PE images, and the program itself), and the
// toolkit's copy of the arguments that the program reads them from.

#include <QFile>
#include <QTest>

#include <optional>

#include "main/CommandLine.h"
#include "platform/FileNames.h"
#include "toolkit/SysUtils.h"

namespace {

AnsiString Fixture(const char* name) { return AnsiString(FIXTURE_DIR "/") + name; }

}  // namespace

class TCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void versionLine_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the program") << GLYPHANE_PROGRAM << true << "Glyphane 1.0 (Build 1.0.0.0)";
    if (HAVE_ELF_FIXTURES) {
      QTest::newRow("every key") << Fixture("every_key.o").c_str() << true
                                 << "Produit 2.5 (Build 2.5.0.17)";
      // A key that is not there, or is empty, leaves its place empty.
      QTest::newRow("file version only")
          << Fixture("file_version_only.o").c_str() << true << "  (Build 3.1)";
      QTest::newRow("empty product version")
          << Fixture("empty_product_version.o").c_str() << true << "  (Build 1.2)";
      QTest::newRow("no version resource") << Fixture("no_version.o").c_str() << false << "";
      QTest::newRow("no translation") << Fixture("no_translation.o").c_str() << false << "";
    }
    if (HAVE_PE_FIXTURES) {
      QTest::newRow("a Windows program")
          << Fixture("every_key.32.exe").c_str() << true << "Produit 2.5 (Build 2.5.0.17)";
    }
    QTest::newRow("no file") << Fixture("missing.o").c_str() << false << "";
  }

  void versionLine() {
    QFETCH(QString, file);
    QFETCH(bool, read);
    QFETCH(QString, expected);
    // The program's own name as it holds it: code-page text, whatever folder it is in.
    const std::optional<AnsiString> line =
        VersionLine(FileNameFromSystem(QFile::encodeName(file).toStdString()));
    QCOMPARE(line.has_value(), read);
    if (read) QCOMPARE(QString::fromStdString(*line), expected);
  }

  void argumentsAsMainGotThem() {
    const char* const argv[] = {"/usr/bin/glyphane", "--version", "", "chart.txt", nullptr};
    SetCommandLine(4, argv);
    QCOMPARE(ParamCount(), 3);
    QCOMPARE(ParamStr(0), AnsiString("/usr/bin/glyphane"));
    QCOMPARE(ParamStr(1), AnsiString("--version"));
    QCOMPARE(ParamStr(2), AnsiString());
    QCOMPARE(ParamStr(3), AnsiString("chart.txt"));
    // Past either end: empty.
    QCOMPARE(ParamStr(4), AnsiString());
    QCOMPARE(ParamStr(-1), AnsiString());
    // An argument count beyond the array's end stops at its null pointer.
    SetCommandLine(9, argv);
    QCOMPARE(ParamCount(), 3);
    SetCommandLine(0, nullptr);
    QCOMPARE(ParamCount(), 0);
    QCOMPARE(ParamStr(0), AnsiString());
  }
};

QTEST_GUILESS_MAIN(TCommandLineTest)
#include "tst_commandline.moc"
