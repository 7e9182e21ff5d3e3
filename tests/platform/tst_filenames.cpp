// File names cross once each way between the file system's UTF-8 and code-page text (1252
// here): accented letters become their one byte, letters the code page lacks become "?", and
// such a name, or a path below it, still reaches its file when it comes back.

#include <QTest>

#include <string>

#include "platform/FileNames.h"

class TFileNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void namesGoThereAndBack_data() {
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("/opt/glyphane/bin") << QByteArray("/opt/glyphane/bin");
    QTest::newRow("accented") << QByteArray("/opt/outils-de-caract\xC3\xA8res")
                              << QByteArray("/opt/outils-de-caract\xE8res");
    QTest::newRow("Greek") << QByteArray("/opt/\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1")
                           << QByteArray("/opt/?????");
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("/opt/\xFF\xFE") << QByteArray("/opt/??");
  }
  void namesGoThereAndBack() {
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FileNameFromSystem(system.toStdString())), text);
    QCOMPARE(QByteArray::fromStdString(FileNameToSystem(text.toStdString())), system);
    QCOMPARE(QByteArray::fromStdString(FileNameToSystem((text + "/glyphane").toStdString())),
             system + "/glyphane");
  }

  // Only the name handed out and the paths below it come back in its spelling.
  void aLookAlikeIsTakenAsItStands() {
    FileNameFromSystem("/srv/\xCE\xB1\xCE\xB2");
    QCOMPARE(FileNameToSystem("/srv/??x"), std::string("/srv/??x"));
    QCOMPARE(FileNameToSystem("/srv/??"), std::string("/srv/\xCE\xB1\xCE\xB2"));
    QCOMPARE(FileNameToSystem("/srv/caf\xE9"), std::string("/srv/caf\xC3\xA9"));
  }

  // The newest of two names that look alike wins; a long run keeps only the latest names.
  void theLatestNamesAreKept() {
    FileNameFromSystem("/data/\xCE\xB1");
    FileNameFromSystem("/data/\xCE\xB2");
    QCOMPARE(FileNameToSystem("/data/?/x"), std::string("/data/\xCE\xB2/x"));
    for (int i = 0; i < 1000; ++i) FileNameFromSystem("/many/" + std::to_string(i) + "\xCE\xB3");
    QCOMPARE(FileNameToSystem("/many/999?"), std::string("/many/999\xCE\xB3"));
    QCOMPARE(FileNameToSystem("/many/0?"), std::string("/many/0?"));
  }
};

QTEST_GUILESS_MAIN(TFileNamesTest)
#include "tst_filenames.moc"
