// The main window as a user meets it: its state after start-up, the chain between the grid
// and the one-character box, the keys of the grid, the cell size rule and the drawing.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "main/Unit1.h"
#include "tests/main/MainWindowFixture.h"
#include "toolkit/private/QtBridge.h"

namespace {

int CodeOf(TStringGrid* grid) { return grid->Row() * 16 + grid->Col(); }

// Wraps the two handlers of the chain to record the cells asked about, the code display
// after each change, and how deep each handler nests.
struct TChainRecorder {
  std::vector<int> Asked;
  std::vector<AnsiString> Displays;
  int DeepestSelect = 0;
  int DeepestChange = 0;

  TChainRecorder() {
    Form1->StringGrid1->SetOnSelectCell([this](TObject* sender, int col, int row, bool& can) {
      Asked.push_back(row * 16 + col);
      DeepestSelect = std::max(DeepestSelect, ++FSelectDepth);
      Form1->StringGrid1SelectCell(sender, col, row, can);
      --FSelectDepth;
    });
    Form1->Edit1->SetOnChange([this](TObject* sender) {
      DeepestChange = std::max(DeepestChange, ++FChangeDepth);
      Form1->Edit1Change(sender);
      Displays.push_back(Form1->Panel3->Caption());
      --FChangeDepth;
    });
  }

 private:
  int FSelectDepth = 0;
  int FChangeDepth = 0;
};

}  // namespace

class TMainFormTest : public QObject {
  Q_OBJECT

 private:
  QLineEdit* EditBox() { return static_cast<QLineEdit*>(Form1->Edit1->Widget()); }
  QWidget* GridViewport() {
    return Form1->StringGrid1->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
  }
  void ClickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
    const TRect r = Form1->StringGrid1->CellRect(col, row);
    QTest::mouseClick(GridViewport(), Qt::LeftButton, modifiers,
                      QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
  }
  void TypeIntoBox(const QString& text) {
    EditBox()->setFocus();
    EditBox()->selectAll();
    TMainWindowFixture::Type(EditBox(), text);
  }

  TMainWindowFixture FWindow;

 private slots:
  void init() { FWindow.Open(); }
  void cleanup() { FWindow.Close(); }

  void startsAtCodeZeroWithAnEmptyBox() {
    QCOMPARE(Form1->Caption(), AnsiString("Glyphane"));
    QCOMPARE(Form1->ClientWidth(), 516);
    QCOMPARE(Form1->ClientHeight(), 266);
    QCOMPARE(Form1->StringGrid1->Col(), 0);
    QCOMPARE(Form1->StringGrid1->Row(), 0);
    QCOMPARE(Form1->Edit1->Text(), AnsiString());
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(0)"));
    QCOMPARE(Form1->ComboBox2->Text(), AnsiString("8"));
    QVERIFY(Form1->StringGrid1->Focused());
    // The grid's client area at the design size gives cells of 31 x 14.
    QCOMPARE(Form1->StringGrid1->ClientWidth(), 512);
    QCOMPARE(Form1->StringGrid1->ClientHeight(), 240);
    QCOMPARE(Form1->StringGrid1->DefaultColWidth(), 31);
    QCOMPARE(Form1->StringGrid1->DefaultRowHeight(), 14);
    // Every cell holds the one character of its code, code 0 included.
    for (int code = 0; code < 256; ++code) {
      QCOMPARE(Form1->StringGrid1->Cells(code % 16, code / 16),
               AnsiString(1, static_cast<char>(code)));
    }
  }

  void currentCellIsDrawnInTheSelectionColours() {
    const QImage picture = GridViewport()->grab().toImage();
    const TRect current = Form1->StringGrid1->CellRect(0, 0);
    const TRect other = Form1->StringGrid1->CellRect(3, 3);
    QCOMPARE(picture.pixelColor(current.Left + 1, current.Top + 3), ToQColor(clHighlight));
    QCOMPARE(picture.pixelColor(other.Left + 1, other.Top + 1), ToQColor(clWindow));
  }

