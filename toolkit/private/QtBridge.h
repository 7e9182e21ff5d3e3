#pragma once
// The toolkit's edge with Qt: colours, fonts and 8-bit text turned into Qt's, and the
// guard that keeps every error inside the toolkit. Only toolkit sources include this.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include "toolkit/Graphics.h"

struct TCanvasPainter {
  QPainter& painter;
};

struct TQtFont {
  QFont font;                  // for widgets, which may fill in glyphs from other fonts
  QFont canvasFont;            // the same font alone, for the canvas
  QFontMetrics canvasMetrics;  // what the canvas measures with
  QString canvasKey;           // names the canvas font among kept text pictures
};

struct TPictureData {
  QPixmap pixmap;
};

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The Qt font that draws `font`. The pixel size handed to Qt is bounded, so that no size
// the font can hold makes a glyph large enough to exhaust memory or time.
const QFont& ToQFont(const TFont& font);
// The same font alone: no other font fills in a glyph it lacks, as the platform's 8-bit
// text output draws, so that what a canvas measures is what it draws.
const QFont& CanvasFont(const TFont& font);
inline constexpr int MaxDrawnPixelSize = 1000;

QString ToQString(const AnsiString& text);
// Characters the code page cannot represent become '?'.
AnsiString FromQString(const QString& text);

// Runs a handler called from Qt; an error escaping it goes to the application's default
// handler and never crosses Qt's event loop.
void Guarded(const std::function<void()>& action);
