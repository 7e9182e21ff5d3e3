// The about box: filled from the program itself, wherever it lies and whatever its folder's
// letters, and from a file without resources; cleared at every opening, closed by its button
// or Enter or Escape, and its link handed to the opener.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <optional>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "platform/CodePage.h"
#include "platform/FileNames.h"
#include "platform/ShellExecute.h"
#include "tests/support/FormatSettingsFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ProgramCopy.h"
#include "tests/support/WidgetNamed.h"

namespace {

// A path as the about box takes it: code-page text, crossed from the file system's spelling
// the one way the program crosses it.
AnsiString AnsiPath(const QString& path) {
  return FileNameFromSystem(QFile::encodeName(path).toStdString());
}

AnsiString ProgramPath() { return AnsiPath(QStringLiteral(GLYPHANE_PROGRAM)); }

// Runs `check` once the about form is up, then closes it with Enter, as a user may.
void WhileShown(std::function<void()> check) {
  AnswerNextModal([check](QWidget* window) {
    QCOMPARE(window, WidgetNamed("About"));
    check();
    QTest::keyClick(WidgetNamed("Button1", window), Qt::Key_Return);
  });
}

std::vector<AnsiString> VersionCaptions() {
  return {
      AboutForm->Label1->Caption(),   AboutForm->Label2->Caption(), AboutForm->Label3->Caption(),
      AboutForm->Label4->Caption(),   AboutForm->Label5->Caption(), AboutForm->Label6->Caption(),
      AboutForm->URLLink1->Caption(), AboutForm->Label8->Caption(), AboutForm->Label9->Caption()};
}

QString Unicode(const AnsiString& text) {
  return QString::fromStdString(CodePage::System().ToUtf8(text));
}

}  // namespace

class TAboutBoxTest : public QObject {
  Q_OBJECT

 private:
  TForm* FOwner = nullptr;
  TAPropos* FAbout = nullptr;
  QTemporaryDir FDir;
  AnsiString FPlainFile;

 private slots:
  void initTestCase() {
    Application->Initialize();
    FPlainFile = AnsiPath(FDir.filePath("notes.txt"));
    std::ofstream(QFile::encodeName(FDir.filePath("notes.txt")).toStdString())
        << "no resources here";
  }

  void init() {
    FOwner = new TForm(nullptr);
    FAbout = new TAPropos(FOwner);
  }

  void cleanup() {
    delete FOwner;  // frees the component, which frees the form
    QVERIFY(AboutForm == nullptr);
    SetShellOpener(nullptr);
  }

