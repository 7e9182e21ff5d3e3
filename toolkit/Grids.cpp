// The members of Grids's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Grids.h"

#include <utility>

#include "platform/CodePage.h"
#include "toolkit/Backend.h"
#include "toolkit/Forms.h"

#include "toolkit/PropertyTable.h"

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
  FCells.resize(static_cast<size_t>(FColCount * FRowCount));
  MakeWindow();
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid() = default;

const TPropertyTable<TStringGrid>& TStringGrid::PublishedProperties() {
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
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

void TStringGrid::SetColCount(int count) {
  count = std::max(1, count);
  if (count == FColCount) return;
  std::vector<AnsiString> cells(static_cast<size_t>(count * FRowCount));
  for (int row = 0; row < FRowCount; ++row) {
    for (int col = 0; col < std::min(count, FColCount); ++col) {
      cells[static_cast<size_t>(row * count + col)] =
          std::move(FCells[static_cast<size_t>(row * FColCount + col)]);
    }
  }
  FCells = std::move(cells);
  FColCount = count;
  FFixedCols = std::min(FFixedCols, count - 1);
  FCol = std::clamp(FCol, FFixedCols, count - 1);
  FLeftCol = std::clamp(FLeftCol, FFixedCols, count - 1);
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(1, count);
  if (count == FRowCount) return;
  FCells.resize(static_cast<size_t>(FColCount * count));
  FRowCount = count;
  FFixedRows = std::min(FFixedRows, count - 1);
  FRow = std::clamp(FRow, FFixedRows, count - 1);
  FTopRow = std::clamp(FTopRow, FFixedRows, count - 1);
  UpdateScrollBars();
  Invalidate();
}

// A change of the fixed cells starts the current cell and the view afresh at the first
// cell that is not fixed.
void TStringGrid::SetFixedCols(int count) {
  count = std::clamp(count, 0, FColCount - 1);
  FFixedCols = count;
  FCol = FLeftCol = count;
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetFixedRows(int count) {
  count = std::clamp(count, 0, FRowCount - 1);
  FFixedRows = count;
  FRow = FTopRow = count;
  UpdateScrollBars();
  Invalidate();
}

const AnsiString& TStringGrid::Cells(int col, int row) const {
  static const AnsiString none;
  if (col < 0 || row < 0 || col >= FColCount || row >= FRowCount) return none;
  return FCells[static_cast<size_t>(row * FColCount + col)];
}

void TStringGrid::SetCells(int col, int row, const AnsiString& text) {
  if (col < 0 || row < 0 || col >= FColCount || row >= FRowCount) return;
  FCells[static_cast<size_t>(row * FColCount + col)] = text;
  InvalidateCell(col, row);
}

void TStringGrid::SetCol(int col) {
  if (col == FCol || col < FFixedCols || col >= FColCount) return;
  FocusCell(col, FRow);
}

void TStringGrid::SetRow(int row) {
  if (row == FRow || row < FFixedRows || row >= FRowCount) return;
  FocusCell(FCol, row);
}

int TStringGrid::ColPitch() const {
  const bool lines = (FOptions & (goFixedVertLine | goVertLine)) != 0;
  return FDefaultColWidth + (lines ? FGridLineWidth : 0);
}

int TStringGrid::RowPitch() const {
  const bool lines = (FOptions & (goFixedHorzLine | goHorzLine)) != 0;
  return FDefaultRowHeight + (lines ? FGridLineWidth : 0);
}

// A column or row with no room at all is hidden: it has no place on screen and the
// counts below never divide by its size.
int TStringGrid::ColX(int col) const {
  const int pitch = std::max(0, ColPitch());
  if (col < FFixedCols) return col * pitch;
  return (FFixedCols + col - FLeftCol) * pitch;
}

int TStringGrid::RowY(int row) const {
  const int pitch = std::max(0, RowPitch());
  if (row < FFixedRows) return row * pitch;
  return (FFixedRows + row - FTopRow) * pitch;
}

TRect TStringGrid::CellRect(int col, int row) const {
  const int x = ColX(col);
  const int y = RowY(row);
  return {x, y, x + FDefaultColWidth, y + FDefaultRowHeight};
}

int TStringGrid::VisibleRowCount() const {
  const int pitch = RowPitch();
  if (pitch <= 0 || FDefaultRowHeight <= 0) return FRowCount - FFixedRows;
  const int room = ClientHeight() - FFixedRows * pitch;
  return std::clamp((room + FGridLineWidth) / pitch, 0, FRowCount - FFixedRows);
}

int TStringGrid::VisibleColCount() const {
  const int pitch = ColPitch();
  if (pitch <= 0 || FDefaultColWidth <= 0) return FColCount - FFixedCols;
  const int room = ClientWidth() - FFixedCols * pitch;
  return std::clamp((room + FGridLineWidth) / pitch, 0, FColCount - FFixedCols);
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  const int colPitch = ColPitch();
  const int rowPitch = RowPitch();
  if (colPitch <= 0 || rowPitch <= 0 || x < 0 || y < 0) return false;
  int c = x / colPitch;
  int r = y / rowPitch;
  if (c >= FFixedCols) c = c - FFixedCols + FLeftCol;
  if (r >= FFixedRows) r = r - FFixedRows + FTopRow;
  if (c >= FColCount || r >= FRowCount) return false;
  col = c;
  row = r;
  return true;
}

void TStringGrid::SetTopRow(int row) {
  row =
      std::clamp(row, FFixedRows, std::max(FFixedRows, FRowCount - std::max(1, VisibleRowCount())));
  if (row == FTopRow) return;
  FTopRow = row;
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetLeftCol(int col) {
  col =
      std::clamp(col, FFixedCols, std::max(FFixedCols, FColCount - std::max(1, VisibleColCount())));
  if (col == FLeftCol) return;
  FLeftCol = col;
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::ScrollIntoView() {
  const int rows = std::max(1, VisibleRowCount());
  const int cols = std::max(1, VisibleColCount());
  if (FRow >= FFixedRows) {
    if (FRow < FTopRow)
      SetTopRow(FRow);
    else if (FRow >= FTopRow + rows)
      SetTopRow(FRow - rows + 1);
  }
  if (FCol >= FFixedCols) {
    if (FCol < FLeftCol)
      SetLeftCol(FCol);
    else if (FCol >= FLeftCol + cols)
      SetLeftCol(FCol - cols + 1);
  }
}

void TStringGrid::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width() || height != Height();
  TWinControl::SetBounds(left, top, width, height);
  if (resized) UpdateScrollBars();
}

void TStringGrid::ChangeScale(int to, int from) {
  TWinControl::ChangeScale(to, from);
  SetDefaultColWidth(ScaledLength(FDefaultColWidth, to, from));
  SetDefaultRowHeight(ScaledLength(FDefaultRowHeight, to, from));
}

void TStringGrid::SetDefaultColWidth(int width) {
  if (width == FDefaultColWidth) return;
  FDefaultColWidth = width;
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  if (height == FDefaultRowHeight) return;
  FDefaultRowHeight = height;
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetGridLineWidth(int width) {
  SetIfChanged(FGridLineWidth, std::max(0, width), [this] {
    UpdateScrollBars();
    Invalidate();
  });
}

void TStringGrid::SetOptions(TGridOptions options) {
  SetIfChanged(FOptions, options, [this] {
    UpdateScrollBars();
    Invalidate();
  });
}

void TStringGrid::SetScrollBars(TScrollStyle scrollBars) {
  SetIfChanged(FScrollBars, scrollBars, [this] { UpdateScrollBars(); });
}

void TStringGrid::FontChanged() { Invalidate(); }

void TStringGrid::ColorChanged() { Invalidate(); }

// The whole client area: a glyph larger than its cell draws over its neighbours, so a
// cell's picture is not confined to its rectangle.
void TStringGrid::InvalidateCell(int, int) { Invalidate(); }

bool TStringGrid::IsActiveControl() const {
  for (TWinControl* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
    if (auto* form = dynamic_cast<TForm*>(parent)) return form->ActiveControl() == this;
  }
  return Focused();
}

void TStringGrid::MouseDown(int x, int y, bool left) {
  if (!left) return;
  int col = 0;
  int row = 0;
  if (!MouseToCell(x, y, col, row) || col < FFixedCols || row < FFixedRows) return;
  FDragging = true;
  FocusCell(col, row);  // the current cell too is asked about again
}

void TStringGrid::MouseMove(int x, int y) {
  if (!FDragging) return;
  int col = 0;
  int row = 0;
  if (!MouseToCell(x, y, col, row) || col < FFixedCols || row < FFixedRows) return;
  if (col != FCol || row != FRow) FocusCell(col, row);
}

unsigned short TStringGrid::RaiseKeyDown(unsigned short key, TShiftState shift) {
  if (FOnKeyDown) FOnKeyDown(this, key, shift);
  return key;
}

namespace {

// Characters that show as nothing, or nearly, but have a name people know.
const char* NameOfBlank(char32_t ch) {
  switch (ch) {
    case U' ':
      return "space";
    case U'\u00A0':
      return "no-break space";
    case U'\u00AD':
      return "soft hyphen";
    default:
      return nullptr;
  }
}

// Whether a character that a code page can hold shows nothing to read: a control character,
// or a format character (the invisible marks that steer the direction or the joining of text).
bool IsInvisible(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || (ch >= 0x200B && ch <= 0x200F) ||
         (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2060 && ch <= 0x2064) || ch == 0xFEFF;
}

// The text as it reads: a character with nothing to read (a control character, a byte that the
// code page leaves unassigned) reads as nothing. A text of other than one character reads as it
// stands.
AnsiString ReadableText(const AnsiString& text) {
  if (text.size() != 1) return text;
  const auto byte = static_cast<unsigned char>(text[0]);
  const CodePage& codePage = CodePage::System();
  if (!codePage.Assigned(byte)) return {};
  const char32_t ch = codePage.ToUnicode(byte);
  if (const char* blank = NameOfBlank(ch)) return blank;
  return IsInvisible(ch) ? AnsiString() : text;
}

}  // namespace

AnsiString TStringGrid::CellAccessibleName(int col, int row) {
  AnsiString name = ReadableText(Cells(col, row));
  if (FOnGetCellAccessibleName) {
    Application->HandleErrors([&] {
      AnsiString named = name;
      FOnGetCellAccessibleName(this, col, row, named);
      name = std::move(named);
    });
  }
  return name;
}

AnsiString TStringGrid::CellHint(int col, int row) {
  AnsiString hint;
  if (FOnGetCellHint) FOnGetCellHint(this, col, row, hint);
  return hint;
}

void TStringGrid::FocusCell(int col, int row) {
  bool canSelect = true;
  if (FOnSelectCell) FOnSelectCell(this, col, row, canSelect);
  if (!canSelect) return;
  const int oldCol = FCol;
  const int oldRow = FRow;
  FCol = col;
  FRow = row;
  InvalidateCell(oldCol, oldRow);
  InvalidateCell(FCol, FRow);
  ScrollIntoView();
  NotifyGridCurrentCellChanged(this);
}

void TStringGrid::Paint(TCanvasPainter& painter, const TRect& dirty) {
  FCanvas.BeginPaint(&painter);
  // The lines first: with no lines between ordinary cells they, and the area beyond the
  // last cell, take the background colour.
  FCanvas.Brush()->SetColor(Color());
  FCanvas.FillRect(dirty);
  // The focus is asked of the system once: a focused grid is its form's active control.
  const bool focused = Focused();
  const bool active = focused || IsActiveControl();
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  const bool hiddenCols = FDefaultColWidth < 0 || ColPitch() <= 0;
  const bool hiddenRows = FDefaultRowHeight < 0 || RowPitch() <= 0;
  if (!hiddenCols && !hiddenRows) {
    const auto paintRow = [&](int row) {
      const auto paintCell = [&](int col) {
        const TRect rect = CellRect(col, row);
        const bool fixed = col < FFixedCols || row < FFixedRows;
        const bool current = col == FCol && row == FRow;
        TGridDrawState state = 0;
        if (fixed) state |= gdFixed;
        if (current) state |= gdFocused;
        const bool selected = current && (!focused || (FOptions & goDrawFocusSelected));
        if (selected) state |= gdSelected;
        FCanvas.Font()->Assign(*Font());
        if (fixed) {
          FCanvas.Brush()->SetColor(clBtnFace);
        } else if (selected) {
          FCanvas.Brush()->SetColor(clHighlight);
          FCanvas.Font()->SetColor(clHighlightText);
        } else {
          FCanvas.Brush()->SetColor(Color());
        }
        // The cell's own drawing waits: a handler that fills the cell first covers it.
        FCanvas.DrawCellLater(rect, FDefaultDrawing ? &Cells(col, row) : nullptr, rect.Left + 2,
                              rect.Top + 2);
        if (FOnDrawCell) FOnDrawCell(this, col, row, rect, state);
        if (current && active) FCanvas.DrawFocusRect(rect);
      };
      for (int col = 0; col < FFixedCols; ++col) paintCell(col);
      for (int col = FLeftCol; col < FColCount && ColX(col) < clientWidth; ++col) paintCell(col);
    };
    for (int row = 0; row < FFixedRows; ++row) paintRow(row);
    for (int row = FTopRow; row < FRowCount && RowY(row) < clientHeight; ++row) paintRow(row);
  }
  FCanvas.EndPaint();
}

bool TStringGrid::KeyDown(TMoveKey key, bool control) {
  int col = FCol;
  int row = FRow;
  const int page = std::max(1, VisibleRowCount() - 1);
  switch (key) {
    case TMoveKey::Left:
      col = std::max(FFixedCols, col - 1);
      break;
    case TMoveKey::Right:
      col = std::min(FColCount - 1, col + 1);
      break;
    case TMoveKey::Up:
      row = std::max(FFixedRows, row - 1);
      break;
    case TMoveKey::Down:
      row = std::min(FRowCount - 1, row + 1);
      break;
    case TMoveKey::PageUp:
      row = std::max(FFixedRows, row - page);
      break;
    case TMoveKey::PageDown:
      row = std::min(FRowCount - 1, row + page);
      break;
    case TMoveKey::Home:
      col = FFixedCols;
      if (control) row = FFixedRows;
      break;
    case TMoveKey::End:
      col = FColCount - 1;
      if (control) row = FRowCount - 1;
      break;
  }
  if (col != FCol || row != FRow) FocusCell(col, row);
  return true;
}
