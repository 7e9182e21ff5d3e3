#pragma once
// A grid of text cells with one current cell, painted cell by cell and moved by mouse,
// keys and code, each move asked of OnSelectCell first.

#include <functional>
#include <vector>

#include "toolkit/Controls.h"

enum TGridOption : unsigned {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goDrawFocusSelected = 1u << 5,
  goRowSizing = 1u << 6,
  goColSizing = 1u << 7,
  goRowMoving = 1u << 8,
  goColMoving = 1u << 9,
  goEditing = 1u << 10,
  goTabs = 1u << 11,
  goRowSelect = 1u << 12,
  goAlwaysShowEditor = 1u << 13,
  goThumbTracking = 1u << 14,
};
using TGridOptions = unsigned;
inline constexpr TEnumName<TGridOption> GridOptionNames[] = {
    {"goFixedVertLine", goFixedVertLine},
    {"goFixedHorzLine", goFixedHorzLine},
    {"goVertLine", goVertLine},
    {"goHorzLine", goHorzLine},
    {"goRangeSelect", goRangeSelect},
    {"goDrawFocusSelected", goDrawFocusSelected},
    {"goRowSizing", goRowSizing},
    {"goColSizing", goColSizing},
    {"goRowMoving", goRowMoving},
    {"goColMoving", goColMoving},
    {"goEditing", goEditing},
    {"goTabs", goTabs},
    {"goRowSelect", goRowSelect},
    {"goAlwaysShowEditor", goAlwaysShowEditor},
    {"goThumbTracking", goThumbTracking}};

enum TGridDrawStateFlag : unsigned { gdSelected = 1u << 0, gdFocused = 1u << 1, gdFixed = 1u << 2 };
using TGridDrawState = unsigned;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
inline constexpr TEnumName<TScrollStyle> ScrollStyleNames[] = {{"ssNone", ssNone},
                                                               {"ssHorizontal", ssHorizontal},
                                                               {"ssVertical", ssVertical},
                                                               {"ssBoth", ssBoth}};

using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
// Name arrives holding the grid's own name for the cell; the handler may change it.
using TGetCellAccessibleNameEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, AnsiString& Name)>;
// Hint arrives empty; the handler gives the cell's hint, lines parted by '\n'.
using TGetCellHintEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, AnsiString& Hint)>;

