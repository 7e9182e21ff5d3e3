#pragma once
// Where the main window draws its cells, and what a grab of the screen shows of them. The
// grid fills the client area below the one-row tool bar, inside a 2-pixel border; from the
// corner of its inner area each column is (inner width - 16) div 16 wide and each row
// (inner height - 16) div 16 high, each followed by a 1-pixel line.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

class TGridOnScreen {
 public:
  static constexpr int ToolBarHeight = 22;
  static constexpr int Border = 2;

  // The grid of a window whose client area lies there on the screen.
  explicit TGridOnScreen(QRect client) : FClient(client) {}

  int ColWidth() const { return (FClient.width() - 2 * Border - 16) / 16; }
  int RowHeight() const { return (FClient.height() - ToolBarHeight - 2 * Border - 16) / 16; }
  // The cell's rectangle on the screen, without its lines.
  QRect Cell(int col, int row) const;
  QPoint CellCentre(int col, int row) const { return Cell(col, row).center(); }

  // The cells filled with the colour, as (column, row), by one sample just inside each
  // cell's top left corner, where neither its glyph nor its focus rectangle lies.
  QList<QPoint> CellsIn(const QImage& screen, QColor colour) const;

 private:
  QRect FClient;
};

// The whole screen as it shows now.
QImage GrabScreen();

// Whether the colour fills exactly the rectangle: it shows just inside each corner and not
// just outside the middle of each edge.
bool FillsExactly(const QImage& screen, const QRect& area, QColor colour);

// Whether the top edge of the rectangle carries a focus rectangle, drawn by inverting the
// colour that fills it.
bool HasFocusRectangle(const QImage& screen, const QRect& area, QColor fill);
