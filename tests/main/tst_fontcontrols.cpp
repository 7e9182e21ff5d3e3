// The font controls and the clipboard commands of the main window, over the private font
// configuration: the family and size lists, typed sizes, the style buttons, the colour
// swatches, and what "Copy Char" and "Copy Font" put on the clipboard.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include "main/Unit1.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/RtfReading.h"
#include "tests/support/WidgetNamed.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/QtBridge.h"

namespace {

const std::vector<AnsiString> StandardSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                               "20", "22", "24", "26", "28", "36", "48", "72"};

std::vector<AnsiString> Entries(TComboBox* box) {
  std::vector<AnsiString> entries;
  for (int i = 0; i < box->Items()->Count(); ++i) entries.push_back((*box->Items())[i]);
  return entries;
}

std::vector<AnsiString> Concat(std::vector<AnsiString> a, const std::vector<AnsiString>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Answers the next colour dialog: confirms `color`, or cancels when there is none.
void AnswerColorDialog(std::optional<QColor> color) {
  AnswerNextModal([color](QWidget* window) {
    auto* dialog = qobject_cast<QColorDialog*>(window);
    QVERIFY(dialog != nullptr);
    if (color) {
      dialog->setCurrentColor(*color);
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

// The RTF that "Copy Font" put on the clipboard, read back.
RtfReading CopiedRtf() {
  const QMimeData* content = QGuiApplication::clipboard()->mimeData();
  return ReadRtf(content != nullptr ? content->data("text/rtf").toStdString() : std::string());
}

}  // namespace

class TFontControlsTest : public QObject {
  Q_OBJECT

 private:
  QComboBox* FamilyBox() { return WidgetNamed<QComboBox>("ComboBox1"); }
  QComboBox* SizeBox() { return WidgetNamed<QComboBox>("ComboBox2"); }

  QString SizeText() { return QString::fromStdString(Form1->ComboBox2->Text()); }

  // Picks an entry as the user does: the list opened, the entry made current, Enter.
  static void PickFromList(QComboBox* box, int index) {
    box->showPopup();
    QVERIFY(box->view()->isVisible());
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(box->currentIndex(), index);
  }

  void PickFamily(const AnsiString& family) {
    const int index = Form1->ComboBox1->Items()->IndexOf(family);
    QVERIFY2(index >= 0, family.c_str());
    PickFromList(FamilyBox(), index);
  }

  // The keyboard focus in the size box of the active window, as a click in the box gives it.
  void FocusSizeBox() {
    WidgetNamed("Form1")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetNamed("Form1")));
    SizeBox()->setFocus(Qt::MouseFocusReason);
    QVERIFY(SizeBox()->hasFocus());
  }

  // A key for the widget that has the keyboard focus, as the user presses it.
  static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  // Types into the size box as the user does: the focus in it, its text selected and
  // deleted, then one key a character. After each key the box shows what has been typed.
  void TypeSize(const QString& text) {
    FocusSizeBox();
    if (QTest::currentTestFailed()) return;
    SizeBox()->lineEdit()->selectAll();
    Key(Qt::Key_Delete);
    QCOMPARE(SizeText(), QString());
    for (qsizetype i = 0; i < text.size(); ++i) {
      TMainWindowFixture::Type(QApplication::focusWidget(), text.mid(i, 1));
      QCOMPARE(SizeText(), text.left(i + 1));
    }
  }

  // Counts the size box's changes, each still applied.
  void CountSizeChanges(int& changes) {
    Form1->ComboBox2->SetOnChange([&changes](TObject* sender) {
      ++changes;
      Form1->ComboBox2Change(sender);
    });
  }

  TMainWindowFixture FWindow;

 private slots:
  void init() { FWindow.Open(); }
  void cleanup() { FWindow.Close(); }

  // The design family is not installed here: nothing is selected, and the sizes are those
  // of the font system's default family, an outline one.
  void startsWithTheFontListAndTheDesignSize() {
    QCOMPARE(Entries(Form1->ComboBox1), Screen->Fonts());
    QVERIFY(Form1->ComboBox1->Items()->IndexOf("Default") >= 0);
    QCOMPARE(Form1->ComboBox1->ItemIndex(), -1);
    QCOMPARE(Form1->ComboBox1->Text(), AnsiString());
    QCOMPARE(Entries(Form1->ComboBox2), StandardSizes);
    QCOMPARE(Form1->ComboBox2->Text(), AnsiString("8"));
    QCOMPARE(Form1->StringGrid1->Font()->Name(), AnsiString("MS Sans Serif"));
    QCOMPARE(Form1->StringGrid1->Font()->Height(), -11);
  }

  void eachFamilyGetsItsSizes_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<std::vector<AnsiString>>("sizes");
    QTest::newRow("outline, several faces") << "DejaVu Sans" << StandardSizes;
    QTest::newRow("raster 13, 10, 16 px")
        << "Glyphane Test Raster" << std::vector<AnsiString>{"8", "10", "12"};
    QTest::newRow("halves to even")
        << "Glyphane Test Halves" << std::vector<AnsiString>{"10", "22"};
    // 13 and 14 pixels both give 10 points.
    QTest::newRow("two faces of one size")
        << "Glyphane Test Twins" << std::vector<AnsiString>{"10"};
    QTest::newRow("raster then outline")
        << "Glyphane Test Mixed" << Concat({"8", "10"}, StandardSizes);
    QTest::newRow("Default is no family") << "Default" << std::vector<AnsiString>{};
    // Long names that share their first 31 characters are three families.
    QTest::newRow("long name") << "Glyphane Test Family Named At Great Length"
                               << std::vector<AnsiString>{"9"};
    QTest::newRow("long name, Light")
        << "Glyphane Test Family Named At Great Length Light" << std::vector<AnsiString>{"8"};
    QTest::newRow("long name, Medium")
        << "Glyphane Test Family Named At Great Length Medium" << std::vector<AnsiString>{"12"};
  }
  void eachFamilyGetsItsSizes() {
    QFETCH(QString, family);
    QFETCH(std::vector<AnsiString>, sizes);
    TypeSize("36");
    PickFamily(family.toStdString());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Form1->StringGrid1->Font()->Name(), family.toStdString());
    QCOMPARE(Entries(Form1->ComboBox2), sizes);
    // The size stays, whether or not the new list holds it.
    QCOMPARE(Form1->ComboBox2->Text(), AnsiString("36"));
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 36);
  }

  // Each keystroke applies the text typed so far; the text stays as typed, nothing completes
  // it, and leaving the box with Tab or pressing Enter changes neither the text nor the size.
  void typedSizesApplyAtOnceAndStay_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave");
    QTest::addColumn<int>("size");
    const int tab = Qt::Key_Tab;
    const int enter = Qt::Key_Return;
    QTest::newRow("the start of 10, Tab") << "1" << tab << 1;
    QTest::newRow("the start of 72, Enter") << "7" << enter << 7;
    QTest::newRow("the start of 36, Tab") << "3" << tab << 3;
    QTest::newRow("an entry, Enter") << "14" << enter << 14;
    QTest::newRow("leading space") << " 14" << tab << 14;
    QTest::newRow("plus") << "+14" << tab << 14;
    QTest::newRow("hexadecimal") << "$E" << enter << 14;
    QTest::newRow("trailing space") << "14 " << tab << 12;
    QTest::newRow("sign before $") << "-$E" << tab << 12;
    QTest::newRow("decimal point") << "12.5" << enter << 12;
    QTest::newRow("letters") << "abc" << tab << 12;
    QTest::newRow("zero, the default height") << "0" << tab << 0;
    QTest::newRow("negative, a cell height") << "-10" << enter << -10;
    QTest::newRow("largest") << "2147483647" << tab << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << enter << int(-2147483647 - 1);
    QTest::newRow("beyond") << "2147483648" << tab << 12;
  }
  void typedSizesApplyAtOnceAndStay() {
    QFETCH(QString, typed);
    QFETCH(int, leave);
    QFETCH(int, size);
    int changes = 0;
    CountSizeChanges(changes);
    TypeSize(typed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Form1->StringGrid1->Font()->Size(), size);
    Key(Qt::Key(leave));
    QCOMPARE(SizeText(), typed);
    QCOMPARE(Form1->StringGrid1->Font()->Size(), size);
    QCOMPARE(changes, 1 + typed.size());  // the deletion, then each character
    if (leave == Qt::Key_Tab) QVERIFY(!SizeBox()->hasFocus());
    Form1->StringGrid1->Repaint();  // any size draws, bounded
  }

  // A box of one line takes the first line of what is pasted into it, as the desktops' boxes
  // do; what the box held beyond the insertion stays.
  void aPastedSizeKeepsItsFirstLine_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a line break after it") << "12" << true << "14\n"
                                           << "14";
    QTest::newRow("CR LF after it") << "12" << true << "14\r\n"
                                    << "14";
    QTest::newRow("two lines") << "12" << true << "1\n4"
                               << "1";
    QTest::newRow("a lone CR") << "12" << true << "3\r9"
                               << "3";
    QTest::newRow("pasted between digits") << "12" << false << "0\n5"
                                           << "102";
  }
  void aPastedSizeKeepsItsFirstLine() {
    QFETCH(QString, held);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    TypeSize(held);
    QLineEdit* edit = SizeBox()->lineEdit();
    if (selected) {
      edit->selectAll();
    } else {
      edit->setCursorPosition(1);
    }
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(SizeText(), shown);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(Form1->StringGrid1->Font()->Size(), shown.toInt());
  }

  // The family box's list opens below the box, DropDownCount entries high, not as a menu
  // over it as high as the screen.
  void theFamilyListOpensBelowTheBox() {
    QCOMPARE(Form1->ComboBox1->DropDownCount(), 8);
    QComboBox* box = FamilyBox();
    QVERIFY(box->count() > 8);
    box->showPopup();
    QWidget* popup = box->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const int row = box->view()->sizeHintForRow(0);
    const int rowsShown = box->view()->viewport()->height() / std::max(row, 1);
    QVERIFY2(rowsShown <= 8, qPrintable(QString::number(rowsShown)));
    QVERIFY(rowsShown >= 7);
    const QPoint boxBottom = box->mapToGlobal(QPoint(0, box->height()));
    const QRect shown = popup->geometry();
    QVERIFY2(shown.top() >= boxBottom.y() - 1 || shown.bottom() <= box->mapToGlobal(QPoint()).y(),
             qPrintable(
                 QStringLiteral("list at %1, box bottom %2").arg(shown.top()).arg(boxBottom.y())));
    QTest::keyClick(box->view(), Qt::Key_Escape);
    // A description may ask for more.
    Form1->ComboBox1->SetDropDownCount(12);
    QCOMPARE(box->maxVisibleItems(), 12);
    Form1->ComboBox1->SetDropDownCount(0);
    QCOMPARE(Form1->ComboBox1->DropDownCount(), 1);
  }

  // Typing on the closed family box picks the entry that begins with all that was typed,
  // blanks included, as it is typed; Space opens nothing.
  void typingOnTheFamilyBoxPicksByTheWholePrefix() {
    int changes = 0;
    Form1->ComboBox1->SetOnChange([&changes](TObject* sender) {
      ++changes;
      Form1->ComboBox1Change(sender);
    });
    WidgetNamed("Form1")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetNamed("Form1")));
    FamilyBox()->setFocus(Qt::TabFocusReason);
    QVERIFY(FamilyBox()->hasFocus());
    // "Glyphane Test T" is Twins only when the blank and the T count with the rest.
    QTest::keyClicks(FamilyBox(), "glyphane test t");
    QCOMPARE(Form1->ComboBox1->Text(), AnsiString("Glyphane Test Twins"));
    QCOMPARE(Form1->StringGrid1->Font()->Name(), AnsiString("Glyphane Test Twins"));
    QVERIFY(!FamilyBox()->view()->isVisible());
    QVERIFY(changes >= 1);
    // A pause starts the typed text afresh.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(FamilyBox(), "def");
    QCOMPARE(Form1->ComboBox1->Text(), AnsiString("Default"));
    QVERIFY(!FamilyBox()->view()->isVisible());
  }

  void eachKeystrokeAppliesItsText() {
    std::vector<int> sizes;
    Form1->ComboBox2->SetOnChange([&](TObject* sender) {
      Form1->ComboBox2Change(sender);
      sizes.push_back(Form1->StringGrid1->Font()->Size());
    });
    TypeSize("14");
    QCOMPARE(sizes, (std::vector<int>{12, 1, 14}));  // emptied first, then "1", then "14"
  }

  // Focus coming and going, and Enter, are no change of the size: the handler does not run.
  void theSizeBoxLeftUneditedChangesNothing_data() {
    QTest::addColumn<int>("leave");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }
  void theSizeBoxLeftUneditedChangesNothing() {
    QFETCH(int, leave);
    int changes = 0;
    CountSizeChanges(changes);
    FocusSizeBox();
    if (QTest::currentTestFailed()) return;
    Key(Qt::Key(leave));
    QCOMPARE(changes, 0);
    QCOMPARE(SizeText(), QString("8"));
    QCOMPARE(Form1->StringGrid1->Font()->Height(), -11);
  }

  // Up and Down step through the size list from the entry the text names, each step a
  // change of size; a key typed then replaces the entry's text.
  void upAndDownStepThroughTheSizeList() {
    TypeSize("10");
    if (QTest::currentTestFailed()) return;
    Key(Qt::Key_Down);
    QCOMPARE(SizeText(), QString("11"));
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 11);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    QCOMPARE(SizeText(), QString("9"));
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 9);
    TMainWindowFixture::Type(QApplication::focusWidget(), "4");
    QCOMPARE(SizeText(), QString("4"));
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 4);
  }

  // The list opens at the typed size, and a size picked from it applies.
  void pickingASizeFromTheListAppliesIt() {
    TypeSize("20");
    if (QTest::currentTestFailed()) return;
    SizeBox()->showPopup();
    QCOMPARE(SizeBox()->view()->currentIndex().row(), 8);
    QCOMPARE(SizeText(), QString("20"));
    QTest::keyClick(SizeBox()->view(), Qt::Key_Escape);
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 20);
    PickFromList(SizeBox(), 13);
    QCOMPARE(SizeText(), QString("36"));
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 36);
  }

  void styleButtonsToggleTheirOwnStyle() {
    auto* bold = WidgetNamed<QToolButton>("BoldButton");
    auto* italic = WidgetNamed<QToolButton>("ItalicButton");
    QTest::mouseClick(bold, Qt::LeftButton);
    QTest::mouseClick(italic, Qt::LeftButton);
    TFontStyles style = Form1->StringGrid1->Font()->Style();
    QVERIFY(style.Contains(fsBold) && style.Contains(fsItalic) && !style.Contains(fsUnderline));
    QTest::mouseClick(bold, Qt::LeftButton);
    style = Form1->StringGrid1->Font()->Style();
    QVERIFY(!style.Contains(fsBold) && style.Contains(fsItalic));
    QVERIFY(!Form1->BoldButton->Down());
    QVERIFY(Form1->ItalicButton->Down());
  }

  void swatchesChooseTheColours() {
    QCOMPARE(Form1->StringGrid1->Font()->Color(), clWindowText);
    // A first cancel still hands the swatch's colour to the grid.
    AnswerColorDialog(std::nullopt);
    Form1->Panel1Click(Form1->Panel1);
    QCOMPARE(Form1->StringGrid1->Font()->Color(), clBlack);
    QCOMPARE(Form1->Panel1->Color(), clBlack);

    AnswerColorDialog(QColor(0x12, 0x34, 0x56));
    Form1->Panel1Click(Form1->Panel1);
    QCOMPARE(Form1->Panel1->Color(), RGB(0x12, 0x34, 0x56));
    QCOMPARE(Form1->StringGrid1->Font()->Color(), RGB(0x12, 0x34, 0x56));

    AnswerColorDialog(std::nullopt);
    Form1->Panel1Click(Form1->Panel1);
    QCOMPARE(Form1->StringGrid1->Font()->Color(), RGB(0x12, 0x34, 0x56));

    AnswerColorDialog(std::nullopt);
    Form1->Panel2Click(Form1->Panel2);
    QCOMPARE(Form1->StringGrid1->Color(), clWhite);
    QCOMPARE(Form1->Panel2->Color(), clWhite);

    AnswerColorDialog(QColor(0x65, 0x43, 0x21));
    Form1->Panel2Click(Form1->Panel2);
    QCOMPARE(Form1->Panel2->Color(), RGB(0x65, 0x43, 0x21));
    QCOMPARE(Form1->StringGrid1->Color(), RGB(0x65, 0x43, 0x21));
    QCOMPARE(Form1->StringGrid1->Font()->Color(), RGB(0x12, 0x34, 0x56));  // the text's stays

    AnswerColorDialog(std::nullopt);
    Form1->Panel2Click(Form1->Panel2);
    QCOMPARE(Form1->StringGrid1->Color(), RGB(0x65, 0x43, 0x21));
  }

  void copyCharPutsTheCurrentCharacter() {
    QGuiApplication::clipboard()->setText("before");
    Form1->CopyCharButtonClick(Form1->CopyCharButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());  // code 0 reads as empty
    Form1->StringGrid1->SetCol(9);
    Form1->StringGrid1->SetRow(14);
    Form1->CopyCharButtonClick(Form1->CopyCharButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("é"));

    // The box emptied by the user: the current cell is still copied.
    QGuiApplication::clipboard()->setText("before");
    auto* box = WidgetNamed<QLineEdit>("Edit1");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(Form1->Edit1->Text(), AnsiString());
    QCOMPARE(Form1->StringGrid1->Col() + 16 * Form1->StringGrid1->Row(), 0xE9);
    Form1->CopyCharButtonClick(Form1->CopyCharButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("é"));
  }

  void copyFontCarriesTheGridFont() {
    Form1->StringGrid1->SetCol(1);
    Form1->StringGrid1->SetRow(4);
    PickFamily("DejaVu Sans");
    TypeSize("36");
    if (QTest::currentTestFailed()) return;
    AnswerColorDialog(QColor(0x20, 0xA0, 0x40));
    Form1->Panel2Click(Form1->Panel2);
    Form1->CopyFontButtonClick(Form1->CopyFontButton);

    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    QVERIFY(content != nullptr);
    QCOMPARE(content->text(), QString("A"));
    QVERIFY(content->formats().contains("text/richtext"));
    QVERIFY(content->formats().contains("text/html"));
    RtfReading rtf = CopiedRtf();
    QCOMPARE(rtf.Error, QString());
    QCOMPARE(rtf.Text, QString("A"));
    QCOMPARE(rtf.Fonts.at(rtf.Property("f")).Name, QString("DejaVu Sans"));
    QCOMPARE(rtf.Property("fs"), 72);
    // The automatic colour, the text colour untouched; the background goes nowhere.
    QCOMPARE(rtf.Colours.at(rtf.Property("cf")), std::optional<QColor>());
    QCOMPARE(rtf.Colours.size(), std::size_t(1));

    AnswerColorDialog(QColor(0xC0, 0x10, 0x20));
    Form1->Panel1Click(Form1->Panel1);
    Form1->CopyFontButtonClick(Form1->CopyFontButton);
    rtf = CopiedRtf();
    QCOMPARE(rtf.Error, QString());
    QCOMPARE(rtf.Colours.at(rtf.Property("cf")), std::optional<QColor>(QColor(0xC0, 0x10, 0x20)));
  }

  // Each style member of the grid font reaches the copy when it is on, and is explicitly
  // off when it is not; strike-out is always off.
  void copyFontCarriesEachStyleOnAndOff_data() {
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("bold") << true << false << false;
    QTest::newRow("italic") << false << true << false;
    QTest::newRow("underline") << false << false << true;
    QTest::newRow("all three") << true << true << true;
  }
  void copyFontCarriesEachStyleOnAndOff() {
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    Form1->StringGrid1->SetCol(1);
    Form1->StringGrid1->SetRow(4);
    const std::pair<TToolButton*, bool> buttons[] = {{Form1->BoldButton, bold},
                                                     {Form1->ItalicButton, italic},
                                                     {Form1->UnderlineButton, underline}};
    for (const auto& [button, down] : buttons) {
      // Each button goes down once; those to end up off come up again.
      auto* widget = WidgetNamed<QToolButton>(QString::fromStdString(button->Name()));
      QTest::mouseClick(widget, Qt::LeftButton);
      if (!down) QTest::mouseClick(widget, Qt::LeftButton);
    }
    Form1->CopyFontButtonClick(Form1->CopyFontButton);

    const RtfReading rtf = CopiedRtf();
    QCOMPARE(rtf.Error, QString());
    QCOMPARE(rtf.Text, QString("A"));
    QCOMPARE(rtf.Property("b"), int(bold));
    QCOMPARE(rtf.Property("i"), int(italic));
    QCOMPARE(rtf.Property("ul"), int(underline));
    QCOMPARE(rtf.Property("strike"), 0);
  }

  void copyFontWithAnEmptyBoxLeavesTheClipboard() {
    QGuiApplication::clipboard()->setText("before");
    Form1->CopyFontButtonClick(Form1->CopyFontButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  }
};

QTEST_MAIN(TFontControlsTest)
#include "tst_fontcontrols.moc"
