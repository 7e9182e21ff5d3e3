// What the form toolkit promises the units built on it: form descriptions override
// constructors and name what they cannot read; errors reach the default handler with the
// full-stop rule; the code page.

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "tests/support/ModalAnswer.h"
#include "tests/support/WidgetNamed.h"

#include "platform/CodePage.h"
#include "toolkit/ComCtrls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"
#include "toolkit/Labels.h"
#include "toolkit/PropertyTable.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/QtBridge.h"

#include "tests/toolkit/contract/SampleForms.h"

namespace {

// A panel and a label that their description gives an alignment, each 200 pixels wide, black
// on white, with the caption "xx".
class TAlignedForm : public TForm {
 public:
  // Builds a description around the given alignment name and reads it at once, so both controls
  // exist when the constructor returns. An unknown alignment name would make the reader throw from
  // here.
  explicit TAlignedForm(const std::string& alignment) : TForm(nullptr) {
    Published().Field("Panel1", Panel1);
    Published().Field("Label1", Label1);
    // AutoSize goes first: a label that sized itself to its caption would keep that size.
    const auto object = [&](const std::string& header, const std::string& first) {
      // Both objects share these lines; `first` holds the one property that differs and has to
      // come before Width. Black on white makes the caption the only dark ink that MarginsOfInk
      // can find.
      return header + first +
             "    Width = 200\n    Color = clWhite\n    Font.Color = clBlack\n"
             "    Caption = 'xx'\n    Alignment = " +
             alignment + "\n  end\n";
    };
    const std::string description =
        "object Aligned: TForm\n" +
        object("  object Panel1: TPanel\n", "    BevelOuter = bvNone\n") +
        object("  object Label1: TLabel\n", "    AutoSize = False\n") + "end\n";
    TFormReader::Read("Aligned.dfm", description, this, Published());
  }
  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
};

// The room left of the first dark pixel and right of the last, in the picture of the control
// named `name`.
std::pair<int, int> MarginsOfInk(const QString& name) {
  // grab() renders the widget into a picture even if its window was never shown, so the caller
  // need not show the form.
  const QImage image = WidgetNamed(name)->grab().toImage();
  // The starting values stand for "no ink". If no pixel is dark they survive the loop and both
  // margins come out as the full width: for 200 pixels, {200, 200 - 1 - (-1)} = {200, 200}.
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Only pixels in the darker half count, so the pale edge pixels of smoothed letters do not
      // widen the ink.
      if (qGray(image.pixel(x, y)) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  // With ink from column 0 to 12 in a picture 200 wide, the result is {0, 187}.
  return {first, image.width() - 1 - last};
}

// A combo box on a shown, active form, with an edit box to take the focus from it, and the
// box's OnChange counted. Keys go where the keyboard focus is, as the user's do.
class TBoxOnAForm {
 public:
  // The names are set because WidgetNamed finds the widgets by them; Show and Widget depend on
  // "BoxForm" and "Box1".
  TBoxOnAForm() {
    Form.SetName("BoxForm");
    Box->SetName("Box1");
    Other->SetName("Edit1");
    Box->SetParent(&Form);
    Other->SetParent(&Form);
    // Moves the edit box below the combo box, so the two do not lie on top of each other.
    Other->SetTop(40);
    // The handler captures `this`, so the object has to stay where it was built while the box can
    // still raise events.
    Box->SetOnChange([this](TObject*) { ++Changes; });
  }

  // Call with QVERIFY: false when the form cannot take the keyboard focus.
  bool Show(const QStringList& entries) {
    // The entries are added after any text that the test has set, so adding them must leave that
    // text alone.
    for (const QString& entry : entries) Box->Items()->Add(entry.toStdString());
    Form.Show();
    // Keyboard focus exists only in an active window, and activation is asynchronous. The wait
    // makes sure that it has happened before the focus is set.
    WidgetNamed("BoxForm")->activateWindow();
    if (!QTest::qWaitForWindowActive(WidgetNamed("BoxForm"))) return false;
    // The reason matters: focus arriving by Tab makes an edit box select its whole text, and the
    // next typed character would replace it. A mouse reason does not select.
    Widget()->setFocus(Qt::MouseFocusReason);
    return Widget()->hasFocus();
  }

  QComboBox* Widget() const { return WidgetNamed<QComboBox>("Box1"); }
  QString Text() const { return QString::fromStdString(Box->Text()); }
  static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  // Sends a key press that carries only its text, with key code 0, so a character can be typed
  // without finding its Qt::Key. sendEvent delivers it before returning, so the effects can be
  // checked straight away.
  static void Type(QChar ch) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }

  // Declared before Box and Other because members are initialised in this order and both take the
  // form's address as their owner.
  TForm Form{nullptr};
  TComboBox* Box = new TComboBox(&Form);
  TEdit* Other = new TEdit(&Form);
  int Changes = 0;
};

}  // namespace

class TToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this slot once before the first test, wherever it is declared, so the
  // application is initialised even for the tests above it.
  void initTestCase() { Application->Initialize(); }

  // A control's widget and a form's window carry the name that the description gives, and
  // follow when it changes; a tool button whose style makes its widget anew keeps its name.
  void widgetsCarryTheirControlsNames() {
    TControlsForm form(nullptr);
    form.Read(
        "  object Box1: TComboBox\n  end\n"
        "  object Bar1: TToolBar\n"
        "    object Button1: TToolButton\n      Style = tbsSeparator\n    end\n"
        "  end\n");
    // "Form" is the name in the header line that TControlsForm::Read puts before the body.
    QCOMPARE(WidgetOf(form)->objectName(), QString("Form"));
    QCOMPARE(WidgetOf(form.Box1)->objectName(), QString("Box1"));
    QCOMPARE(WidgetOf(form.Button1)->objectName(), QString("Button1"));
    form.Box1->SetName("Renamed1");
    QCOMPARE(WidgetOf(form.Box1)->objectName(), QString("Renamed1"));
  }

  // A grid "Cells" of two columns and two rows of 60 by 40 pixels, none fixed, on `form`
  // ("GridForm").
  static TStringGrid* TwoByTwoGrid(TForm& form) {
    form.SetName("GridForm");
    form.SetBounds(0, 0, 200, 120);
    auto* grid = new TStringGrid(&form);
    grid->SetName("Cells");
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 180, 100);
    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(40);
    return grid;
  }

  // With DefaultDrawing, a cell's own background and text show unless the cell's OnDrawCell
  // covers them: the grid may leave out what a handler's first fill paints over, never what
  // shows.
  void aGridCellShowsWhatItsHandlerLeaves_data() {
    QTest::addColumn<int>("handler");  // 0 none, 1 fills the cell, 2 draws a dot, 3 fills half
    QTest::addColumn<bool>("ownText");
    QTest::addColumn<bool>("filled");
    QTest::newRow("no handler") << 0 << true << false;
    QTest::newRow("a handler that fills the cell") << 1 << false << true;
    QTest::newRow("a handler that draws without filling") << 2 << true << false;
    QTest::newRow("a handler that fills a part") << 3 << true << true;
  }
  void aGridCellShowsWhatItsHandlerLeaves() {
    QFETCH(int, handler);
    QFETCH(bool, ownText);
    QFETCH(bool, filled);
    TForm form(nullptr);
    TStringGrid* grid = TwoByTwoGrid(form);
    for (int i = 0; i < 4; ++i) grid->SetCells(i % 2, i / 2, "WWW");
    if (handler != 0) {
      grid->SetOnDrawCell([grid, handler](TObject*, int, int, TRect rect, TGridDrawState) {
        TCanvas* canvas = grid->Canvas();
        if (handler == 2) {
          canvas->TextOut(rect.Right - 8, rect.Bottom - 14, ".");
          return;
        }
        canvas->Brush()->SetColor(clRed);
        if (handler == 3) rect.Left += rect.Width() / 2;
        canvas->FillRect(rect);
      });
    }
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetNamed("GridForm")));
    const QImage shown = WidgetNamed("Cells")->grab().toImage();
    // The second row's first cell, away from the current one and its focus rectangle.
    const TRect cell = grid->CellRect(0, 1);
    int dark = 0;
    int red = 0;
    for (int y = cell.Top + 1; y < cell.Bottom - 1; ++y) {
      for (int x = cell.Left + 1; x < cell.Left + cell.Width() / 2; ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        if (pixel == QColor(Qt::red)) ++red;
        if (pixel != QColor(Qt::red) && qGray(pixel.rgb()) < 100) ++dark;
      }
    }
    QCOMPARE(dark > 0, ownText);
    if (handler == 1) QVERIFY(red > 0);
    QVERIFY(filled || red == 0);
  }

  // Text drawn after a fill stands on the brush colour it is drawn with, the fill's or another.
  void textAfterAFillStandsOnItsOwnBrush_data() {
    QTest::addColumn<int>("textBrush");
    QTest::newRow("the fill's colour") << int(clRed);
    QTest::newRow("another colour") << int(clBlue);
  }
  void textAfterAFillStandsOnItsOwnBrush() {
    QFETCH(int, textBrush);
    TForm form(nullptr);
    TStringGrid* grid = TwoByTwoGrid(form);
    grid->SetOnDrawCell([grid, textBrush](TObject*, int, int, TRect rect, TGridDrawState) {
      TCanvas* canvas = grid->Canvas();
      canvas->Brush()->SetColor(clRed);
      canvas->FillRect(rect);
      canvas->Brush()->SetColor(static_cast<TColor>(textBrush));
      canvas->Font()->SetColor(clBlack);
      canvas->TextOut(rect.Left + 2, rect.Top + 2, "W");
    });
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetNamed("GridForm")));
    const QImage shown = WidgetNamed("Cells")->grab().toImage();
    const TRect cell = grid->CellRect(0, 1);
    int red = 0;
    int blue = 0;
    int dark = 0;
    for (int y = cell.Top + 1; y < cell.Bottom - 1; ++y) {
      for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        if (pixel == QColor(Qt::red)) ++red;
        if (pixel == QColor(Qt::blue)) ++blue;
        if (qGray(pixel.rgb()) < 60) ++dark;
      }
    }
    QVERIFY(dark > 0);
    QVERIFY(red > 0);
    QCOMPARE(blue > 0, textBrush == int(clBlue));
  }

  void theDefaultHandlerAddsAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows follow one rule: a full stop is added when the last character has a higher code
    // than '.', which is 0x2E. Letters and digits do.
    QTest::newRow("letter") << "Disk full"
                            << "Disk full.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    // '/' is 0x2F, one above the full stop, so it gets one although it is punctuation.
    QTest::newRow("slash sorts after the stop") << "a/"
                                                << "a/.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    // '-' is 0x2D, one below the full stop, so nothing is added. The closing parenthesis (0x29)
    // and the exclamation mark (0x21) fall on the same side.
    QTest::newRow("hyphen sorts before") << "a-"
                                         << "a-";
    QTest::newRow("closing parenthesis") << "(x)"
                                         << "(x)";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    // There is no last character to look at, and the text stays empty.
    QTest::newRow("empty") << ""
                           << "";
    // 0xE8 lies above 0x2E only when the byte is compared as unsigned; as a signed char it would
    // be -24 and lose its full stop.
    QTest::newRow("8-bit letter sorts after")
        << QString::fromLatin1("caract\xE8") << QString::fromLatin1("caract\xE8.");
  }
  void theDefaultHandlerAddsAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Latin-1 maps each character to one byte and back, so the accented letter reaches
    // ExceptionText as the single byte 0xE8.
    QCOMPARE(QString::fromLatin1(TApplication::ExceptionText(message.toLatin1().toStdString())),
             shown);
  }

  // A pick from the list and typing raise OnChange, with the text already changed; what
  // code does raises none (the toolkit's contract suite).
  void comboBoxesRaiseOnChangeForTheUser() {
    TComboBox box(nullptr);
    box.SetName("Box1");
    int changes = 0;
    AnsiString seen;
    box.SetOnChange([&](TObject*) {
      ++changes;
      seen = box.Text();
    });
    box.Items()->Add("Arial");
    auto* widget = WidgetNamed<QComboBox>("Box1");
    widget->setCurrentIndex(0);
    emit widget->activated(0);
    QCOMPARE(changes, 1);
    QCOMPARE(seen, AnsiString("Arial"));  // the text had already changed
    QTest::keyClicks(widget->lineEdit(), "x");
    QCOMPARE(changes, 2);
    QCOMPARE(seen, AnsiString("Arialx"));
  }

  // What the user types stays as typed: no entry completes it while typing, or takes its
  // place when the focus leaves or Enter is pressed; each keystroke is one change, and
  // leaving or Enter is none.
  void anEditableBoxKeepsWhatIsTyped_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("start");  // set by code
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave");
    const QStringList sizes{"8", "10", "12", "72"};
    // "1" begins both "10" and "12", and a Qt combo box would by default complete it in place. The
    // text must remain "1".
    QTest::newRow("the start of an entry, Tab") << sizes << ""
                                                << "1" << int(Qt::Key_Tab);
    QTest::newRow("the start of an entry, Enter") << sizes << ""
                                                  << "7" << int(Qt::Key_Return);
    // Key_Enter is the key on the numeric pad and Key_Return the main one; the rows cover both.
    QTest::newRow("an entry, Enter") << sizes << ""
                                     << "10" << int(Qt::Key_Enter);
    // The typed text equals an entry except for its capital, and must not take over the entry's
    // letters.
    QTest::newRow("an entry in other letters, Tab") << QStringList{"Arial", "Courier"} << ""
                                                    << "arial" << int(Qt::Key_Tab);
    // With nothing typed the loop in the test does not run, so this row checks that leaving alone
    // neither alters the text nor counts as a change.
    QTest::newRow("no edit, Tab") << sizes << "10"
                                  << "" << int(Qt::Key_Tab);
    QTest::newRow("no edit, Enter") << sizes << "10"
                                    << "" << int(Qt::Key_Return);
    QTest::newRow("no edit of an entry in other letters, Tab") << QStringList{"Arial"} << "ARIAL"
                                                               << "" << int(Qt::Key_Tab);
  }
  void anEditableBoxKeepsWhatIsTyped() {
    QFETCH(QStringList, entries);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, leave);
    TBoxOnAForm on;
    on.Box->SetText(start.toStdString());
    QVERIFY(on.Show(entries));
    // Puts the cursor at the end with nothing selected, so the typed characters are added after
    // the start text.
    on.Widget()->lineEdit()->end(false);
    for (qsizetype i = 0; i < typed.size(); ++i) {
      on.Type(typed[i]);
      // Checked after every character: for "arial", the third one must leave "ari" and a count of
      // 3.
      QCOMPARE(on.Text(), start + typed.left(i + 1));
      QCOMPARE(on.Changes, i + 1);
    }
    on.Key(Qt::Key(leave));
    QCOMPARE(on.Text(), start + typed);
    // The count is still the number of characters typed, so the leaving key added nothing.
    QCOMPARE(on.Changes, typed.size());
  }

  // Up and Down move the selection from the entry that matches the text to its neighbour,
  // as a change of the user's; there is none past either end.
  void upAndDownStepFromTheEntryThatMatchesTheText_data() {
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");  // set by code before the text
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("texts");  // after each key
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("index");  // selected at the end
    const QStringList sizes{"8", "10", "12"};
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    // Nothing is selected, but the text "10" matches entry 1, so Down goes to entry 2, "12", with
    // one change.
    QTest::newRow("Down") << true << sizes << -1 << "10" << QList{down} << QStringList{"12"} << 1
                          << 2;
    QTest::newRow("Up") << true << sizes << -1 << "10" << QList{up} << QStringList{"8"} << 1 << 0;
    // The page keys move by one entry as well: from "10" to "12" and back, which makes two
    // changes.
    QTest::newRow("PageDown and PageUp")
        << true << sizes << -1 << "10" << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp}
        << QStringList{"12", "10"} << 2 << 1;
    // The key is ignored, so the index stays -1: matching the text does not by itself select the
    // entry.
    QTest::newRow("no entry after the last")
        << true << sizes << -1 << "12" << QList{down} << QStringList{"12"} << 0 << -1;
    QTest::newRow("no entry before the first")
        << true << sizes << -1 << "8" << QList{up} << QStringList{"8"} << 0 << -1;
    // "1" only begins an entry, which is not a match. The position then counts as before the first
    // entry: Down enters the list at "8", and Up in the next row has nowhere to go.
    QTest::newRow("no match: Down reaches the first")
        << true << sizes << -1 << "1" << QList{down} << QStringList{"8"} << 1 << 0;
    QTest::newRow("no match: Up goes nowhere")
        << true << sizes << -1 << "1" << QList{up} << QStringList{"1"} << 0 << -1;
    QTest::newRow("a match in other letters")
        << true << QStringList{"Arial", "Courier", "Times"} << -1 << "courier" << QList{down}
        << QStringList{"Times"} << 1 << 2;
    // Entry 2 is selected, then the text is set to "8". The step starts from entry 0, where the
    // text is, and reaches "10" at index 1.
    QTest::newRow("not from the selected entry when the text is another's")
        << true << sizes << 2 << "8" << QList{down} << QStringList{"10"} << 1 << 1;
    // The text "8" first matches entry 0. Two steps later entry 2, the other "8", is selected, and
    // the third must go on to "9"; starting again from the first match would lead back to "10".
    QTest::newRow("twins: from the selected one")
        << true << QStringList{"8", "10", "8", "9"} << -1 << "8" << QList{down, down, down}
        << QStringList{"10", "8", "9"} << 3 << 3;
    // The start text is not used for a list box; the selected entry 1 is the starting point. The
    // second Down is already at the end, so three keys make only two changes.
    QTest::newRow("list box") << false << sizes << 1 << "" << QList{down, down, up}
                              << QStringList{"12", "12", "10"} << 2 << 1;
  }
  void upAndDownStepFromTheEntryThatMatchesTheText() {
    QFETCH(bool, editable);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, texts);
    QFETCH(int, changes);
    QFETCH(int, index);
    TBoxOnAForm on;
    if (!editable) on.Box->SetStyle(csDropDownList);
    QVERIFY(on.Show(entries));
    // The order matters: selecting an entry also puts its text into the box, so the start text has
    // to be set afterwards to differ from the selection.
    on.Box->SetItemIndex(selected);
    if (editable) on.Box->SetText(start.toStdString());
    for (qsizetype i = 0; i < keys.size(); ++i) {
      on.Key(Qt::Key(keys[i]));
      QCOMPARE(on.Text(), texts[i]);
    }
    QCOMPARE(on.Changes, changes);
    QCOMPARE(on.Box->ItemIndex(), index);
  }

  void theWheelStepsLikeTheKeys() {
    TBoxOnAForm on;
    QVERIFY(on.Show({"8", "10", "12"}));
    on.Box->SetText("10");
    // One notch of a wheel is 120 in Qt's units. A negative value turns towards the user and steps
    // down the list; a positive one steps up.
    const auto turn = [&](int delta) {
      const QPoint at = on.Widget()->rect().center();
      QWheelEvent wheel(at, on.Widget()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(on.Widget(), &wheel);
    };
    turn(-120);
    QCOMPARE(on.Text(), QString("12"));
    turn(120);
    turn(120);
    QCOMPARE(on.Text(), QString("8"));
    // One notch down and two up: "10" to "12", back to "10", then to "8", each step being one
    // change.
    QCOMPARE(on.Changes, 3);
  }

  // The list opens at the entry that matches the text, or at the first entry, and leaves the
  // text as it is; picking that entry again is no change, picking another one is.
  void theListOpensAtTheEntryThatMatchesTheText() {
    TBoxOnAForm on;
    QVERIFY(on.Show({"Arial", "Courier", "Times"}));
    // Selects "Times" and then sets a text that matches "Courier", so the row at which the list
    // opens shows whether the text or the selection decides.
    on.Box->SetItemIndex(2);
    on.Box->SetText("courier");
    QComboBox* widget = on.Widget();
    widget->showPopup();
    QVERIFY(widget->view()->isVisible());
    QCOMPARE(widget->view()->currentIndex().row(), 1);
    QCOMPARE(on.Text(), QString("courier"));
    QTest::keyClick(widget->view(), Qt::Key_Return);
    QVERIFY(!widget->view()->isVisible());
    QCOMPARE(on.Text(), QString("Courier"));  // picked: the entry's own letters
    QCOMPARE(on.Changes, 1);

    widget->showPopup();
    QTest::keyClick(widget->view(), Qt::Key_Return);
    QCOMPARE(on.Changes, 1);  // the same entry again

    on.Box->SetText("nothing like it");
    widget->showPopup();
    // No entry matches, so the list opens at row 0, though the text is not replaced by that entry.
    QCOMPARE(widget->view()->currentIndex().row(), 0);
    QCOMPARE(on.Text(), QString("nothing like it"));
    QTest::keyClick(widget->view(), Qt::Key_Escape);
    QCOMPARE(on.Changes, 1);

    widget->showPopup();
    // The list opens again at row 0, so one Down and Return pick "Courier" in place of the
    // unmatched text.
    QTest::keyClick(widget->view(), Qt::Key_Down);
    QTest::keyClick(widget->view(), Qt::Key_Return);
    QCOMPARE(on.Text(), QString("Courier"));
    QCOMPARE(on.Changes, 2);
  }

  // A list box reports a pick from its list, or a move with its keys, only when the
  // selection moves to another entry.
  void aListBoxReportsOnlyAMoveToAnotherEntry() {
    TBoxOnAForm on;
    on.Box->SetStyle(csDropDownList);
    QVERIFY(on.Show({"Arial", "Courier", "Times"}));
    on.Box->SetItemIndex(1);
    QComboBox* widget = on.Widget();
    widget->showPopup();
    // Return picks the entry at which the list opened, the selected one, so nothing is reported.
    QTest::keyClick(widget->view(), Qt::Key_Return);
    QCOMPARE(on.Changes, 0);

    // What the list opened at no longer counts once it has closed.
    widget->showPopup();
    QTest::keyClick(widget->view(), Qt::Key_Escape);
    // Code moves the selection to entry 0, so the typed "C" below is a real move to entry 1. That
    // is also where the list had opened; if that were still remembered, the move would pass for no
    // change.
    on.Box->SetItemIndex(0);
    on.Type('C');
    QCOMPARE(on.Text(), QString("Courier"));
    QCOMPARE(on.Changes, 1);

    widget->showPopup();
    QTest::keyClick(widget->view(), Qt::Key_Down);
    QTest::keyClick(widget->view(), Qt::Key_Return);
    QCOMPARE(on.Text(), QString("Times"));
    QCOMPARE(on.Changes, 2);
  }

  // Panels and labels place their caption as the alignment that their description names.
  void captionsFollowTheirAlignment_data() {
    QTest::addColumn<QString>("alignment");
    QTest::newRow("left") << "taLeftJustify";
    QTest::newRow("right") << "taRightJustify";
    QTest::newRow("centre") << "taCenter";
  }
  void captionsFollowTheirAlignment() {
    QFETCH(QString, alignment);
    TAlignedForm form(alignment.toStdString());
    // The list type is spelled out because the two pointers have different types, from which the
    // loop could not deduce a common one.
    for (TControl* control : std::initializer_list<TControl*>{form.Panel1, form.Label1}) {
      const auto [left, right] = MarginsOfInk(QString::fromStdString(control->Name()));
      // A picture without ink gives margins of 200 and 200, so `left < 200` is the part that
      // catches a caption that was not drawn.
      QVERIFY2(right >= 0 && left < 200, "the caption shows");
      if (alignment == "taLeftJustify") {
        // "xx" is far narrower than half the control, so a caption at the left leaves more than
        // 100 pixels on the other side. Two pixels are allowed for the blank edge of a letter.
        QVERIFY2(left <= 2 && right > 100, qPrintable(QString("%1, %2").arg(left).arg(right)));
      } else if (alignment == "taRightJustify") {
        QVERIFY2(right <= 2 && left > 100, qPrintable(QString("%1, %2").arg(left).arg(right)));
      } else {
        // Centring may leave an odd pixel over, and the letters have their own blank edges, so the
        // margins need only be nearly equal.
        QVERIFY2(std::abs(left - right) <= 2, qPrintable(QString("%1, %2").arg(left).arg(right)));
      }
    }
  }

  void theColourDialogKeepsCustomColoursOnlyWhenConfirmed() {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clWindow);
    // The answer has to be prepared before Execute, which does not return until the dialog closes;
    // the function runs on the dialog while Execute waits.
    AnswerNextModal([](QWidget* window) {
      auto* qt = qobject_cast<QColorDialog*>(window);
      QVERIFY(qt != nullptr);
      QCOMPARE(qt->currentColor(), ToQColor(clWindow));  // a system colour at its value
      // Qt keeps custom colours in one list for the whole program, not per dialog, which is why a
      // cancelled dialog has to put them back.
      QColorDialog::setCustomColor(0, QColor(1, 2, 3));
      qt->setCurrentColor(QColor(10, 20, 30));
      qt->accept();
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.Color(), RGB(10, 20, 30));

    AnswerNextModal([](QWidget* window) {
      auto* qt = qobject_cast<QColorDialog*>(window);
      QVERIFY(qt != nullptr);
      // The colour confirmed in the first dialog is still there. It is now overwritten and the
      // dialog rejected, so the third one can show that the old value returned.
      QCOMPARE(QColorDialog::customColor(0), QColor(1, 2, 3));
      QColorDialog::setCustomColor(0, QColor(7, 7, 7));
      qt->setCurrentColor(QColor(90, 90, 90));
      qt->reject();
    });
    QVERIFY(!dialog.Execute());
    // The colour picked in the rejected dialog is dropped, and the one from the first dialog
    // remains.
    QCOMPARE(dialog.Color(), RGB(10, 20, 30));

    AnswerNextModal([](QWidget*) { QCOMPARE(QColorDialog::customColor(0), QColor(1, 2, 3)); });
    QVERIFY(!dialog.Execute());  // closed by the answer: cancelled
  }

  void theCodePageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");
    QTest::newRow("French") << "fr_FR.UTF-8" << 1252;
    QTest::newRow("C") << "C.UTF-8" << 1252;
    // An empty locale name falls back to the Western code page, as "C" does.
    QTest::newRow("none") << "" << 1252;
    QTest::newRow("Polish") << "pl_PL.UTF-8" << 1250;
    QTest::newRow("Russian") << "ru_RU" << 1251;
    // Language and country are the same in these two rows; only the modifier after @ tells the
    // Latin script (1250) from the Cyrillic one (1251).
    QTest::newRow("Serbian Latin") << "sr_RS@latin" << 1250;
    QTest::newRow("Serbian") << "sr_RS@cyrillic" << 1251;
    QTest::newRow("Greek") << "el_GR.UTF-8" << 1253;
    QTest::newRow("Turkish") << "tr_TR.UTF-8" << 1254;
    QTest::newRow("Hebrew") << "he_IL.UTF-8" << 1255;
    QTest::newRow("Arabic") << "ar_EG.UTF-8" << 1256;
    QTest::newRow("Lithuanian") << "lt_LT.UTF-8" << 1257;
    QTest::newRow("Vietnamese") << "vi_VN" << 1258;
    QTest::newRow("Thai") << "th_TH.UTF-8" << 874;
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << 932;
    // Here the territory decides: the language is zh in both rows, but CN gives 936 and TW gives
    // 950.
    QTest::newRow("Chinese") << "zh_CN.UTF-8" << 936;
    QTest::newRow("Chinese, Taiwan") << "zh_TW.UTF-8" << 950;
    QTest::newRow("Korean") << "ko_KR.UTF-8" << 949;
  }
  void theCodePageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    // The locale is passed as an argument, so the rows do not depend on the environment in which
    // the test runs.
    QCOMPARE(CodePage::NumberForLocale(locale.toStdString()), codePage);
  }

  void theCodePageTablesGoBothWays() {
    const CodePage western = CodePage::ForNumber(1252);
    QCOMPARE(western.ToUnicode(0x80), U'€');
    QCOMPARE(western.ToUnicode(233), U'é');
    QCOMPARE(western.ToUnicode(0x81), char32_t(0x81));  // no character: the code itself
    QCOMPARE(western.FromUnicode(U'€'), std::optional<unsigned char>(0x80));
    // The Western page has no such letter, and the lookup says so with an empty optional; the
    // Cyrillic page below has it at 0xC6.
    QCOMPARE(western.FromUnicode(U'Ж'), std::optional<unsigned char>());
    const CodePage cyrillic = CodePage::ForNumber(1251);
    QCOMPARE(cyrillic.FromUnicode(U'Ж'), std::optional<unsigned char>(0xC6));
    QCOMPARE(cyrillic.ToUtf8("\xC6"), std::string("Ж"));
    // Converting a whole text cannot report a missing character in that way, so it puts a question
    // mark in its place.
    QCOMPARE(western.FromUtf8("caractères Ж"), std::string("caract\xE8res ?"));
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte) {
      // Every byte must survive the way to Unicode and back, including codes such as 0x81 that
      // have no character and stand for themselves.
      const auto back = western.FromUnicode(western.ToUnicode(static_cast<unsigned char>(byte)));
      QCOMPARE(back, std::optional<unsigned char>(static_cast<unsigned char>(byte)));
    }
  }
};

// Creates the QApplication that the widgets need, then runs the slots of the class. The .moc file
// is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TToolkitTest)
#include "tst_toolkit.moc"
