// The main window as a screen reader finds it through Qt's accessibility: the window by its
// title, the grid as a table of cells named by character and code whose one selected cell
// follows the current cell, and the tool bar's controls by role and name.

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ModalAnswer.h"
#include "tests/support/WidgetNamed.h"

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "main/Unit1.h"
#include "platform/CodePage.h"
#include "toolkit/FormReader.h"
#include "toolkit/qt/QtBridge.h"

namespace {

QAccessibleInterface* Describe(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The first description below `root`, depth first, with this role and name, as a screen
// reader walking the tree finds it. Tables are not entered: their cells are asked for by place.
QAccessibleInterface* FindBelow(QAccessibleInterface* root, QAccessible::Role role,
                                const QString& name) {
  if (root == nullptr) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child == nullptr) continue;
    if (child->role() == role && child->text(QAccessible::Name) == name) return child;
    if (child->role() == QAccessible::Table) continue;
    if (QAccessibleInterface* found = FindBelow(child, role, name)) return found;
  }
  return nullptr;
}

// What Qt's accessibility was told about the grid: each event with the cell it concerns.
struct TSentEvent {
  QAccessible::Event type;
  int child;
};
const QObject* Watched = nullptr;
std::vector<TSentEvent> Sent;

void RecordEvent(QAccessibleEvent* event) {
  if (Watched != nullptr && event->object() == Watched)
    Sent.push_back({event->type(), event->child()});
}

enum TMove { TypeIntoBox, ClickCell, PressKey, SetColThenRow };

// A form whose description binds the naming event of its grid to a handler that shows what
// it was given.
class TNamingForm : public TForm {
 public:
  explicit TNamingForm(TComponent* owner) : TForm(owner) {
    Published().Field("Grid1", Grid1);
    Published().Method("NameCell", this, &TNamingForm::NameCell);
    TFormReader::Read("Naming.dfm",
                      "object Naming: TNamingForm\n"
                      "  object Grid1: TStringGrid\n"
                      "    OnGetCellAccessibleName = NameCell\n"
                      "  end\n"
                      "end\n",
                      this, Published());
  }
  void NameCell(TObject* Sender, int ACol, int ARow, AnsiString& Name) {
    Name = "[" + Name + "] at " + std::to_string(ACol) + "," + std::to_string(ARow);
    Senders.push_back(Sender);
  }
  TStringGrid* Grid1 = nullptr;
  std::vector<TObject*> Senders;
};

// The accessible name of a cell of the grid named `grid`.
QString NameOfCell(const QString& grid, int col, int row) {
  return Describe(WidgetNamed(grid))->tableInterface()->cellAt(row, col)->text(QAccessible::Name);
}

}  // namespace

class TAccessibilityTest : public QObject {
  Q_OBJECT

 private:
  QAccessibleInterface* Window() { return Describe(WidgetNamed("Form1")); }
  QAccessibleInterface* Table() { return Describe(WidgetNamed("StringGrid1")); }
  QWidget* GridViewport() {
    return WidgetNamed("StringGrid1")->findChild<QWidget*>("qt_scrollarea_viewport");
  }
  // The selected cells after replaying the selection events from the first selected cell.
  std::set<int> ReplayedSelection(int first) {
    std::set<int> selected{first};
    for (const TSentEvent& event : Sent) {
      if (event.type == QAccessible::SelectionAdd) selected.insert(event.child);
      if (event.type == QAccessible::SelectionRemove) selected.erase(event.child);
    }
    return selected;
  }

