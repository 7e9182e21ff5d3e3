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
#include "tests/support/MainWindowFixture.h"
#include "tests/support/WidgetNamed.h"
#include "toolkit/qt/QtBridge.h"

namespace {

int CodeOf(TStringGrid* grid) { return grid->Row() * 16 + grid->Col(); }

// Wraps the two handlers of the chain to record the cells asked about with the cell current
// at that moment, the code display after each change, and how deep each handler nests.
struct TChainRecorder {
  std::vector<int> Asked;
  std::vector<int> CurrentWhenAsked;
  std::vector<AnsiString> Displays;
  int DeepestSelect = 0;
  int DeepestChange = 0;

  TChainRecorder() {
    Form1->StringGrid1->SetOnSelectCell([this](TObject* sender, int col, int row, bool& can) {
      Asked.push_back(row * 16 + col);
      CurrentWhenAsked.push_back(CodeOf(Form1->StringGrid1));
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

// The first pixel of `ink`, row by row from the top, inside `area` of `picture`.
QPoint FirstInk(const QImage& picture, const QRect& area, const QColor& ink) {
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (picture.pixelColor(x, y) == ink) return {x, y};
    }
  }
  return {-1, -1};
}

QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

}  // namespace

class TMainFormTest : public QObject {
  Q_OBJECT