  // Each character is drawn at x = Left + width div 2 - w div 2, y likewise, in the grid
  // font: the cell's picture equals the glyph drawn alone at that place.
  void cellsAreDrawnCentred_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("8 points") << 8;
    QTest::newRow("10 points") << 10;
  }
  void cellsAreDrawnCentred() {
    QFETCH(int, size);
    TStringGrid* grid = Form1->StringGrid1;
    grid->Font()->SetSize(size);
    const TRect cell = grid->CellRect(2, 4);
    TCanvas* canvas = grid->Canvas();
    canvas->Font()->Assign(*grid->Font());
    const AnsiString text = grid->Cells(2, 4);
    const int x = cell.Left + (cell.Right - cell.Left) / 2 - canvas->TextWidth(text) / 2;
    const int y = cell.Top + (cell.Bottom - cell.Top) / 2 - canvas->TextHeight(text) / 2;

    QImage expected(cell.Width(), cell.Height(), QImage::Format_RGB32);
    expected.fill(ToQColor(clWindow));
    {
      QPainter painter(&expected);
      TCanvasPainter canvasPainter{painter};
      TCanvas alone;
      alone.Font()->Assign(*grid->Font());
      alone.Brush()->SetColor(clWindow);
      alone.BeginPaint(&canvasPainter);
      alone.TextOut(x - cell.Left, y - cell.Top, text);
      alone.EndPaint();
    }
    const QImage drawn = GridViewport()
                             ->grab(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, expected);
  }

  // A font larger than the cells still uses the formula: the glyph starts left of and above
  // its cell, and is not clipped to it.
  void aLargeGlyphOverflowsItsCell() {
    TStringGrid* grid = Form1->StringGrid1;
    grid->Font()->SetSize(72);
    // The last row, so that no later row paints its background over this one.
    const TRect cell = grid->CellRect(1, 15);
    TCanvas* canvas = grid->Canvas();
    canvas->Font()->Assign(*grid->Font());
    const int x = cell.Left + cell.Width() / 2 - canvas->TextWidth(grid->Cells(1, 15)) / 2;
    QVERIFY(x < cell.Left);
    const QImage drawn = GridViewport()->grab().toImage();
    bool inkLeftOfTheCell = false;
    for (int px = std::max(0, x); px < cell.Left; ++px) {
      for (int py = cell.Top; py < cell.Bottom; ++py) {
        if (drawn.pixelColor(px, py) == ToQColor(clWindowText)) inkLeftOfTheCell = true;
      }
    }
    QVERIFY(inkLeftOfTheCell);
  }

  void theFocusRectangleMarksTheCurrentCellOfTheActiveGrid() {
    const TRect cell = Form1->StringGrid1->CellRect(0, 0);
    const QImage focused = GridViewport()->grab().toImage();
    QVERIFY(focused.pixelColor(cell.Left, cell.Top) != ToQColor(clHighlight));
    Form1->StringGrid1->SetOnSelectCell(nullptr);
    Form1->Edit1->SetFocus();
    QTRY_VERIFY(Form1->Edit1->Focused());
    const QImage elsewhere = GridViewport()->grab().toImage();
    QCOMPARE(elsewhere.pixelColor(cell.Left, cell.Top), ToQColor(clHighlight));
  }

  // Typing "A" while code 32 is current: the grid first moves to the column of "A" in the
  // old row (code 33), then to the row of "A", asking the selection handler twice each time.
  void typingMovesThroughTheIntermediateCell() {
    Form1->StringGrid1->SetRow(2);
    QCOMPARE(CodeOf(Form1->StringGrid1), 32);
    QCOMPARE(Form1->Edit1->Text(), AnsiString(" "));

    TChainRecorder chain;
    TypeIntoBox("A");

    QCOMPARE(chain.Asked, (std::vector<int>{33, 33, 65, 65}));
    QCOMPARE(chain.Displays.front(), AnsiString("chr(33)"));
    QCOMPARE(chain.Displays.back(), AnsiString("chr(65)"));
    QCOMPARE(Form1->StringGrid1->Col(), 1);
    QCOMPARE(Form1->StringGrid1->Row(), 4);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("A"));
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(65)"));
    QCOMPARE(chain.DeepestChange, 2);
    QCOMPARE(chain.DeepestSelect, 2);
  }

  // A click runs the chain inside the grid's own question about the clicked cell.
  void aClickNestsTheHandlersBoundedly() {
    TChainRecorder chain;
    ClickCell(7, 9);
    QCOMPARE(CodeOf(Form1->StringGrid1), 151);
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(151)"));
    QVERIFY(chain.DeepestChange <= 2);
    QVERIFY(chain.DeepestSelect <= 3);
  }

  void typedCharactersTakeTheirUnsignedCode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::newRow("letter") << "A" << 65;
    QTest::newRow("e acute is 233 in 1252") << QString::fromUtf8("é") << 233;
    QTest::newRow("euro is 128 in 1252") << QString::fromUtf8("€") << 128;
    QTest::newRow("y diaeresis, the last code") << QString::fromUtf8("ÿ") << 255;
  }
  void typedCharactersTakeTheirUnsignedCode() {
    QFETCH(QString, typed);
    QFETCH(int, code);
    TypeIntoBox(typed);
    QCOMPARE(CodeOf(Form1->StringGrid1), code);
    QCOMPARE(Form1->Panel3->Caption(), "chr(" + std::to_string(code) + ")");
  }

  void aCharacterOutsideTheCodePageIsNotTaken() {
    TypeIntoBox("A");
    TypeIntoBox(QString::fromUtf8("Ж"));
    QCOMPARE(Form1->Edit1->Text(), AnsiString("A"));
    QCOMPARE(CodeOf(Form1->StringGrid1), 65);
  }

  void emptyingTheBoxKeepsTheCellUntilItIsClicked() {
    TypeIntoBox("A");
    EditBox()->selectAll();
    QTest::keyClick(EditBox(), Qt::Key_Backspace);
    QCOMPARE(Form1->Edit1->Text(), AnsiString());
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(0)"));
    QCOMPARE(CodeOf(Form1->StringGrid1), 65);
    ClickCell(1, 4);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("A"));
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(65)"));
  }

  void clickingCodeZeroEmptiesTheBox() {
    ClickCell(5, 6, Qt::ShiftModifier);
    QCOMPARE(CodeOf(Form1->StringGrid1), 101);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("e"));
    ClickCell(0, 0);
    QCOMPARE(CodeOf(Form1->StringGrid1), 0);
    QCOMPARE(Form1->Edit1->Text(), AnsiString());
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(0)"));
  }

  void aMoveWithinTheRowMakesNoIntermediateStop() {
    ClickCell(2, 3);
    TChainRecorder chain;
    ClickCell(9, 3);
    QCOMPARE(chain.Asked, (std::vector<int>{57, 57}));
  }

  void dragSelectsEachCellUnderThePointer() {
    const TRect from = Form1->StringGrid1->CellRect(1, 1);
    const TRect to = Form1->StringGrid1->CellRect(3, 1);
    QTest::mousePress(GridViewport(), Qt::LeftButton, {}, QPoint(from.Left + 2, from.Top + 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(to.Left + 2, to.Top + 2),
                     GridViewport()->mapToGlobal(QPointF(to.Left + 2, to.Top + 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(GridViewport(), &move);
    QTest::mouseRelease(GridViewport(), Qt::LeftButton, {}, QPoint(to.Left + 2, to.Top + 2));
    QCOMPARE(CodeOf(Form1->StringGrid1), 19);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("\x13"));
  }

  void keysMoveTheCurrentCell_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("end");
    QTest::newRow("right stops at column 15") << 15 << int(Qt::Key_Right) << false << 15;
    QTest::newRow("left stops at column 0") << 16 << int(Qt::Key_Left) << false << 16;
    QTest::newRow("right does not wrap") << 31 << int(Qt::Key_Right) << false << 31;
    QTest::newRow("down stops at row 15") << 250 << int(Qt::Key_Down) << false << 250;
    QTest::newRow("down") << 20 << int(Qt::Key_Down) << false << 36;
    QTest::newRow("home") << 37 << int(Qt::Key_Home) << false << 32;
    QTest::newRow("end") << 37 << int(Qt::Key_End) << false << 47;
    QTest::newRow("ctrl end") << 37 << int(Qt::Key_End) << true << 255;
    QTest::newRow("ctrl home") << 200 << int(Qt::Key_Home) << true << 0;
    // All 16 rows are fully visible at the design size: a page is 15 rows.
    QTest::newRow("page down") << 3 << int(Qt::Key_PageDown) << false << 243;
    QTest::newRow("page up stops at row 0") << 100 << int(Qt::Key_PageUp) << false << 4;
  }
  void keysMoveTheCurrentCell() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(bool, control);
    QFETCH(int, end);
    ClickCell(start % 16, start / 16);
    QTest::keyClick(GridViewport()->parentWidget(), static_cast<Qt::Key>(key),
                    control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(CodeOf(Form1->StringGrid1), end);
    QCOMPARE(Form1->Edit1->Text(), AnsiString(1, static_cast<char>(end)).substr(0, end ? 1 : 0));
  }

  void typingIntoTheGridSelectsNothing() {
    ClickCell(2, 2);
    QTest::keyClicks(GridViewport()->parentWidget(), "A");
    QCOMPARE(CodeOf(Form1->StringGrid1), 34);
  }

  void tabReachesTheFamilySizeAndCharacterBoxes() {
    Form1->StringGrid1->SetFocus();
    QWidget* grid = Form1->StringGrid1->Widget();
    QCOMPARE(grid->nextInFocusChain()->objectName(), grid->nextInFocusChain()->objectName());
    std::vector<QWidget*> reached;
    QWidget* focus = grid;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget();
      reached.push_back(focus);
    }
    QCOMPARE(reached[0], Form1->ComboBox1->Widget());
    QVERIFY(reached[1] == Form1->ComboBox2->Widget() ||
            Form1->ComboBox2->Widget()->isAncestorOf(reached[1]));
    QCOMPARE(reached[2], Form1->Edit1->Widget());
  }

  void tabSelectsTheBoxTextAndAClickPlacesTheCaret() {
    TypeIntoBox("A");
    Form1->ComboBox2->SetFocus();
    EditBox()->deselect();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(EditBox()->hasFocus());
    QCOMPARE(EditBox()->selectedText(), QString("A"));
    TypeIntoBox("");  // a typed character would now replace it
    Form1->StringGrid1->SetFocus();
    QTest::mouseClick(EditBox(), Qt::LeftButton, {}, QPoint(2, EditBox()->height() / 2));
    QVERIFY(EditBox()->hasFocus());
    QCOMPARE(EditBox()->selectedText(), QString());
  }

  void scrollBarsShowOnlyWhileTheCellsDoNotFit() {
    TStringGrid* grid = Form1->StringGrid1;
    auto* area = static_cast<QAbstractScrollArea*>(grid->Widget());
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    grid->SetDefaultColWidth(40);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(grid->ClientHeight() < 240);
    // The current cell scrolls into view.
    QTest::keyClick(area, Qt::Key_End);
    QCOMPARE(grid->Col(), 15);
    QVERIFY(grid->LeftCol() > 0);
    grid->SetDefaultColWidth(31);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->ClientHeight(), 240);
  }

  // The cell size rule: (client - 16) div 16, truncating toward zero.
  void cellSizeFollowsTheClientArea_data() {
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("cell");
    QTest::newRow("512") << 512 << 31;
    QTest::newRow("511") << 511 << 30;
    QTest::newRow("32") << 32 << 1;
    QTest::newRow("31") << 31 << 0;
    QTest::newRow("1 truncates toward zero") << 1 << 0;
    QTest::newRow("0") << 0 << -1;
  }
  void cellSizeFollowsTheClientArea() {
    QFETCH(int, client);
    QFETCH(int, cell);
    TStringGrid* grid = Form1->StringGrid1;
    // Hidden cells first, so that no scroll bar takes from the client area.
    grid->SetDefaultColWidth(-1);
    grid->SetDefaultRowHeight(-1);
    grid->SetAlign(alNone);
    // The columns from the width, with room enough below; then the rows from the height.
    grid->SetBounds(0, 22, client + 4, 600);
    QCOMPARE(grid->ClientWidth(), client);
    Form1->FormResize(Form1);
    QCOMPARE(grid->DefaultColWidth(), cell);
    grid->SetDefaultColWidth(-1);
    grid->SetDefaultRowHeight(-1);
    grid->SetBounds(0, 22, 600, client + 4);
    QCOMPARE(grid->ClientHeight(), client);
    Form1->FormResize(Form1);
    QCOMPARE(grid->DefaultRowHeight(), cell);
    // Such cells neither fail nor hang in painting, mouse or keys.
    grid->Repaint();
    ClickCell(0, 0);
    QTest::keyClick(grid->Widget(), Qt::Key_PageDown);
  }

  void theWindowSizeDrivesTheRule() {
    Form1->SetBounds(Form1->Left(), Form1->Top(), 800, 600);
    QTRY_COMPARE(Form1->ClientWidth(), 800);
    const TStringGrid* grid = Form1->StringGrid1;
    QCOMPARE(grid->DefaultColWidth(), (grid->ClientWidth() - 16) / 16);
    QCOMPARE(grid->DefaultRowHeight(), (grid->ClientHeight() - 16) / 16);
    Form1->SetBounds(Form1->Left(), Form1->Top(), 1, 1);
    QTRY_COMPARE(Form1->ClientWidth(), 1);
    Form1->StringGrid1->Repaint();
    Form1->SetBounds(Form1->Left(), Form1->Top(), 516, 266);
    QTRY_COMPARE(Form1->ClientWidth(), 516);
    QCOMPARE(grid->DefaultColWidth(), 31);
  }

  // A narrow window wraps the tool bar onto further rows; the grid takes what remains.
  void theToolBarWrapsInANarrowWindow() {
    Form1->SetBounds(Form1->Left(), Form1->Top(), 300, 266);
    QTRY_COMPARE(Form1->ClientWidth(), 300);
    QCOMPARE(Form1->ToolBar1->Height() % 22, 0);
    QVERIFY(Form1->ToolBar1->Height() > 22);
    QCOMPARE(Form1->StringGrid1->Top(), Form1->ToolBar1->Height());
    QCOMPARE(Form1->StringGrid1->Height(), 266 - Form1->ToolBar1->Height());
  }

  void onlyTheThreeCommandsHaveHints() {
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TControl*>(Form1->Components(i));
      if (control == nullptr) continue;
      const bool hinted = control->Widget() != nullptr && !control->Widget()->toolTip().isEmpty();
      const bool expected = control == Form1->CopyCharButton || control == Form1->CopyFontButton ||
                            control == Form1->ToolButton4;
      QCOMPARE(hinted, expected);
    }
    QCOMPARE(Form1->CopyCharButton->Widget()->toolTip(), QString("Copy Char"));
  }
};

QTEST_MAIN(TMainFormTest)
#include "tst_mainform.moc"