  void MakeMove(TMove move, int code) {
    TStringGrid* grid = Form1->StringGrid1;
    switch (move) {
      case TypeIntoBox: {
        auto* box = WidgetNamed<QLineEdit>("Edit1");
        box->setFocus();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(code)));
        QApplication::sendEvent(box, &press);
        break;
      }
      case ClickCell: {
        const TRect r = grid->CellRect(code % 16, code / 16);
        QTest::mouseClick(GridViewport(), Qt::LeftButton, {},
                          QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
        break;
      }
      case PressKey:
        QTest::keyClick(WidgetNamed("StringGrid1"), Qt::Key_End, Qt::ControlModifier);
        break;
      case SetColThenRow:
        grid->SetCol(code % 16);
        grid->SetRow(code / 16);
        break;
    }
  }
  int CurrentCode() { return Form1->StringGrid1->Row() * 16 + Form1->StringGrid1->Col(); }

  QAccessible::UpdateHandler FPreviousHandler = nullptr;

 private slots:
  void init() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    WidgetNamed("Form1")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetNamed("Form1")));
    Watched = WidgetNamed("StringGrid1");
    Sent.clear();
    FPreviousHandler = QAccessible::installUpdateHandler(RecordEvent);
  }

  void cleanup() {
    delete Form1;
    Form1 = nullptr;
    QAccessible::installUpdateHandler(FPreviousHandler);
    Watched = nullptr;
  }

  void windowIsNamedByItsTitle() {
    QAccessibleInterface* window = Window();
    QVERIFY(window != nullptr);
    QCOMPARE(window->text(QAccessible::Name), QString("Glyphane"));
    QVERIFY(Describe(qApp)->indexOfChild(window) >= 0);
  }

  void gridIsATableOfCells() {
    QAccessibleInterface* table = FindBelow(Window(), QAccessible::Table, "Characters");
    QVERIFY(table != nullptr);
    QCOMPARE(table, Table());
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 16);
    QCOMPARE(cells->columnCount(), 16);
    QCOMPARE(table->childCount(), 256);
    QCOMPARE(cells->cellAt(16, 0), nullptr);

    QAccessibleInterface* cell = cells->cellAt(4, 1);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QString("A, chr(65)"));
    QCOMPARE(cell->parent(), table);
    QCOMPARE(table->child(65), cell);
    QCOMPARE(table->indexOfChild(cell), 65);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place != nullptr);
    QCOMPARE(place->rowIndex(), 4);
    QCOMPARE(place->columnIndex(), 1);
    QCOMPARE(place->table(), table);
    QVERIFY(!place->isSelected());

    // Where the grid paints the cell, on the screen; a point inside it finds it again.
    const TRect painted = Form1->StringGrid1->CellRect(1, 4);
    const QRect expected(GridViewport()->mapToGlobal(QPoint(painted.Left, painted.Top)),
                         QSize(painted.Width(), painted.Height()));
    QCOMPARE(cell->rect(), expected);
    QCOMPARE(table->childAt(expected.center().x(), expected.center().y()), cell);
    QVERIFY(!cell->state().invisible);
  }

  // A grid with a header row and column, more rows than it shows, and columns taken away: the
  // table reads the grid as it is at each moment.
  void followsAGridThatScrollsAndShrinks() {
    auto* grid = new TStringGrid(Form1);
    grid->SetName("ScrollingGrid");
    grid->SetParent(Form1);
    grid->SetBounds(0, 30, 200, 100);
    grid->SetRowCount(30);
    QAccessibleInterface* table = Describe(WidgetNamed("ScrollingGrid"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(!cells->cellAt(0, 0)->state().selectable);
    QVERIFY(cells->cellAt(1, 1)->state().selected);
    QVERIFY(cells->cellAt(29, 1)->state().invisible);

    grid->SetRow(29);
    QVERIFY(cells->cellAt(29, 1)->state().selected);
    QVERIFY(!cells->cellAt(29, 1)->state().invisible);
    QVERIFY(cells->cellAt(1, 1)->state().invisible);
    QVERIFY(!cells->cellAt(0, 1)->state().invisible);

    QAccessibleInterface* lastColumn = cells->cellAt(29, 4);
    grid->SetColCount(3);
    QCOMPARE(cells->columnCount(), 3);
    QCOMPARE(table->childCount(), 90);
    QCOMPARE(cells->cellAt(29, 4), nullptr);
    QVERIFY(!lastColumn->isValid());
  }

  void cellsAreNamedByCharacterAndCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << 65 << "A, chr(65)";
    QTest::newRow("digit") << 48 << "0, chr(48)";
    QTest::newRow("code 0") << 0 << "chr(0)";
    QTest::newRow("tab") << 9 << "chr(9)";
    QTest::newRow("space") << 32 << "space, chr(32)";
    QTest::newRow("delete") << 127 << "chr(127)";
    QTest::newRow("euro sign") << 128 << QString::fromUtf8("€, chr(128)");
    QTest::newRow("unassigned") << 129 << "chr(129)";
    QTest::newRow("no-break space") << 160 << "no-break space, chr(160)";
    QTest::newRow("soft hyphen") << 173 << "soft hyphen, chr(173)";
    QTest::newRow("above 127") << 233 << QString::fromUtf8("é, chr(233)");
    QTest::newRow("last") << 255 << QString::fromUtf8("ÿ, chr(255)");
  }

  void cellsAreNamedByCharacterAndCode() {
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(CodePage::System().Number(), 1252);  // the test environment's locale
    QAccessibleInterface* cell = Table()->tableInterface()->cellAt(code / 16, code % 16);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), name);
  }

  void withoutAHandlerACellIsNamedByItsText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << QByteArray("A") << "A";
    QTest::newRow("above 127") << QByteArray("\xE9") << QString::fromUtf8("é");
    QTest::newRow("space") << QByteArray(" ") << "space";
    QTest::newRow("no-break space") << QByteArray("\xA0") << "no-break space";
    QTest::newRow("control character") << QByteArray("\x01") << "";
    QTest::newRow("code 0") << QByteArray(1, '\0') << "";
    QTest::newRow("unassigned") << QByteArray("\x81") << "";
    QTest::newRow("longer text") << QByteArray("\xE9t\xE9 ") << QString::fromUtf8("été ");
    QTest::newRow("empty") << QByteArray() << "";
  }

  void withoutAHandlerACellIsNamedByItsText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    auto* grid = new TStringGrid(Form1);
    grid->SetName("TextGrid");
    grid->SetParent(Form1);
    grid->SetCells(2, 3, text.toStdString());
    QCOMPARE(NameOfCell("TextGrid", 2, 3), name);
  }

  // The handler that a description binds gets the grid, the cell and the grid's own name;
  // one that fails leaves that name, and its error goes to the application.
  void aHandlerNamesTheCells() {
    TNamingForm form(nullptr);
    form.Grid1->SetCells(2, 3, "A");
    form.Grid1->SetCells(4, 1, "\x01");
    QCOMPARE(NameOfCell("Grid1", 2, 3), QString("[A] at 2,3"));
    QCOMPARE(NameOfCell("Grid1", 4, 1), QString("[] at 4,1"));
    QCOMPARE(form.Senders, (std::vector<TObject*>{form.Grid1, form.Grid1}));

    std::vector<AnsiString> reported;
    Application->SetOnException([&](const Exception& e) { reported.push_back(e.Message()); });
    form.Grid1->SetOnGetCellAccessibleName(
        [](TObject*, int, int, AnsiString&) { throw Exception("no name"); });
    QCOMPARE(NameOfCell("Grid1", 2, 3), QString("A"));
    Application->SetOnException(nullptr);
    QCOMPARE(reported, std::vector<AnsiString>{"no name"});
  }

  void selectionFollowsTheCurrentCell_data() {
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("gridFocused");
    QTest::newRow("typed into the box") << int(TypeIntoBox) << 65 << false;
    QTest::newRow("clicked") << int(ClickCell) << 233 << true;
    QTest::newRow("Ctrl+End") << int(PressKey) << 255 << true;
    QTest::newRow("Col, then Row") << int(SetColThenRow) << 50 << true;
  }

  void selectionFollowsTheCurrentCell() {
    QFETCH(int, move);
    QFETCH(int, code);
    QFETCH(bool, gridFocused);
    QAccessibleTableInterface* cells = Table()->tableInterface();
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface*>{cells->cellAt(0, 0)});
    MakeMove(TMove(move), code);
    QCOMPARE(CurrentCode(), code);
    QCOMPARE(Form1->StringGrid1->Focused(), gridFocused);

    QAccessibleInterface* current = cells->cellAt(code / 16, code % 16);
    QCOMPARE(cells->selectedCellCount(), 1);
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface*>{current});
    QVERIFY(current->state().selected);
    QCOMPARE(bool(current->state().focused), gridFocused);
    QVERIFY(!cells->cellAt(0, 0)->state().selected);
    QVERIFY(!cells->isRowSelected(code / 16));
    QVERIFY(!cells->isColumnSelected(code % 16));
    QCOMPARE(Table()->focusChild(), gridFocused ? current : nullptr);
    QCOMPARE(Describe(WidgetNamed("Panel3"))->text(QAccessible::Name),
             QString("chr(%1)").arg(code));
  }

  void screenReaderHearsTheMove_data() { selectionFollowsTheCurrentCell_data(); }

  // The selection moved from code 0 to the new cell, with every cell passed on the way
  // deselected again, and the focus went there when the grid had it.
  void screenReaderHearsTheMove() {
    QFETCH(int, move);
    QFETCH(int, code);
    QFETCH(bool, gridFocused);
    // Qt passes accessibility events on only while its bridge to assistive technologies is
    // on: on a display with an accessibility bus (run-in-accessibility-session.sh).
    if (QGuiApplication::platformName() == "offscreen")
      QSKIP("no bridge to assistive technologies offscreen");
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    Table()->childCount();  // a screen reader has looked at the grid
    MakeMove(TMove(move), code);
    QCOMPARE(CurrentCode(), code);
    QCOMPARE(ReplayedSelection(0), std::set<int>{code});
    const bool focusAnnounced = std::any_of(Sent.begin(), Sent.end(), [&](const TSentEvent& e) {
      return e.type == QAccessible::Focus && e.child == code;
    });
    QCOMPARE(focusAnnounced, gridFocused);
  }

  void toolBarControlsAreNamed_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("box") << int(QAccessible::EditableText) << "Character";
    QTest::newRow("code display") << int(QAccessible::StaticText) << "chr(0)";
    QTest::newRow("bold") << int(QAccessible::CheckBox) << "Bold";
    QTest::newRow("italic") << int(QAccessible::CheckBox) << "Italic";
    QTest::newRow("underline") << int(QAccessible::CheckBox) << "Underline";
    QTest::newRow("copy char") << int(QAccessible::Button) << "Copy Char";
    QTest::newRow("copy font") << int(QAccessible::Button) << "Copy Font";
    QTest::newRow("about") << int(QAccessible::Button) << "About";
  }

  void toolBarControlsAreNamed() {
    QFETCH(int, role);
    QFETCH(QString, name);
    QVERIFY(FindBelow(Window(), QAccessible::Role(role), name) != nullptr);
  }

  // An action does what a click does: Toggle on a style button applies the style, and the
  // button and the grid agree.
  void aStyleButtonsToggleAppliesTheStyle() {
    const QString action = QAccessibleActionInterface::toggleAction();
    QAccessibleInterface* bold = FindBelow(Window(), QAccessible::CheckBox, "Bold");
    QVERIFY(bold != nullptr && bold->actionInterface() != nullptr);
    QVERIFY(bold->actionInterface()->actionNames().contains(action));
    bold->actionInterface()->doAction(action);
    QTRY_VERIFY(Form1->BoldButton->Down());
    QVERIFY(Form1->StringGrid1->Font()->Style().Contains(fsBold));
    QVERIFY(bold->state().checked);
    bold->actionInterface()->doAction(action);
    QTRY_VERIFY(!Form1->BoldButton->Down());
    QVERIFY(!Form1->StringGrid1->Font()->Style().Contains(fsBold));
  }

  // Press on the about button is answered before the about box opens: the action returns at
  // once, and the box opens from the event loop.
  void pressOnAboutAnswersFirst() {
    QAccessibleInterface* about = FindBelow(Window(), QAccessible::Button, "About");
    QVERIFY(about != nullptr && about->actionInterface() != nullptr);
    QCOMPARE(about->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    bool opened = false;
    AnswerNextModal([&](QWidget*) { opened = true; });
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!opened);
    QTRY_VERIFY(opened);
  }

  // The about box is a modal dialog while it is open, and its web link a link with a Press.
  void theAboutBoxIsAModalDialogWithALink() {
    QAccessible::Role role = QAccessible::NoRole;
    bool modal = false;
    bool link = false;
    AnswerNextModal([&](QWidget* window) {
      QAccessibleInterface* box = Describe(window);
      role = box->role();
      modal = box->state().modal;
      QAccessibleInterface* found =
          FindBelow(box, QAccessible::Link, QString::fromStdString(AboutForm->URLLink1->Caption()));
      link = found != nullptr && found->actionInterface() != nullptr &&
             found->actionInterface()->actionNames().contains(
                 QAccessibleActionInterface::pressAction());
    });
    Form1->ToolButton4Click(nullptr);
    QCOMPARE(role, QAccessible::Dialog);
    QVERIFY(modal);
    QVERIFY(link);
    QCOMPARE(Window()->role(), QAccessible::Window);
    QVERIFY(!Window()->state().modal);
  }

  // Each colour swatch is a button whose Press opens its colour dialog, at its colour.
  void theSwatchesPressOpensTheirDialog_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
    QTest::newRow("text") << "Text colour"
                          << "#000000";
    QTest::newRow("background") << "Background colour"
                                << "#ffffff";
  }
  void theSwatchesPressOpensTheirDialog() {
    QFETCH(QString, name);
    QFETCH(QString, colour);
    QAccessibleInterface* swatch = FindBelow(Window(), QAccessible::Button, name);
    QVERIFY(swatch != nullptr && swatch->actionInterface() != nullptr);
    QCOMPARE(swatch->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QString opened;
    AnswerNextModal([&](QWidget* window) {
      if (auto* dialog = qobject_cast<QColorDialog*>(window))
        opened = dialog->currentColor().name();
    });
    swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(opened, colour);
  }

  // The tool bar is named, and what it shows to assistive technologies is named too: its
  // gaps are not shown.
  void theToolBarAndItsItemsAreNamed() {
    QAccessibleInterface* bar = FindBelow(Window(), QAccessible::ToolBar, "Font and character");
    QVERIFY(bar != nullptr);
    int gaps = 0;
    for (int i = 0; i < bar->childCount(); ++i) {
      QAccessibleInterface* item = bar->child(i);
      if (item->state().invisible) {
        ++gaps;
        continue;
      }
      QVERIFY2(!item->text(QAccessible::Name).isEmpty(),
               qPrintable(QString("item %1 has no name").arg(i)));
    }
    QVERIFY(gaps > 0);
  }

  // The font boxes keep their names whatever they show, their value being what they show.
  void theFontBoxesKeepTheirNames() {
    Form1->ComboBox1->SetItemIndex(1);
    Form1->ComboBox2->SetText("12");
    for (const auto& [box, name] : {std::pair<TComboBox*, QString>{Form1->ComboBox1, "Font family"},
                                    {Form1->ComboBox2, "Font size"}}) {
      QAccessibleInterface* described = Describe(WidgetNamed(QString::fromStdString(box->Name())));
      QCOMPARE(described->text(QAccessible::Name), name);
      QCOMPARE(described->text(QAccessible::Value), ToQString(box->Text()));
      QVERIFY(!box->Text().empty());
    }
  }

  // Each combo box offers its list, with one entry for each of its items.
  void comboBoxesOfferTheirLists() {
    for (TComboBox* combo : {Form1->ComboBox1, Form1->ComboBox2}) {
      QAccessibleInterface* box = Describe(WidgetNamed(QString::fromStdString(combo->Name())));
      QCOMPARE(box->role(), QAccessible::ComboBox);
      QAccessibleInterface* list = FindBelow(box, QAccessible::List, QString());
      QVERIFY(list != nullptr);
      QCOMPARE(list->childCount(), combo->Items()->Count());
    }
  }
};

QTEST_MAIN(TAccessibilityTest)
#include "tst_accessibility.moc"
