// The built program started where a machine lacks what it needs: without a graphical session
// it says so in one line that names the display variable and ends with status 1, never with
// Qt's abort; without any usable font it runs on, and says so once where there is no font at
// all. --help and --version need no session at all, also from a folder deeper than a path
// can name, and say so when their answer cannot be written; other arguments are ignored,
// but for Qt's own options.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The environment of the test without any display or platform of its own.
QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

// A copy of the program at the bottom of folders nested deeper than the 4 096 bytes a path may
// have, made and removed folder by folder, since no path reaches it.
class TDeepCopy {
 public:
  explicit TDeepCopy(const QString& top) {
    FFolders.push_back(open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY));
    for (int level = 0; level < 25 && FFolders.back() >= 0; ++level) {
      if (mkdirat(FFolders.back(), Name, 0700) != 0) return;
      FFolders.push_back(openat(FFolders.back(), Name, O_RDONLY | O_DIRECTORY));
    }
    QFile program(QStringLiteral(GLYPHANE_PROGRAM));
    const int copy = FFolders.back() < 0
                         ? -1
                         : openat(FFolders.back(), "glyphane", O_WRONLY | O_CREAT | O_EXCL, 0700);
    if (copy < 0 || !program.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = program.readAll();
    FMade = write(copy, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    close(copy);
  }
  ~TDeepCopy() {
    unlinkat(FFolders.back(), "glyphane", 0);
    for (std::size_t level = FFolders.size() - 1; level > 0; --level) {
      close(FFolders[level]);
      unlinkat(FFolders[level - 1], Name, AT_REMOVEDIR);
    }
    close(FFolders.front());
  }
  TDeepCopy(const TDeepCopy&) = delete;
  TDeepCopy& operator=(const TDeepCopy&) = delete;

  bool Made() const { return FMade; }
  // Its folder, to start it from as ./glyphane.
  int Folder() const { return FFolders.back(); }

 private:
  static constexpr const char* Name =
      "un-dossier-au-nom-long-de-deux-cents-lettres-un-dossier-au-nom-long-de-deux-cents-"
      "lettres-un-dossier-au-nom-long-de-deux-cents-lettres-un-dossier-au-nom-long-de-deux-"
      "cents-lettres-un-dossier-au-nom-long-de-deux";
  std::vector<int> FFolders;
  bool FMade = false;
};

}  // namespace

class TBareConditionsTest : public QObject {
  Q_OBJECT

 private slots:
  void saysWhyInOneLineAndEnds_data() {
    QTest::addColumn<QString>("display");  // empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no DISPLAY") << QString() << QStringList()
                                << "glyphane needs a graphical session, and DISPLAY is not set.";
    // No server listens on display 987 of this machine.
    QTest::newRow("a display nobody serves")
        << ":987" << QStringList()
        << "glyphane needs a graphical session, and the display DISPLAY=:987 cannot be reached.";
    // Arguments the program does not answer change nothing: it goes on to start.
    QTest::newRow("other arguments")
        << QString() << QStringList{"--frobnicate", "-version", "--help=no", "chart.txt"}
        << "glyphane needs a graphical session, and DISPLAY is not set.";
  }