 private:
  QLineEdit* EditBox() { return WidgetNamed<QLineEdit>("Edit1"); }
  QWidget* GridViewport() {
    return WidgetNamed("StringGrid1")->findChild<QWidget*>("qt_scrollarea_viewport");
  }
  void ClickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
    const TRect r = Form1->StringGrid1->CellRect(col, row);
    QTest::mouseClick(GridViewport(), Qt::LeftButton, modifiers,
                      QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
  }
  QImage GridPicture() { return GridViewport()->grab().toImage(); }
  // A pointer move over the grid with `buttons` held.
  void MovePointer(const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), GridViewport()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(GridViewport(), &move);
  }
  // The name of the window's control that holds the focus, the innermost one where one lies
  // inside another; empty when none does.
  static AnsiString FocusedControl() {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
      const AnsiString name = w->objectName().toStdString();
      if (!name.empty() && dynamic_cast<TControl*>(Form1->FindComponent(name)) != nullptr)
        return name;
    }
    return {};
  }
  // The fixture's bitmap families draw each printable character as a hollow box from the
  // top of the line, as high as the line and one pixel narrower than the advance.
  static void UseFixtureFont(const AnsiString& family, int pixels) {
    Form1->StringGrid1->Font()->SetName(family);
    Form1->StringGrid1->Font()->SetHeight(-pixels);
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

  // The current cell in the selection colours, its text too, while the grid has the focus;
  // every other cell, the one current before included, in the grid's own.
  void currentCellIsDrawnInTheSelectionColours() {
    TStringGrid* grid = Form1->StringGrid1;
    QVERIFY(grid->Focused());
    const QImage atStart = GridPicture();
    QCOMPARE(atStart.pixelColor(grid->CellRect(0, 0).Left + 1, grid->CellRect(0, 0).Top + 3),
             ToQColor(clHighlight));
    QCOMPARE(atStart.pixelColor(grid->CellRect(3, 3).Left + 1, grid->CellRect(3, 3).Top + 1),
             ToQColor(clWindow));

    // 10 pixels: a box 5 x 11 at 12, 2 within a cell of 31 x 14, clear of the focus rectangle.
    UseFixtureFont("Glyphane Test Raster", 10);
    ClickCell(2, 2);
    QVERIFY(grid->Focused());
    const QImage picture = GridPicture();
    const QRect current = ToQRect(grid->CellRect(2, 2));
    const QRect other = ToQRect(grid->CellRect(3, 2));
    const QRect before = ToQRect(grid->CellRect(0, 0));
    QCOMPARE(FirstInk(picture, current.adjusted(1, 1, -1, -1), ToQColor(clHighlightText)),
             current.topLeft() + QPoint(12, 2));
    QCOMPARE(picture.pixelColor(current.topLeft() + QPoint(1, 1)), ToQColor(clHighlight));
    QCOMPARE(picture.pixelColor(current.topLeft() + QPoint(13, 3)), ToQColor(clHighlight));
    QCOMPARE(FirstInk(picture, other, ToQColor(clWindowText)), other.topLeft() + QPoint(12, 2));
    QCOMPARE(picture.pixelColor(other.topLeft() + QPoint(1, 1)), ToQColor(clWindow));
    QCOMPARE(picture.pixelColor(before.topLeft() + QPoint(1, 3)), ToQColor(clWindow));
  }

  // The glyph's top left corner lies at x = Left + width div 2 - w div 2 and y = Top + height
  // div 2 - h div 2, each halving on its own. At 13 pixels the raster family has w = 7 and
  // h = 15. Cell (2, 2) of code 34 lies at Left = Top = 2 x (size + 1).
  void cellsAreDrawnCentred_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("corner");
    // 64 + 15 - 3, 32 + 7 - 7
    QTest::newRow("odd 31 x 15") << 31 << 15 << QPoint(76, 32);
    // 62 + 15 - 3, 34 + 8 - 7: halving the difference would give 73, 34
    QTest::newRow("even 30 x 16") << 30 << 16 << QPoint(74, 35);
  }
  void cellsAreDrawnCentred() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, corner);
    TStringGrid* grid = Form1->StringGrid1;
    UseFixtureFont("Glyphane Test Raster", 13);
    grid->SetDefaultColWidth(width);
    grid->SetDefaultRowHeight(height);
    const QImage picture = GridPicture();
    // Row 1 above holds control characters, which the family has no glyph for.
    const QRect around = ToQRect(grid->CellRect(2, 2)).adjusted(-4, -4, 4, 4);
    QCOMPARE(FirstInk(picture, around, ToQColor(clWindowText)), corner);
    // The whole box, 6 x 15, on the grid's background.
    QCOMPARE(picture.pixelColor(corner + QPoint(5, 14)), ToQColor(clWindowText));
    QCOMPARE(picture.pixelColor(corner + QPoint(1, 1)), ToQColor(clWindow));
  }

  // A glyph larger than its cell is placed by the same rule and not clipped: the current
  // cell's text, on its selection colour, covers the neighbours left of and above it, which
  // were painted before it.
  void aLargeGlyphOverflowsItsCell() {
    TStringGrid* grid = Form1->StringGrid1;
    // 30 pixels: w = 16, h = 34, a box 15 x 34.
    UseFixtureFont("Glyphane Test Halves", 30);
    grid->SetDefaultColWidth(10);
    // A background unlike the selection text colour, which the glyph's ink takes.
    grid->SetColor(clSilver);
    ClickCell(5, 5);
    const TRect cell = grid->CellRect(5, 5);
    QCOMPARE(QPoint(cell.Left, cell.Top), QPoint(55, 75));
    // x = 55 + 5 - 8 = 52, y = 75 + 7 - 17 = 65: 3 pixels left of the cell, 10 above it.
    const QImage picture = GridPicture();
    QCOMPARE(picture.pixelColor(52, 65), ToQColor(clHighlightText));
    QCOMPARE(picture.pixelColor(53, 66), ToQColor(clHighlight));
    QCOMPARE(picture.pixelColor(60, 70), ToQColor(clHighlight));
    // Left of and above the text's box, the neighbours' own background.
    QCOMPARE(picture.pixelColor(51, 66), ToQColor(clSilver));
    QCOMPARE(picture.pixelColor(53, 64), ToQColor(clSilver));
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

    // Another window takes the keyboard: the grid, the control this window last focused, keeps
    // its focus rectangle.
    Form1->StringGrid1->SetFocus();
    QTRY_VERIFY(Form1->StringGrid1->Focused());
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(!Form1->StringGrid1->Focused());
    const QImage inactive = GridViewport()->grab().toImage();
    QVERIFY(inactive.pixelColor(cell.Left, cell.Top) != ToQColor(clHighlight));
    QCOMPARE(inactive.pixelColor(cell.Left + 1, cell.Top + 3), ToQColor(clHighlight));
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
    QCOMPARE(chain.CurrentWhenAsked, (std::vector<int>{32, 32, 33, 33}));
    QCOMPARE(chain.Displays.front(), AnsiString("chr(33)"));
    QCOMPARE(chain.Displays.back(), AnsiString("chr(65)"));
    QCOMPARE(Form1->StringGrid1->Col(), 1);
    QCOMPARE(Form1->StringGrid1->Row(), 4);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("A"));
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(65)"));
    QCOMPARE(chain.DeepestChange, 2);
    QCOMPARE(chain.DeepestSelect, 2);
  }

  // A click runs the chain inside the grid's own question about the clicked cell, asked
  // while the old cell is still current: column first through code 7, then the row.
  void aClickNestsTheHandlersBoundedly() {
    TChainRecorder chain;
    ClickCell(7, 9);
    QCOMPARE(CodeOf(Form1->StringGrid1), 151);
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(151)"));
    QCOMPARE(chain.Asked, (std::vector<int>{151, 7, 7, 151, 151}));
    QCOMPARE(chain.CurrentWhenAsked, (std::vector<int>{0, 0, 0, 7, 7}));
    QCOMPARE(chain.DeepestChange, 2);
    QCOMPARE(chain.DeepestSelect, 3);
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

  void aMoveWithinTheRowOrColumnMakesNoIntermediateStop_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("same row") << 9 << 3;
    QTest::newRow("same column") << 2 << 11;
  }
  void aMoveWithinTheRowOrColumnMakesNoIntermediateStop() {
    QFETCH(int, col);
    QFETCH(int, row);
    ClickCell(2, 3);
    TChainRecorder chain;
    ClickCell(col, row);
    const int code = row * 16 + col;
    QCOMPARE(chain.Asked, (std::vector<int>{code, code}));
    QCOMPARE(chain.Displays, std::vector<AnsiString>{"chr(" + std::to_string(code) + ")"});
  }

  // Buttons other than the left one give the grid the focus and move nothing.
  void otherButtonsOnlyFocusTheGrid_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
  }
  void otherButtonsOnlyFocusTheGrid() {
    QFETCH(int, button);
    ClickCell(2, 3);
    Form1->Edit1->SetFocus();
    QTRY_VERIFY(Form1->Edit1->Focused());
    const TRect r = Form1->StringGrid1->CellRect(7, 9);
    const QPoint at(r.Left + 2, r.Top + 2);
    QTest::mousePress(GridViewport(), static_cast<Qt::MouseButton>(button), {}, at);
    MovePointer(at + QPoint(r.Width() + 1, 0), static_cast<Qt::MouseButton>(button));
    QTest::mouseRelease(GridViewport(), static_cast<Qt::MouseButton>(button), {}, at);
    QVERIFY(Form1->StringGrid1->Focused());
    QCOMPARE(CodeOf(Form1->StringGrid1), 50);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("2"));
  }

  // Each cell under the held button becomes current in turn; once it is released the pointer
  // moves nothing.
  void dragSelectsEachCellUnderThePointer() {
    TStringGrid* grid = Form1->StringGrid1;
    const auto inside = [grid](int col, int row) {
      const TRect r = grid->CellRect(col, row);
      return QPoint(r.Left + 2, r.Top + 2);
    };
    std::vector<int> current;
    QTest::mousePress(GridViewport(), Qt::LeftButton, {}, inside(1, 1));
    current.push_back(CodeOf(grid));
    MovePointer(inside(1, 1) + QPoint(3, 3), Qt::LeftButton);
    current.push_back(CodeOf(grid));
    for (const QPoint& at : {inside(2, 1), inside(3, 1), inside(3, 2)}) {
      MovePointer(at, Qt::LeftButton);
      current.push_back(CodeOf(grid));
    }
    QTest::mouseRelease(GridViewport(), Qt::LeftButton, {}, inside(3, 2));
    MovePointer(inside(6, 6), Qt::NoButton);
    current.push_back(CodeOf(grid));
    QCOMPARE(current, (std::vector<int>{17, 17, 18, 19, 35, 35}));
    QCOMPARE(Form1->Edit1->Text(), AnsiString("#"));
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(35)"));
  }

  void keysMoveTheCurrentCell_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("end");
    QTest::newRow("right") << 20 << int(Qt::Key_Right) << false << 21;
    QTest::newRow("left") << 20 << int(Qt::Key_Left) << false << 19;
    QTest::newRow("up") << 20 << int(Qt::Key_Up) << false << 4;
    QTest::newRow("down") << 20 << int(Qt::Key_Down) << false << 36;
    QTest::newRow("right stops at column 15") << 15 << int(Qt::Key_Right) << false << 15;
    QTest::newRow("left stops at column 0") << 16 << int(Qt::Key_Left) << false << 16;
    QTest::newRow("right does not wrap") << 31 << int(Qt::Key_Right) << false << 31;
    QTest::newRow("left does not wrap") << 32 << int(Qt::Key_Left) << false << 32;
    QTest::newRow("up stops at row 0") << 5 << int(Qt::Key_Up) << false << 5;
    QTest::newRow("down stops at row 15") << 250 << int(Qt::Key_Down) << false << 250;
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

  // A page is one row less than the rows fully shown, and at least one row. Narrow columns
  // keep the horizontal scroll bar away, so that the client area stays 240 high.
  void pageKeysMoveByTheRowsShown_data() {
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("4 rows shown, down 3") << 59 << int(Qt::Key_PageDown) << 3 << 51;
    QTest::newRow("4 rows shown, up 3") << 59 << int(Qt::Key_PageUp) << 243 << 195;
    QTest::newRow("3 rows shown, down 2") << 60 << int(Qt::Key_PageDown) << 3 << 35;
    QTest::newRow("1 row shown, down 1") << 239 << int(Qt::Key_PageDown) << 3 << 19;
    QTest::newRow("no row shown whole, down 1") << 300 << int(Qt::Key_PageDown) << 3 << 19;
    QTest::newRow("no row shown whole, up 1") << 300 << int(Qt::Key_PageUp) << 243 << 227;
  }
  void pageKeysMoveByTheRowsShown() {
    QFETCH(int, rowHeight);
    QFETCH(int, key);
    QFETCH(int, start);
    QFETCH(int, end);
    TStringGrid* grid = Form1->StringGrid1;
    grid->SetDefaultColWidth(20);
    grid->SetDefaultRowHeight(rowHeight);
    QCOMPARE(grid->ClientHeight(), 240);
    grid->SetCol(start % 16);
    grid->SetRow(start / 16);
    QTest::keyClick(WidgetNamed("StringGrid1"), static_cast<Qt::Key>(key));
    QCOMPARE(CodeOf(grid), end);
  }

  void typingIntoTheGridSelectsNothing() {
    ClickCell(2, 2);
    QTest::keyClicks(GridViewport()->parentWidget(), "A");
    QCOMPARE(CodeOf(Form1->StringGrid1), 34);
  }

  // The controls that take the focus, in order, and no other: Tab goes round them and back
  // to the grid, Shift+Tab the other way.
  void tabReachesTheFamilySizeAndCharacterBoxes() {
    QVERIFY(Form1->StringGrid1->Focused());
    const auto visit = [](Qt::KeyboardModifiers modifiers) {
      QStringList reached;
      for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        reached << QString::fromStdString(FocusedControl());
      }
      return reached;
    };
    QCOMPARE(visit(Qt::NoModifier),
             (QStringList{"ComboBox1", "ComboBox2", "Edit1", "StringGrid1"}));
    QCOMPARE(visit(Qt::ShiftModifier),
             (QStringList{"Edit1", "ComboBox2", "ComboBox1", "StringGrid1"}));
  }

  // Reached by Tab, the box's text is selected and a typed character replaces it; a click only
  // places the caret, and with the one character there a typed one finds no room.
  void tabSelectsTheBoxTextAndAClickPlacesTheCaret() {
    TypeIntoBox("A");
    Form1->ComboBox2->SetFocus();
    EditBox()->deselect();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(EditBox()->hasFocus());
    QCOMPARE(EditBox()->selectedText(), QString("A"));
    TMainWindowFixture::Type(EditBox(), "B");
    QCOMPARE(Form1->Edit1->Text(), AnsiString("B"));
    QCOMPARE(CodeOf(Form1->StringGrid1), 66);
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(66)"));

    Form1->StringGrid1->SetFocus();
    QTest::mouseClick(EditBox(), Qt::LeftButton, {}, QPoint(2, EditBox()->height() / 2));
    QVERIFY(EditBox()->hasFocus());
    QCOMPARE(EditBox()->selectedText(), QString());
    QCOMPARE(EditBox()->cursorPosition(), 0);
    TMainWindowFixture::Type(EditBox(), "C");
    QCOMPARE(Form1->Edit1->Text(), AnsiString("B"));
    QCOMPARE(CodeOf(Form1->StringGrid1), 66);
    QCOMPARE(Form1->Panel3->Caption(), AnsiString("chr(66)"));
  }

  void scrollBarsShowOnlyWhileTheCellsDoNotFit() {
    TStringGrid* grid = Form1->StringGrid1;
    auto* area = WidgetNamed<QAbstractScrollArea>("StringGrid1");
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
    QTest::keyClick(WidgetNamed("StringGrid1"), Qt::Key_PageDown);
  }

  // The window resized by the desktop, as when the user drags its frame, or from code.
  void theWindowSizeDrivesTheRule_data() {
    QTest::addColumn<bool>("byDesktop");
    QTest::newRow("by the desktop") << true;
    QTest::newRow("from code") << false;
  }
  void theWindowSizeDrivesTheRule() {
    QFETCH(bool, byDesktop);
    const auto resize = [byDesktop](int width, int height) {
      if (byDesktop) {
        WidgetNamed("Form1")->resize(width, height);
      } else {
        Form1->SetBounds(Form1->Left(), Form1->Top(), width, height);
      }
    };
    resize(800, 600);
    QTRY_COMPARE(Form1->ClientWidth(), 800);
    const TStringGrid* grid = Form1->StringGrid1;
    // The grid's client area: 800 - 4 by 600 - 22 - 4.
    QCOMPARE(grid->DefaultColWidth(), (796 - 16) / 16);
    QCOMPARE(grid->DefaultRowHeight(), (574 - 16) / 16);
    resize(1, 1);
    QTRY_COMPARE(Form1->ClientWidth(), 1);
    Form1->StringGrid1->Repaint();
    resize(516, 266);
    QTRY_COMPARE(Form1->ClientWidth(), 516);
    QCOMPARE(grid->DefaultColWidth(), 31);
    QCOMPARE(grid->DefaultRowHeight(), 14);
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

  // Each command's hint names it and its key; no other control has a hint.
  void eachCommandsHintNamesItsKey() {
    const std::map<TControl*, QString> hints{{Form1->BoldButton, "Bold (Ctrl+B)"},
                                             {Form1->ItalicButton, "Italic (Ctrl+I)"},
                                             {Form1->UnderlineButton, "Underline (Ctrl+U)"},
                                             {Form1->Panel1, "Text colour (Ctrl+T)"},
                                             {Form1->Panel2, "Background colour (Ctrl+Shift+T)"},
                                             {Form1->CopyCharButton, "Copy Char (Ctrl+C)"},
                                             {Form1->CopyFontButton, "Copy Font (Ctrl+Shift+C)"},
                                             {Form1->ToolButton4, "About (F1)"}};
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TControl*>(Form1->Components(i));
      if (control == nullptr) continue;
      const QString name = QString::fromStdString(control->Name());
      const auto hint = hints.find(control);
      QCOMPARE(WidgetNamed(name)->toolTip(), hint != hints.end() ? hint->second : QString());
    }
  }
};

QTEST_MAIN(TMainFormTest)
#include "tst_mainform.moc"
