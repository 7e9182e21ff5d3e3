// The grid as assistive technologies see it, through Qt's accessibility.

#include "toolkit/qt/GridAccessible.h"
#include "toolkit/Forms.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <map>
#include <unordered_map>
#include <utility>

#include "toolkit/Grids.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/QtBridge.h"

namespace {

using TCellPos = std::pair<int, int>;  // column, row

// The grids whose widgets are described here, by widget; an entry goes with its widget. Never
// freed, so that a widget destroyed late at exit still finds it.
std::unordered_map<const QObject*, TStringGrid*>& Grids() {
  static auto& grids = *new std::unordered_map<const QObject*, TStringGrid*>;
  return grids;
}

}  // namespace

bool ShowsInk(const QString& text) {
  bool ink = false;
  for (const char32_t ch : text.toUcs4()) {
    if (!QChar::isPrint(ch)) return false;
    ink = ink || !QChar::isSpace(ch);
  }
  return ink;
}

// The grid's widget as a table of all its cells, with the current cell as its one selected
// cell. Cells are made when first asked for and live as long as the table.
class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TGridAccessible(QWidget* widget);
  ~TGridAccessible() override;

  // The grid, or null once it is going. A grid frees its widget from its base class's
  // destructor, after its own members are gone, and Qt may still ask about the widget while
  // QWidget's destructor runs; by then the widget is no longer a scroll area, which tells that
  // the grid must not be read.
  TStringGrid* Grid() const;
  QWidget* GridWidget() const { return widget(); }
  QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(widget())->viewport(); }
  // The cell's description; null outside the grid.
  QAccessibleInterface* Cell(int col, int row) const;
  // The cell's name: its text as it reads, as the grid's handler changes it.
  QString CellName(int col, int row) const;
  // The cell's description: its hint.
  QString CellDescription(int col, int row) const;
  // Sends what a screen reader needs to follow a move of the current cell.
  void CurrentCellChanged();

  bool isValid() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
  int selectedCellCount() const override { return Grid() != nullptr ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  // The selection is the current cell, which only the grid moves, asking its handler first.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Cells read the grid whenever asked, so a change of its size needs nothing here.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  void Send(QAccessible::Event type, TCellPos cell);

  mutable std::map<TCellPos, QAccessible::Id> FCells;
  TCellPos FAnnounced;  // the current cell that assistive technologies know of
};

// One cell of a grid: it reads the grid each time it is asked, so it never goes stale.
class TGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TGridCellAccessible(TGridAccessible* table, int col, int row)
      : FTable(table), FCol(col), FRow(row) {}

  bool isValid() const override;
  // A cell is no object of its own: naming the grid's widget here would make Qt take the
  // cell for the widget's description.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FTable->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return FTable; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return FCol; }
  int rowIndex() const override { return FRow; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return FTable; }

 private:
  TGridAccessible* FTable;
  int FCol;
  int FRow;
};

// ---- TGridAccessible ----

TGridAccessible::TGridAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {
  if (TStringGrid* grid = Grid()) FAnnounced = {grid->Col(), grid->Row()};
}

TGridAccessible::~TGridAccessible() {
  for (const auto& [cell, id] : FCells) QAccessible::deleteAccessibleInterface(id);
}

TStringGrid* TGridAccessible::Grid() const {
  QObject* widget = object();
  if (qobject_cast<QAbstractScrollArea*>(widget) == nullptr) return nullptr;
  const auto found = Grids().find(widget);
  return found == Grids().end() ? nullptr : found->second;
}

QAccessibleInterface* TGridAccessible::Cell(int col, int row) const {
  const TStringGrid* grid = Grid();
  if (grid == nullptr || col < 0 || row < 0 || col >= grid->ColCount() || row >= grid->RowCount())
    return nullptr;
  const TCellPos cell{col, row};
  if (const auto found = FCells.find(cell); found != FCells.end()) {
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second)) return known;
  }
  auto* made = new TGridCellAccessible(const_cast<TGridAccessible*>(this), col, row);
  FCells[cell] = QAccessible::registerAccessibleInterface(made);
  return made;
}

QString TGridAccessible::CellName(int col, int row) const {
  return ToQString(Grid()->CellAccessibleName(col, row));
}

QString TGridAccessible::CellDescription(int col, int row) const {
  TStringGrid* grid = Grid();
  AnsiString hint;
  Application->HandleErrors([&] { hint = grid->CellHint(col, row); });
  return ToQString(hint);
}

void TGridAccessible::CurrentCellChanged() {
  const TStringGrid* grid = Grid();
  if (grid == nullptr) return;
  const TCellPos current{grid->Col(), grid->Row()};
  if (current == FAnnounced) return;
  if (FAnnounced.first < grid->ColCount() && FAnnounced.second < grid->RowCount()) {
    Send(QAccessible::SelectionRemove, FAnnounced);
  }
  Send(QAccessible::SelectionAdd, current);
  if (widget()->hasFocus()) Send(QAccessible::Focus, current);
  FAnnounced = current;
}

void TGridAccessible::Send(QAccessible::Event type, TCellPos cell) {
  QAccessibleEvent event(widget(), type);
  event.setChild(cell.second * Grid()->ColCount() + cell.first);
  QAccessible::updateAccessibility(&event);
}

