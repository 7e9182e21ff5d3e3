/*
 * Draws all 256 cells on each paint event, in the font last given to SetGridFont, which requests
 * the repaint itself.
 */
#include "BareGrid.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int Cells = 16;

}  // namespace

BareGrid::BareGrid() { resize(516, 266); }

void BareGrid::SetGridFont(const QString& family, int pixelSize) {
  FFont.setFamily(family);
  FFont.setPixelSize(pixelSize);
  update();
}

// The gaps between the cells, one pixel wide, are the lines.
void BareGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().button());
  painter.setFont(FFont);
  painter.setPen(palette().text().color());
  // One pixel per cell is set aside for the lines. At 516 x 266 a cell is 31 x 15, and the
  // rounding leaves 4 pixels at the right and 10 at the bottom in the button colour.
  const int width = (this->width() - Cells) / Cells;
  const int height = (this->height() - Cells) / Cells;
  for (int code = 0; code < Cells * Cells; ++code) {
    const QRect cell((code % Cells) * (width + 1), (code / Cells) * (height + 1), width, height);
    painter.fillRect(cell, palette().base());
    painter.drawText(cell, Qt::AlignCenter, QString(QChar(code)));
  }
}
