#pragma once
// The grid's window as assistive technologies see it through Active Accessibility: a table
// whose children are its cells, as child ids 1 and up, row by row from the top left cell.
// A cell is named as the grid names it (TStringGrid::CellAccessibleName) and described by its
// hint; the current cell is the one selected cell, and has the focus while the grid has it.
// What the table says of itself beyond that (its parent, its place, its state) is the
// system's standard description of the window.

#include "toolkit/win32/Accessibility.h"

class TStringGrid;
class TGridTable;

// The accessible side of one grid's window, kept by the window: it hands the table to those
// who ask (WM_GETOBJECT) and tells them when the current cell moves. The table lives as long
// as anyone holds it; once the window goes, it answers every question with
// CO_E_OBJNOTCONNECTED.
class TGridAccessibility {
 public:
  explicit TGridAccessibility(TStringGrid& grid) : FGrid(grid) {}
  ~TGridAccessibility();
  TGridAccessibility(const TGridAccessibility&) = delete;
  TGridAccessibility& operator=(const TGridAccessibility&) = delete;

  // The answer to WM_GETOBJECT: the table for OBJID_CLIENT, made when first asked for; 0 for
  // the other objects, which the system describes.
  LRESULT GetObject(WPARAM wParam, LPARAM lParam);
  // The current cell moved: it is the selection, and the focus if the grid has it.
  void CurrentCellChanged();
  // The grid gained the focus: the current cell has it.
  void FocusGained();

  // The child id of a cell, and the cell of a child id; false for an id that names none.
  static LONG ChildIdOf(const TStringGrid& grid, int col, int row);
  static bool CellOf(const TStringGrid& grid, LONG childId, int& col, int& row);

 private:
  TStringGrid& FGrid;
  TGridTable* FTable = nullptr;  // one reference, the window's
};
