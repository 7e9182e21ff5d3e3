// The members of Grids's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Grids.h"

#include "toolkit/PropertyTable.h"

// Keeps the grid's text, current cell and scroll position, and turns them into geometry, painting
// and moves. Values from a form description reach the same setters that code calls. Setters that
// change the layout recompute the scroll bars, whose ranges rest on the counts, sizes and first
// cells shown. Mouse, keys, SetCol and SetRow all end in FocusCell, which asks OnSelectCell,
// stores the cell and then scrolls it into view. Hit testing and painting share one pitch, the
// size of a cell plus its line.
const TPropertyTable<TStringGrid>& TStringGrid::PublishedProperties() {
  // Built on the first call and shared by all grids, so the entries take the grid as an argument
  // and hold nothing of any one grid.
  static const TPropertyTable<TStringGrid> table{
      {{"ColCount", Setter(&TStringGrid::SetColCount)},
       {"RowCount", Setter(&TStringGrid::SetRowCount)},
       {"FixedCols", Setter(&TStringGrid::SetFixedCols)},
       {"FixedRows", Setter(&TStringGrid::SetFixedRows)},
       {"DefaultColWidth", Setter(&TStringGrid::SetDefaultColWidth)},
       {"DefaultRowHeight", Setter(&TStringGrid::SetDefaultRowHeight)},
       {"GridLineWidth", Setter(&TStringGrid::SetGridLineWidth)},
       {"DefaultDrawing", Setter(&TStringGrid::SetDefaultDrawing)},
       {"Options",
        [](TStringGrid& grid, const TPropertyValue& value, TFormReader&) {
          grid.SetOptions(value.AsFlags<TGridOptions>(GridOptionNames));
        }},
       {"ScrollBars", Setter(&TStringGrid::SetScrollBars, ScrollStyleNames)},
       {"OnDrawCell", Event(&TStringGrid::SetOnDrawCell)},
       {"OnSelectCell", Event(&TStringGrid::SetOnSelectCell)},
       {"OnGetCellAccessibleName", Event(&TStringGrid::SetOnGetCellAccessibleName)},
       {"OnGetCellHint", Event(&TStringGrid::SetOnGetCellHint)},
       {"OnKeyDown", Event(&TStringGrid::SetOnKeyDown)}}};
  return table;
}

bool TStringGrid::SetPublished(const AnsiString& name, const TPropertyValue& value,
                               TFormReader& reader) {
  // The base class is asked only about names that the grid's own table does not take.
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}
