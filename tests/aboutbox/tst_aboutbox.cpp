// The about box: filled from the program itself and from a file without resources, cleared
// at every opening, closed by its button or Enter, and its link handed to the opener.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "platform/ShellExecute.h"

namespace {

// Runs `check` once the about form is up, then closes it with Enter, as a user may.
void WhileShown(std::function<void()> check) {
  // The zero timer only queues this work, so WhileShown() must be called before OpenDlg(): the
  // check runs from the event loop that turns while the form is up. `check` is captured by copy
  // because this function has returned by then.
  QTimer::singleShot(0, [check] {
    QTRY_VERIFY(AboutForm->Widget()->isVisible());
    check();
    // A QCOMPARE that fails inside `check` returns from that lambda alone, so the key is still
    // sent and OpenDlg() can return.
    QTest::keyClick(AboutForm->Button1->Widget(), Qt::Key_Return);
  });
}

// Label7 and Label10 are left out because a file without resources fills them too, with its name
// and its size.
std::vector<AnsiString> VersionCaptions() {
  return {
      AboutForm->Label1->Caption(),   AboutForm->Label2->Caption(), AboutForm->Label3->Caption(),
      AboutForm->Label4->Caption(),   AboutForm->Label5->Caption(), AboutForm->Label6->Caption(),
      AboutForm->URLLink1->Caption(), AboutForm->Label8->Caption(), AboutForm->Label9->Caption()};
}

}  // namespace

// QTest runs init() and cleanup() around each test function and each data row, so a test starts
// with a new owner, a new component and a new form. Only the temporary directory and the plain
// file last for the whole run.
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
    FPlainFile = FDir.filePath("notes.txt").toStdString();
    // Seventeen bytes with no line end, the size that eachOpeningStartsAfresh() looks for. The
    // temporary stream is closed at the end of the statement, so the text is on disk before a test
    // reads it.
    std::ofstream(FPlainFile) << "no resources here";
  }

  void init() {
    FOwner = new TForm(nullptr);
    // From here on AboutForm exists, though hidden: tests set its captions and call its link
    // handler without opening it.
    FAbout = new TAPropos(FOwner);
  }

  void cleanup() {
    delete FOwner;  // frees the component, which frees the form
    QVERIFY(AboutForm == nullptr);
    // The link test's opener refers to a vector local to that test, so it must not stay installed
    // afterwards.
    SetShellOpener(nullptr);
  }

  void showsTheProgramsOwnFacts() {
    FAbout->SetFilename(GLYPHANE_PROGRAM);
    // Set by the last line of the check. A failed comparison leaves only the lambda, and a form
    // that never showed would not run it, so the test function has to verify the flag itself.
    bool checked = false;
    WhileShown([&] {
      QCOMPARE(AboutForm->Caption(), AnsiString("A Propos"));
      QCOMPARE(AboutForm->Label1->Caption(), AnsiString("Quervane"));
      QCOMPARE(AboutForm->Label2->Caption(), AnsiString("Glyphane"));
      // Byte E8 is the e with a grave accent in Latin-1 and Windows-1252: the caption is compared
      // as single-byte text, not as UTF-8. The escape ends before the r, which is no hexadecimal
      // digit.
      QCOMPARE(AboutForm->Label3->Caption(), AnsiString("Affiche des fonts de caract\xE8res"));
      QCOMPARE(AboutForm->Label4->Caption(), AnsiString("Version 1.0 (Build 1.0.0.0)"));
      QVERIFY(!AboutForm->URLLink1->Caption().empty());
      QCOMPARE(AboutForm->Label6->Caption(), AnsiString());
      QVERIFY(!AboutForm->Label7->Caption().empty());
      // The program's size changes from build to build, so only the opening of the bracketed part
      // is checked; the 17-byte file below allows an exact figure.
      QVERIFY(AboutForm->Label10->Caption().find(" (") != AnsiString::npos);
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
    FAbout->SetFilename(GLYPHANE_PROGRAM);
    // Even with nothing to check, this is what presses Enter and lets the first OpenDlg() return.
    WhileShown([] {});
    FAbout->OpenDlg();
    FAbout->SetFilename(FPlainFile);
    bool checked = false;
    WhileShown([&] {
      for (const AnsiString& caption : VersionCaptions()) QCOMPARE(caption, AnsiString());
      QVERIFY(AboutForm->Label7->Caption().find("notes.txt") != AnsiString::npos);
      // The decimal sign follows the locale, so 17 bytes may read "17,00" or "17.00"; the four
      // spaces before the unit are part of the format.
      QVERIFY(AboutForm->Label10->Caption().find("(17,00    o)") != AnsiString::npos ||
              AboutForm->Label10->Caption().find("(17.00    o)") != AnsiString::npos);
      QVERIFY(AboutForm->Image1->Picture()->Empty());
      checked = true;
    });
    FAbout->OpenDlg();
    QVERIFY(checked);
  }

  void nothingIsShownWithoutAFormOrAFile() {
    FAbout->SetFilename(FDir.filePath("missing").toStdString());
    // A mark to be wiped: finding it gone after OpenDlg() shows that the captions are cleared
    // before the missing file makes it return.
    AboutForm->Label1->SetCaption("left over");
    FAbout->OpenDlg();  // returns at once
    QCOMPARE(AboutForm->Label1->Caption(), AnsiString());
    QVERIFY(!AboutForm->Visible());

    TComponent notAForm(nullptr);
    // Frees the first component and its form, so the AboutForm used below is the one that comes
    // with the orphan. FOwner gets a new form at once because cleanup() deletes whatever it points
    // to.
    delete FOwner;
    FOwner = new TForm(nullptr);
    auto* orphan = new TAPropos(&notAForm);
    orphan->SetFilename(GLYPHANE_PROGRAM);
    AboutForm->Label2->SetCaption("left over");
    // The file is a good one this time, so the owner, which is not a form, is what keeps the box
    // closed. The caption is cleared all the same.
    orphan->OpenDlg();
    QCOMPARE(AboutForm->Label2->Caption(), AnsiString());
    QVERIFY(!AboutForm->Visible());
    // Deleted by hand while its owner, a local variable, still exists, and before the next
    // component is made.
    delete orphan;
    // The old FAbout died with the old owner; the new one is freed through FOwner in cleanup().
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
    // Calls the assigned handler directly, with the label as sender, so the form need not be
    // shown.
    AboutForm->URLLink1->OnClick()(AboutForm->URLLink1);
    QCOMPARE(opened, std::vector<std::string>{address.toStdString()});
    QVERIFY(AboutForm->URLLink1->Link().empty());  // the form's handler, not the label's
  }

  void theFormComesBackWhereItWasLeft() {
    FAbout->SetFilename(GLYPHANE_PROGRAM);
    QPoint movedTo;
    WhileShown([&] {
      AboutForm->Widget()->move(AboutForm->Widget()->pos() + QPoint(40, 30));
      // Read back from the widget rather than computed, so the comparison below rests on where the
      // form really was when it closed.
      movedTo = AboutForm->Widget()->pos();
    });
    FAbout->OpenDlg();
    QPoint shownAt;
    WhileShown([&] { shownAt = AboutForm->Widget()->pos(); });
    FAbout->OpenDlg();
    QCOMPARE(shownAt, movedTo);
  }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// after the class.
QTEST_MAIN(TAboutBoxTest)
#include "tst_aboutbox.moc"