bool TGridAccessible::isValid() const { return QAccessibleWidget::isValid() && Grid() != nullptr; }

void* TGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TGridAccessible::childAt(int x, int y) const {
  const TStringGrid* grid = Grid();
  if (grid == nullptr) return nullptr;
  const QPoint at = Viewport()->mapFromGlobal(QPoint(x, y));
  int col = 0;
  int row = 0;
  if (!Viewport()->rect().contains(at) || !grid->MouseToCell(at.x(), at.y(), col, row))
    return nullptr;
  return Cell(col, row);
}

QAccessibleInterface* TGridAccessible::child(int index) const {
  const int columns = columnCount();
  if (columns <= 0 || index < 0) return nullptr;
  return Cell(index % columns, index / columns);
}

int TGridAccessible::childCount() const { return columnCount() * rowCount(); }

int TGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const TGridCellAccessible*>(child);
  if (cell == nullptr || cell->table() != this || !cell->isValid()) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// The grid's widget has no focusable children: the focus is on the current cell or nowhere.
QAccessibleInterface* TGridAccessible::focusChild() const {
  const TStringGrid* grid = Grid();
  if (grid == nullptr || !widget()->hasFocus()) return nullptr;
  return Cell(grid->Col(), grid->Row());
}

QList<QAccessibleInterface*> TGridAccessible::selectedCells() const {
  const TStringGrid* grid = Grid();
  if (grid == nullptr) return {};
  return {Cell(grid->Col(), grid->Row())};
}

int TGridAccessible::columnCount() const {
  const TStringGrid* grid = Grid();
  return grid != nullptr ? grid->ColCount() : 0;
}

int TGridAccessible::rowCount() const {
  const TStringGrid* grid = Grid();
  return grid != nullptr ? grid->RowCount() : 0;
}

// A column or row is selected when all its cells are, which with one selected cell happens only
// in a grid one cell wide or high.
bool TGridAccessible::isColumnSelected(int column) const {
  const TStringGrid* grid = Grid();
  return grid != nullptr && column == grid->Col() && grid->RowCount() == 1;
}

bool TGridAccessible::isRowSelected(int row) const {
  const TStringGrid* grid = Grid();
  return grid != nullptr && row == grid->Row() && grid->ColCount() == 1;
}

QList<int> TGridAccessible::selectedColumns() const {
  const TStringGrid* grid = Grid();
  if (grid != nullptr && isColumnSelected(grid->Col())) return {grid->Col()};
  return {};
}

QList<int> TGridAccessible::selectedRows() const {
  const TStringGrid* grid = Grid();
  if (grid != nullptr && isRowSelected(grid->Row())) return {grid->Row()};
  return {};
}

// ---- TGridCellAccessible ----

bool TGridCellAccessible::isValid() const {
  const TStringGrid* grid = FTable->Grid();
  return grid != nullptr && FCol < grid->ColCount() && FRow < grid->RowCount();
}

QString TGridCellAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Name) return FTable->CellName(FCol, FRow);
  if (t == QAccessible::Description) return FTable->CellDescription(FCol, FRow);
  return {};
}

// Where the cell is on the screen; a cell with no room (a column or row of no size) has none.
QRect TGridCellAccessible::rect() const {
  if (!isValid()) return {};
  const TRect cell = FTable->Grid()->CellRect(FCol, FRow);
  if (cell.Width() <= 0 || cell.Height() <= 0) return {};
  return {FTable->Viewport()->mapToGlobal(QPoint(cell.Left, cell.Top)),
          QSize(cell.Width(), cell.Height())};
}

QAccessible::State TGridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invisible = true;
    return state;
  }
  const TStringGrid* grid = FTable->Grid();
  const bool fixed = FCol < grid->FixedCols() || FRow < grid->FixedRows();
  state.selectable = !fixed;
  state.focusable = !fixed;
  state.selected = isSelected();
  state.focused = state.selected && FTable->GridWidget()->hasFocus();
  const QWidget* viewport = FTable->Viewport();
  const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
  state.invisible = !viewport->isVisible() || !shown.intersects(rect());
  return state;
}

void* TGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool TGridCellAccessible::isSelected() const {
  if (!isValid()) return false;
  const TStringGrid* grid = FTable->Grid();
  return FCol == grid->Col() && FRow == grid->Row();
}

// ---- the hooks ----

namespace {

QAccessibleInterface* DescribeGridWidget(const QString&, QObject* object) {
  if (qobject_cast<QAbstractScrollArea*>(object) == nullptr || !Grids().contains(object))
    return nullptr;
  return new TGridAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void InstallGridAccessibility(TStringGrid* grid) {
  InstallAccessibleFactory(DescribeGridWidget);
  QWidget* widget = WidgetOf(grid);
  if (widget == nullptr) return;
  Grids()[widget] = grid;
  QObject::connect(widget, &QObject::destroyed, [widget] { Grids().erase(widget); });
}

// Followed even when no assistive technology listens, so that the table always knows which cell
// it last announced; Qt drops the events themselves then, before describing any cell.
void NotifyGridCurrentCellChanged(TStringGrid* grid) {
  if (WidgetOf(grid) == nullptr) return;
  auto* table =
      dynamic_cast<TGridAccessible*>(QAccessible::queryAccessibleInterface(WidgetOf(grid)));
  if (table != nullptr) table->CurrentCellChanged();
}
