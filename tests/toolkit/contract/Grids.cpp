// The string grid: its current cell, every move asked of OnSelectCell first and the moving
// keys keeping it among the scrollable cells; and where its cells lie.

#include <doctest/doctest.h>

#include <utility>
#include <vector>

#include "toolkit/Forms.h"
#include "toolkit/Grids.h"

TEST_CASE("the grid asks OnSelectCell before every move, and a refusal keeps the cell") {
  TStringGrid grid(nullptr);
  grid.SetFixedCols(0);
  grid.SetFixedRows(0);
  grid.SetColCount(16);
  grid.SetRowCount(16);
  grid.SetCol(0);
  grid.SetRow(0);
  std::vector<std::pair<int, int>> asked;
  grid.SetOnSelectCell([&](TObject* sender, int col, int row, bool& canSelect) {
    CHECK(sender == &grid);
    asked.emplace_back(col, row);
    canSelect = col != 3;
  });
  grid.SetCol(1);  // asked about the new column in the present row
  grid.SetRow(4);  // then about the new row in the present column
  CHECK(asked == std::vector<std::pair<int, int>>{{1, 0}, {1, 4}});
  CHECK(grid.Col() == 1);
  CHECK(grid.Row() == 4);
  grid.SetCol(3);  // refused
  CHECK(grid.Col() == 1);
  asked.clear();
  grid.SetCol(1);  // the cell it has: nothing is asked
  CHECK(asked.empty());
}

TEST_CASE("cells lie by the default sizes and their lines, and a point finds its cell") {
  TForm form(nullptr);
  TStringGrid grid(&form);
  grid.SetParent(&form);
  grid.SetColCount(4);
  grid.SetRowCount(3);
  grid.SetDefaultColWidth(30);
  grid.SetDefaultRowHeight(20);
  grid.SetGridLineWidth(1);
  grid.SetBounds(0, 0, 400, 300);  // room for every cell: no scroll bar
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 3; ++row) {
      CAPTURE(col);
      CAPTURE(row);
      const TRect cell = grid.CellRect(col, row);
      CHECK(cell.Left == col * 31);
      CHECK(cell.Top == row * 21);
      CHECK(cell.Width() == 30);
      CHECK(cell.Height() == 20);
      int foundCol = -1;
      int foundRow = -1;
      REQUIRE(grid.MouseToCell(cell.Left + 15, cell.Top + 10, foundCol, foundRow));
      CHECK(foundCol == col);
      CHECK(foundRow == row);
    }
  }
  int col = 0;
  int row = 0;
  CHECK_FALSE(grid.MouseToCell(4 * 31 + 5, 5, col, row));  // past the last column
  CHECK(grid.VisibleColCount() == 3);                      // the fixed column aside
  CHECK(grid.VisibleRowCount() == 2);
}

TEST_CASE("the moving keys keep the current cell among the scrollable cells") {
  TForm form(nullptr);
  TStringGrid grid(&form);
  grid.SetParent(&form);
  grid.SetColCount(17);
  grid.SetRowCount(17);  // one fixed column and row, as the character grid has
  grid.SetDefaultRowHeight(20);
  // Four scrollable rows fully shown, and room for every column beside a vertical bar.
  grid.SetBounds(0, 0, 17 * 65 + 40, 5 * 21 + 6);
  REQUIRE(grid.VisibleRowCount() == 4);
  using enum TStringGrid::TMoveKey;
  const struct {
    TStringGrid::TMoveKey key;
    bool control;
    int col;
    int row;
  } steps[] = {
      {Left, false, 1, 1},      // at the first scrollable column already
      {Up, false, 1, 1},        // and row
      {Right, false, 2, 1},     //
      {Down, false, 2, 2},      //
      {End, false, 16, 2},      // the last column
      {Right, false, 16, 2},    // and no further
      {Home, false, 1, 2},      // the first scrollable column
      {PageDown, false, 1, 5},  // a page is the visible rows less one
      {PageUp, false, 1, 2},    //
      {PageUp, false, 1, 1},    // not into the fixed row
      {End, true, 16, 16},      // Ctrl+End: the last cell
      {Down, false, 16, 16},    //
      {Home, true, 1, 1},       // Ctrl+Home: the first
  };
  for (const auto& [key, control, col, row] : steps) {
    CAPTURE(static_cast<int>(key));
    CAPTURE(control);
    grid.KeyDown(key, control);
    CHECK(grid.Col() == col);
    CHECK(grid.Row() == row);
  }
}
