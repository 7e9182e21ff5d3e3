/*
 * Computes where the grid's cells lie on the screen and samples single pixels of a grab to tell
 * what is drawn there. The checks read colours through Shows(), which answers false for a point
 * outside the grab. Rectangles and image must therefore share the same screen coordinates.
 */
#include "tests/e2e/GridOnScreen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// Two pixels in from the edges: the focus rectangle takes the outermost one.
constexpr int Inset = 2;

bool Shows(const QImage& screen, QPoint at, QColor colour) {
  return screen.rect().contains(at) && QColor(screen.pixel(at)).rgb() == colour.rgb();
}

}  // namespace

QRect TGridOnScreen::Cell(int col, int row) const {
  const QPoint inner = FClient.topLeft() + QPoint(Border, ToolBarHeight + Border);
  // The added 1 is the line after each cell. With a client 340 pixels wide a column is (340 - 4 -
  // 16) / 16 = 20 wide, so column 3 starts 2 + 3 * 21 = 65 pixels from the left edge.
  return QRect(inner.x() + col * (ColWidth() + 1), inner.y() + row * (RowHeight() + 1), ColWidth(),
               RowHeight());
}

QList<QPoint> TGridOnScreen::CellsIn(const QImage& screen, QColor colour) const {
  QList<QPoint> cells;
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16; ++col) {
      if (Shows(screen, Cell(col, row).topLeft() + QPoint(Inset, Inset), colour)) {
        cells.append(QPoint(col, row));
      }
    }
  }
  return cells;
}

QImage GrabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // An empty image contains no point, so Shows() is false throughout.
  if (screen == nullptr) return {};
  return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool FillsExactly(const QImage& screen, const QRect& area, QColor colour) {
  const QRect inside = area.adjusted(Inset, Inset, -Inset, -Inset);
  for (const QPoint corner :
       {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
    if (!Shows(screen, corner, colour)) return false;
  }
  // Two pixels out from a cell steps over the 1-pixel line and lands in its neighbour.
  const QPoint middle = area.center();
  for (const QPoint beyond :
       {QPoint(area.left() - Inset, middle.y()), QPoint(area.right() + Inset, middle.y()),
        QPoint(middle.x(), area.top() - Inset), QPoint(middle.x(), area.bottom() + Inset)}) {
    if (Shows(screen, beyond, colour)) return false;
  }
  return true;
}

bool HasFocusRectangle(const QImage& screen, const QRect& area, QColor fill) {
  const QColor inverted(255 - fill.red(), 255 - fill.green(), 255 - fill.blue());
  int dots = 0;
  for (int x = area.left(); x <= area.right(); ++x) {
    if (Shows(screen, QPoint(x, area.top()), inverted)) ++dots;
  }
  // One inverted pixel is enough, since a focus rectangle is dotted and leaves gaps.
  return dots > 0;
}
