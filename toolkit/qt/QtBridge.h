#pragma once
// The toolkit's edge with Qt: colours, fonts and 8-bit text turned into Qt's. Only toolkit
// sources include this; a handler that Qt calls runs inside Application->HandleErrors, so
// that no error crosses Qt's event loop.

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "toolkit/ExtCtrls.h"
#include "toolkit/Graphics.h"

class TCanvasPainter {
 public:
  QPainter& painter;
};

// The desktop's font for a TFont, shared by the fonts that copy the same face.
struct TDesktopFont {
  TDesktopFont(const QFont& widgetFont, const QFont& alone);

  QFont font;                  // for widgets, which may fill in glyphs from other fonts
  QFont canvasFont;            // the same font alone, for the canvas
  QFontMetrics canvasMetrics;  // what the canvas measures with
  QString canvasKey;           // names the canvas font among kept text pictures

  // The canvas font's measures, kept once asked for: a chart measures the same one-character
  // texts at every paint, and Qt lays each one out anew.
  int Width(const QString& text) const;
  int Height() const;
  int Ascent() const;

 private:
  // Widths of single characters: at most KeptWidths of them, 8 bytes each and the table's own
  // share.
  static constexpr std::size_t KeptWidths = 1024;
  mutable std::unordered_map<char16_t, int> FWidths;
  mutable int FHeight = -1;
  mutable int FAscent = -1;
};
const TDesktopFont& DesktopFontOf(const TFont& font);

struct TPictureData {
  QPixmap pixmap;
  // The pixels as read, when `pixmap` shows them at another resolution.
  QPixmap read;
};

// Has assistive technologies describe objects through `factory` from now on; the same factory
// is installed once.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

// The code that key events report for a Qt key (see TKeyEvent), or 0 for a key they do not
// report. Qt names a letter typed with Ctrl by its Latin letter on any layout, so Ctrl+C is
// 'C' on a Cyrillic keyboard as well; keypad digits are the digits.
unsigned short KeyCodeOf(int key);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers);

// An icon of a small picture that stays crisp on displays of two to four device pixels per
// pixel: enlarged in whole pixels, as the desktop draws the program's other pictures, where
// Qt would smooth it into soft edges.
QIcon CrispIcon(const QPixmap& picture);

// The picture of a compiled-in resource file (.bmp, .ico, .png), or a null pixmap. An icon
// gives its image closest to `iconSize` pixels. Bitmaps and icons are decoded by the
// toolkit itself, without Qt's image plugins, which would cost the start-up their search.
QPixmap ResourcePixmap(const std::string& resourcePath, int iconSize = 32);
// The image of .ico file bytes closest to `size` pixels, or a null image.
QImage IconFileImage(std::span<const unsigned char> bytes, int size);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// How far apart two colours are for the eye: the ratio of their relative luminances (each
// plus 0.05) as the web's accessibility guidelines define them, from 1 (the same) to 21
// (black and white).
double ContrastRatio(const QColor& a, const QColor& b);
// The ratio from which normal text reads well on its background.
inline constexpr double ReadableContrast = 4.5;
// `colour` itself where it reads well on `background`; otherwise the least mix of it with
// white or black (whichever stands further from the background) that does, so that the
// colour's hue stays as far as it can.
QColor ReadableOn(const QColor& colour, const QColor& background);

// The Qt font that draws `font`, at its drawn height (DrawnFontHeight), so that no size the
// font can hold makes a glyph large enough to exhaust memory or time.
const QFont& ToQFont(const TFont& font);
// The same font alone: no other font fills in a glyph it lacks, as the platform's 8-bit
// text output draws, so that what a canvas measures is what it draws.
const QFont& CanvasFont(const TFont& font);

// The horizontal alignment of a caption.
Qt::Alignment ToQtAlignment(TAlignment alignment);

QString ToQString(std::string_view text);
// Characters the code page cannot represent become '?'.
AnsiString FromQString(const QString& text);

// The desktop's short warning sound, for input that a control refuses. A test, which hears
// no sound on a display without one, may listen: the listener is called for each sound.
void Beep();
void SetBeepListener(std::function<void()> listener);

// Starts reading the installed fonts and making Screen->Fonts() of them on the font
// reading thread, ahead of their first use; Screen->Fonts() takes the list from there.
void SortFontListAhead();

// The face (UTF-8) that Qt is asked for to draw a font name: an installed family's own
// spelling, or fontconfig's substitute; looked up once per name.
std::string DrawnFace(const AnsiString& fontName);

class TComponent;
// Looks up the faces (DrawnFace) of the fonts of the controls that `owner` holds, ahead of
// their first use.
void FindFacesAhead(const TComponent& owner);
