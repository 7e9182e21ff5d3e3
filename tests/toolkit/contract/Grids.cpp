// The string grid's current cell: every move is asked of OnSelectCell first.

#include <doctest/doctest.h>

#include <utility>
#include <vector>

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
