// The built program started where a machine lacks what it needs: without a graphical session
// it says so in one line that names the display variable and ends with status 1, never with
// Qt's abort; without any font it says so once and runs on.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The environment of the test without any display or platform of its own.
QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

}  // namespace

class TBareConditionsTest : public QObject {
  Q_OBJECT

 private slots:
  void saysWhyInOneLineAndEnds_data() {
    QTest::addColumn<QString>("display");  // empty: not set
    QTest::addColumn<QString>("expected");
    QTest::newRow("no DISPLAY") << QString()
                                << "glyphane needs a graphical session, and DISPLAY is not set.";
    // No server listens on display 987 of this machine.
    QTest::newRow("a display nobody serves")
        << ":987"
        << "glyphane needs a graphical session, and the display DISPLAY=:987 cannot be reached.";
  }

  void saysWhyInOneLineAndEnds() {
    QFETCH(QString, display);
    QFETCH(QString, expected);
    QProcessEnvironment environment = WithoutDisplay();
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHANE_PROGRAM), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), expected + "\n");
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }

  void withoutAnyFontSaysSoOnceAndRunsOn() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile config(folder.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" +
                 folder.filePath("cache").toUtf8() + "</cachedir></fontconfig>\n");
    config.close();
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHANE_PROGRAM), {});
    QVERIFY(program.waitForStarted(20000));
    // Running on: still there a while after its window would have painted.
    QVERIFY(!program.waitForFinished(3000));
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(said.count(QStringLiteral("no fonts")), 1);
    QVERIFY2(said.contains(QStringLiteral(
                 "Glyphane: the font system lists no fonts; no text can be drawn.\n")),
             qPrintable(said));
  }
};

QTEST_GUILESS_MAIN(TBareConditionsTest)
#include "tst_bareconditions.moc"