class TStringGrid : public TWinControl {
 public:
  static const char* StaticClassName() { return "TStringGrid"; }
  // The keys that move the current cell, as each backend names them to the grid.
  enum class TMoveKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };
  explicit TStringGrid(TComponent* AOwner);
  ~TStringGrid() override;

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedCols() const { return FFixedCols; }
  int FixedRows() const { return FFixedRows; }
  void SetFixedCols(int count);
  void SetFixedRows(int count);

  const AnsiString& Cells(int col, int row) const;
  void SetCells(int col, int row, const AnsiString& text);

  // The current cell. Setting the value it has does nothing; otherwise the grid asks
  // OnSelectCell about (new column, present row), or (present column, new row), and moves
  // there if the handler leaves CanSelect true.
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  void SetCol(int col);
  void SetRow(int row);

  // Every column is this wide and every row this high, each followed by its line; any value,
  // 0 and negative ones included, is taken.
  int DefaultColWidth() const { return FDefaultColWidth; }
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int width);

  TGridOptions Options() const { return FOptions; }
  void SetOptions(TGridOptions options);
  bool DefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool defaultDrawing) { FDefaultDrawing = defaultDrawing; }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle scrollBars);

  // The first scrollable column shown; the first scrollable row and column to show; and how
  // many rows and columns are fully visible in the client area.
  int LeftCol() const { return FLeftCol; }
  void SetTopRow(int row);
  void SetLeftCol(int col);
  int VisibleRowCount() const;
  int VisibleColCount() const;

  // The inner area, inside the border and any scroll bar shown at this moment.
  int ClientWidth() const override;
  int ClientHeight() const override;

  // The rectangle of a cell in client coordinates, without its lines.
  TRect CellRect(int col, int row) const;
  // The cell at a client point, or false where there is none.
  bool MouseToCell(int x, int y, int& col, int& row) const;

  TCanvas* Canvas() { return &FCanvas; }

  void SetOnDrawCell(TDrawCellEvent handler) { FOnDrawCell = std::move(handler); }
  void SetOnSelectCell(TSelectCellEvent handler) { FOnSelectCell = std::move(handler); }
  // Asked each time assistive technologies read a cell's name. Without a handler a cell is
  // named by its text as it reads: a one-character text by its character, by the name of a
  // blank ("space", "no-break space", "soft hyphen"), or not at all for a character with
  // nothing to read (a control character, an unassigned byte); any other text as it stands.
  void SetOnGetCellAccessibleName(TGetCellAccessibleNameEvent handler) {
    FOnGetCellAccessibleName = std::move(handler);
  }
  // Asked when the pointer rests on a cell, and each time assistive technologies read a
  // cell's description. A cell with a hint shows it as its tooltip, under the cell's text
  // drawn large in the grid's font where it has something to draw; the hint is also the
  // cell's description. Without a handler, or with an empty hint, a cell has neither.
  void SetOnGetCellHint(TGetCellHintEvent handler) { FOnGetCellHint = std::move(handler); }
  // Raised for each key pressed while the grid has the focus (see TKeyEvent), before the grid
  // moves its current cell for it.
  void SetOnKeyDown(TKeyEvent handler) { FOnKeyDown = std::move(handler); }

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  void SetBounds(int left, int top, int width, int height) override;

  // What the grid's window reports and asks, in client coordinates (called by the backend).
  void Paint(TCanvasPainter& painter, const TRect& dirty);
  // A press selects the cell under it, and the left button drags the selection along.
  void MouseDown(int x, int y, bool left);
  void MouseMove(int x, int y);
  void MouseUp() { FDragging = false; }
  // The key as OnKeyDown has left it: 0 once the handler took it.
  unsigned short RaiseKeyDown(unsigned short key, TShiftState shift);
  // Moves the current cell for a key; false when the key moves nothing.
  bool KeyDown(TMoveKey key, bool control);
  // The grid gained or lost the focus: the current cell shows it.
  void FocusChanged() { InvalidateCell(FCol, FRow); }
  // The cell's hint, from OnGetCellHint.
  AnsiString CellHint(int col, int row);
  // The name assistive technologies read for a cell: its text as it reads (see
  // SetOnGetCellAccessibleName), as OnGetCellAccessibleName changes it. A handler's error goes
  // to the application and leaves the name as the text reads.
  AnsiString CellAccessibleName(int col, int row);

 protected:
  // The default column width and row height with the bounds.
  void ChangeScale(int to, int from) override;
  void FontChanged() override;
  void ColorChanged() override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TStringGrid>& PublishedProperties();

  // Moves the current cell to (col, row) if OnSelectCell allows it.
  void FocusCell(int col, int row);
  void ScrollIntoView();
  void UpdateScrollBars();
  void InvalidateCell(int col, int row);
  bool IsActiveControl() const;
  int ColPitch() const;
  int RowPitch() const;
  int ColX(int col) const;
  int RowY(int row) const;

  TCanvas FCanvas;
  int FColCount = 5;
  int FRowCount = 5;
  int FFixedCols = 1;
  int FFixedRows = 1;
  std::vector<AnsiString> FCells;
  int FCol = 1;
  int FRow = 1;
  int FTopRow = 1;
  int FLeftCol = 1;
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  int FGridLineWidth = 1;
  TGridOptions FOptions =
      goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  bool FDefaultDrawing = true;
  TScrollStyle FScrollBars = ssBoth;
  bool FDragging = false;
  TDrawCellEvent FOnDrawCell;
  TSelectCellEvent FOnSelectCell;
  TGetCellAccessibleNameEvent FOnGetCellAccessibleName;
  TGetCellHintEvent FOnGetCellHint;
  TKeyEvent FOnKeyDown;
};