  // The program's own facts, also from a folder with accented letters and from one whose
  // letters the code page lacks, where the path shows "?" for them as Windows shows it.
  void showsTheProgramsOwnFacts_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shownFolder");
    QTest::newRow("plain") << "glyphane-1.0"
                           << "glyphane-1.0";
    QTest::newRow("accented") << "outils-de-caractères"
                              << "outils-de-caractères";
    QTest::newRow("letters the code page lacks") << "Ωμέγα"
                                                 << "?????";
  }
  void showsTheProgramsOwnFacts() {
    QFETCH(QString, folder);
    QFETCH(QString, shownFolder);
    QVERIFY(QDir(FDir.path()).mkpath(folder));
    const TProgramCopy copy = CopyOfTheProgram(GLYPHANE_PROGRAM, FDir.filePath(folder));
    QVERIFY(!copy.path.isEmpty());
    // Where the environment is French, the program's own settings are; elsewhere they are
    // put in, so that the file line reads the same.
    std::optional<ScopedFormatSettings> french;
    if (!qgetenv("LC_ALL").startsWith("fr_FR")) french.emplace(FrenchSettings());

    FAbout->SetFilename(AnsiPath(copy.path));
    bool checked = false;
    WhileShown([&] {
      QCOMPARE(AboutForm->Caption(), AnsiString("A Propos"));
      QCOMPARE(AboutForm->Label1->Caption(), AnsiString("Quervane"));
      QCOMPARE(AboutForm->Label2->Caption(), AnsiString("Glyphane"));
      QCOMPARE(AboutForm->Label3->Caption(), AnsiString("Affiche des fonts de caract\xE8res"));
      QCOMPARE(AboutForm->Label4->Caption(), AnsiString("Version 1.0 (Build 1.0.0.0)"));
      QVERIFY(!AboutForm->URLLink1->Caption().empty());
      QCOMPARE(AboutForm->Label6->Caption(), AnsiString());
      QVERIFY2(Unicode(AboutForm->Label7->Caption()).endsWith("/" + shownFolder + "/glyphane"),
               AboutForm->Label7->Caption().c_str());
      QCOMPARE(Unicode(AboutForm->Label10->Caption()), copy.fileLine);
      QVERIFY(!AboutForm->Image1->Picture()->Empty());
      checked = true;
    });
    FAbout->OpenDlg();
    QVERIFY(checked);
    QVERIFY(!AboutForm->Visible());
  }

  // A second opening shows fresh contents: what the first wrote and the new file lacks
  // is gone.
  void eachOpeningStartsAfresh() {
    FAbout->SetFilename(ProgramPath());
    WhileShown([] {});
    FAbout->OpenDlg();
    FAbout->SetFilename(FPlainFile);
    const ScopedFormatSettings french(FrenchSettings());
    bool checked = false;
    WhileShown([&] {
      for (const AnsiString& caption : VersionCaptions()) QCOMPARE(caption, AnsiString());
      QVERIFY(AboutForm->Label7->Caption().find("notes.txt") != AnsiString::npos);
      QVERIFY(AboutForm->Label10->Caption().ends_with(" (17,00    o)"));
      QVERIFY(AboutForm->Image1->Picture()->Empty());
      checked = true;
    });
    FAbout->OpenDlg();
    QVERIFY(checked);
  }

  void nothingIsShownWithoutAFormOrAFile() {
    FAbout->SetFilename(AnsiPath(FDir.filePath("missing")));
    AboutForm->Label1->SetCaption("left over");
    FAbout->OpenDlg();  // returns at once
    QCOMPARE(AboutForm->Label1->Caption(), AnsiString());
    QVERIFY(!AboutForm->Visible());

    TComponent notAForm(nullptr);
    delete FOwner;
    FOwner = new TForm(nullptr);
    auto* orphan = new TAPropos(&notAForm);
    orphan->SetFilename(ProgramPath());
    AboutForm->Label2->SetCaption("left over");
    orphan->OpenDlg();
    QCOMPARE(AboutForm->Label2->Caption(), AnsiString());
    QVERIFY(!AboutForm->Visible());
    delete orphan;
    FAbout = new TAPropos(FOwner);
  }

  void theLinkOpensTheInternalNameAsAWebAddress_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("host") << "www.quervane.example"
                          << "http://www.quervane.example/";
    QTest::newRow("empty internal name") << ""
                                         << "http:///";
  }
  void theLinkOpensTheInternalNameAsAWebAddress() {
    QFETCH(QString, caption);
    QFETCH(QString, address);
    std::vector<std::string> opened;
    SetShellOpener([&](const std::string& target) {
      opened.push_back(target);
      return true;
    });
    AboutForm->URLLink1->SetCaption(caption.toStdString());
    AboutForm->URLLink1->OnClick()(AboutForm->URLLink1);
    QCOMPARE(opened, std::vector<std::string>{address.toStdString()});
    QVERIFY(AboutForm->URLLink1->Link().empty());  // the form's handler, not the label's
  }

  // Enter and Escape press the OK button from wherever in the box they are pressed: the box
  // closes at the key and its modal loop ends.
  void aKeyCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("Enter on the button") << int(Qt::Key_Return) << "Button1";
    QTest::newRow("Escape on the button") << int(Qt::Key_Escape) << "Button1";
    QTest::newRow("Escape on the link") << int(Qt::Key_Escape) << "URLLink1";
    QTest::newRow("Enter on the link") << int(Qt::Key_Return) << "URLLink1";
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << "About";
    QTest::newRow("Escape on the box") << int(Qt::Key_Escape) << "About";
  }
  void aKeyCloses() {
    QFETCH(int, key);
    QFETCH(QString, target);
    FAbout->SetFilename(ProgramPath());
    bool closedByKey = false;
    AnswerNextModal([&](QWidget* window) {
      QTest::keyClick(WidgetNamed(target, window), Qt::Key(key));
      closedByKey = !window->isVisible();
    });
    FAbout->OpenDlg();
    QVERIFY(closedByKey);
    QVERIFY(!AboutForm->Visible());
  }

  void theFormComesBackWhereItWasLeft() {
    FAbout->SetFilename(ProgramPath());
    QPoint movedTo;
    WhileShown([&] {
      WidgetNamed("About")->move(WidgetNamed("About")->pos() + QPoint(40, 30));
      movedTo = WidgetNamed("About")->pos();
    });
    FAbout->OpenDlg();
    QPoint shownAt;
    WhileShown([&] { shownAt = WidgetNamed("About")->pos(); });
    FAbout->OpenDlg();
    QCOMPARE(shownAt, movedTo);
  }
};

QTEST_MAIN(TAboutBoxTest)
#include "tst_aboutbox.moc"