  void saysWhyInOneLineAndEnds() {
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QProcessEnvironment environment = WithoutDisplay();
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHANE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), expected + "\n");
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }

  // Answered on the standard output without a display, and the program ends with status 0.
  void answersHelpAndVersionWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // the whole output, or its first line for --help
    const QString version = QStringLiteral("Glyphane 1.0 (Build 1.0.0.0)\n");
    const QString usage = QStringLiteral("Usage: glyphane [--help | --version]\n");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("after other arguments") << QStringList{"chart.txt", "--version"} << version;
    QTest::newRow("the first of the two") << QStringList{"--help", "--version"} << usage;
  }

  void answersHelpAndVersionWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(QStringLiteral(GLYPHANE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    if (expected.startsWith(u"Usage:")) {
      QVERIFY2(output.startsWith(expected), qPrintable(output));
      // What the program is, both options, and that Qt's own options are taken.
      for (const char* said : {"code page", "--help", "--version", "-platform"}) {
        QVERIFY2(output.contains(QLatin1String(said)), said);
      }
      QVERIFY(output.endsWith(u".\n"));
    } else {
      QCOMPARE(output, expected);
    }
  }

  // Its version resource is read from the running program itself, which the system names by
  // a path no file function takes (over 4 096 bytes).
  void answersVersionFromAFolderDeeperThanAPathCanName() {
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const TDeepCopy copy(top.path());
    QVERIFY(copy.Made());
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    const int folder = copy.Folder();
    // Started in the deep folder; a child that cannot go there ends at once.
    program.setChildProcessModifier([folder] {
      if (fchdir(folder) != 0) _exit(126);
    });
    program.start(QStringLiteral("./glyphane"), {"--version"});
    QVERIFY(program.waitForFinished(20000));
    // What it says besides is not looked at: a sanitizer's run-time warns that it cannot read
    // the name either.
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    QCOMPARE(program.readAllStandardOutput(), QByteArray("Glyphane 1.0 (Build 1.0.0.0)\n"));
  }

  // An answer that cannot be written is an error, said on the standard error, as the standard
  // tools say it.
  void saysWhenItsAnswerCannotBeWritten_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("closed");  // the standard output closed, or the full device
    QTest::addColumn<QString>("why");
    QTest::newRow("--help to a full disk") << "--help" << false << "No space left on device";
    QTest::newRow("--version to a full disk") << "--version" << false << "No space left on device";
    QTest::newRow("--version to a closed output") << "--version" << true << "Bad file descriptor";
  }

  void saysWhenItsAnswerCannotBeWritten() {
    QFETCH(QString, argument);
    QFETCH(bool, closed);
    QFETCH(QString, why);
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    if (closed) {
      program.setChildProcessModifier([] { close(STDOUT_FILENO); });
    } else {
      program.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    program.start(QStringLiteral(GLYPHANE_PROGRAM), {argument});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             "glyphane: write error: " + why + "\n");
  }

  // Qt's own options reach Qt: with -platform offscreen the program needs no display and
  // runs on, an argument of no meaning to it beside.
  void takesQtsOwnOptions() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHANE_PROGRAM), {"-platform", "offscreen", "--frobnicate"});
    QVERIFY(program.waitForStarted(20000));
    QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
  }

  // Without a usable font the program runs on, drawing boxes, and never hands Qt a size it
  // warns about. When the font system lists no font at all it says so, once.
  void runsOnWithoutUsableFonts_data() {
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<int>("toldNoFonts");
    QTest::newRow("no font at all") << false << 1;
    QTest::newRow("fonts cut short after they were cached") << true << 0;
  }

  void runsOnWithoutUsableFonts() {
    QFETCH(bool, cutShort);
    QFETCH(int, toldNoFonts);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fonts = folder.filePath("fonts");
    QByteArray configuration = "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" +
                               folder.filePath("cache").toUtf8() + "</cachedir>";
    if (cutShort) {
      QVERIFY(QDir().mkpath(fonts));
      QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                          fonts + "/DejaVuSans.ttf"));
      configuration += "<dir>" + fonts.toUtf8() + "</dir>";
    }
    QFile config(folder.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(configuration + "</fontconfig>\n");
    config.close();
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    if (cutShort) {
      // A first start has fontconfig cache the font; the file is then cut, its folder left
      // as it was, so that the cache still lists a font that can no longer be read.
      QProcess first;
      first.setProcessEnvironment(environment);
      first.start(QStringLiteral(GLYPHANE_PROGRAM), {});
      QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder.filePath("cache")).isEmpty(), 20000);
      first.terminate();
      QVERIFY(first.waitForFinished(20000));
      QFile font(fonts + "/DejaVuSans.ttf");
      QVERIFY(font.resize(1000));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHANE_PROGRAM), {});
    QVERIFY(program.waitForStarted(20000));
    // Running on: still there a while after its window would have painted.
    QVERIFY(!program.waitForFinished(3000));
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!said.contains(QStringLiteral("QFont::")), qPrintable(said));
    QCOMPARE(said.count(QStringLiteral(
                 "Glyphane: the font system lists no fonts; no text can be drawn.\n")),
             toldNoFonts);
  }
};

QTEST_GUILESS_MAIN(TBareConditionsTest)
#include "tst_bareconditions.moc"
