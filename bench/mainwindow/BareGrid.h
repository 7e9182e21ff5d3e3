#pragma once
// The yardstick: a bare Qt window that paints a plain 16 x 16 grid of the characters 0 to
// 255, each centred in its cell, with no toolkit in between.

#include <QFont>
#include <QWidget>

class BareGrid : public QWidget {
 public:
  // The main window's client size, so that both paint the same area.
  BareGrid();

  // The font of the characters, as the grid font's family and pixel height.
  void SetGridFont(const QString& family, int pixelSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont FFont;
};
