// The Qt backend of fonts, canvases, icons and pictures.

#include "toolkit/Graphics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPalette>

#include <algorithm>
#include <cmath>

#include "platform/CodePage.h"
#include "platform/Fonts.h"
#include "toolkit/Controls.h"
#include "toolkit/FormReader.h"
#include "toolkit/RichTextFormats.h"
#include "toolkit/qt/QtBridge.h"
#include "toolkit/qt/TextPictures.h"

TColor ColorToRGB(TColor color) { return FromQColor(ToQColor(color)); }

// ---- Qt fonts ----

AnsiString DrawnFamilyName(const AnsiString& fontName) {
  if (fontName != DefaultFontName) return fontName;
  // The family that the font system really draws it in: a desktop may name its general
  // font by a generic family ("Sans Serif") that no other program resolves the same way.
  // fontconfig's match for it is the family that Qt's own search ends on, which would first
  // go through every family of Qt's database.
  const AnsiString general =
      FromQString(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  return FromQString(QString::fromStdString(FontconfigFamilyName(general)));
}

std::string DrawnFace(const AnsiString& fontName) {
  return FontconfigFamilyName(DrawnFamilyName(fontName));
}

void FindFacesAhead(const TComponent& owner) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    TComponent* component = owner.Components(i);
    if (auto* control = dynamic_cast<TControl*>(component)) DrawnFace(control->Font()->Name());
    FindFacesAhead(*component);
  }
}

TCopiedFace CopiedFace(const AnsiString& fontName) {
  if (fontName == DefaultFontName)
    return {CodePage::System().ToUtf8(DrawnFamilyName(fontName)), {}};
  // The font's own spelling, whole, of an installed family; fontconfig's substitute for any
  // other, which the reader may not have, with the chosen name beside it.
  TCopiedFace face{FontconfigFamilyName(fontName), {}};
  if (!IsInstalledFamily(fontName)) face.Alternate = CodePage::System().ToUtf8(fontName);
  return face;
}

// ---- TCanvas ----

// The primary screen's, which may change while the program runs.
int ScreenPixelsPerInch() {
  HDC dc = GetDC(nullptr);
  const int ppi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return ppi > 0 ? ppi : 96;
}

void TCanvas::PaintFill(const TRect& rect, TColor colour) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  FPainter->painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                             ToQColor(colour));
}

int TCanvas::TextWidth(const AnsiString& text) {
  return DesktopFontOf(FFont).Width(ToQString(text));
}

namespace {

// Qt keeps the pictures of glyphs up to this pixel size and draws larger ones as outlines
// at every paint, which at chart sizes costs more than a frame for a full grid.
constexpr int LargestCachedGlyphSize = 64;
// Text pictures the canvas keeps itself, for larger glyphs: small enough that the cache
// holds a whole chart of them.
constexpr int LargestKeptTextArea = 200 * 200;

void DrawText(QPainter& painter, const QRect& box, int ascent, const QFont& font,
              const QString& text, const QColor& ink, const QColor& background) {
  painter.fillRect(box, background);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QPoint(box.x(), box.y() + ascent), text);
}

// Draws `text` with its top left at (x, y) in `textFont` over `background`, a picture of it
// kept where Qt would draw a large glyph as outlines at every paint.
void DrawTextOnce(QPainter& painter, TFont& textFont, const QColor& background, int x, int y,
                  const AnsiString& text) {
  const TDesktopFont& font = DesktopFontOf(textFont);
  const QFont& qfont = font.canvasFont;
  const QString qtext = ToQString(text);
  const QRect box(x, y, font.Width(qtext), font.Height());
  const QColor ink = ToQColor(textFont.Color());
  if (qfont.pixelSize() <= LargestCachedGlyphSize ||
      box.width() * box.height() > LargestKeptTextArea || box.isEmpty()) {
    DrawText(painter, box, font.Ascent(), qfont, qtext, ink, background);
    return;
  }
  // The same picture, drawn once and kept: text, font and colours name it.
  const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
  const TTextPictureName name{font.canvasKey, qtext, ink.rgba(), background.rgba(), ratio};
  TTextPictures& kept = KeptTextPictures();
  if (const QImage* picture = kept.Find(name)) {
    painter.drawImage(box.topLeft(), *picture);
    return;
  }
  QImage picture(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  QPainter picturePainter(&picture);
  DrawText(picturePainter, QRect(QPoint(0, 0), box.size()), font.Ascent(), qfont, qtext, ink,
           background);
  picturePainter.end();
  painter.drawImage(box.topLeft(), picture);
  // The cache keeps a copy, without the paint engine that drawing attached to the picture:
  // kept with each picture, the engines would cost more than the pixels.
  kept.Keep(name, picture);
}

}  // namespace

void TCanvas::PaintText(TFont& font, TColor background, const TRect* area, bool clipped, int x,
                        int y, const AnsiString& text) {
  QPainter& painter = FPainter->painter;
  if (area != nullptr) PaintFill(*area, background);
  if (area == nullptr || !clipped) {
    DrawTextOnce(painter, font, ToQColor(background), x, y, text);
    return;
  }
  if (area->Width() <= 0 || area->Height() <= 0) return;
  painter.save();
  painter.setClipRect(QRect(area->Left, area->Top, area->Width(), area->Height()));
  DrawTextOnce(painter, font, ToQColor(background), x, y, text);
  painter.restore();
}

void TCanvas::PaintFocusRect(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  QPainter& painter = FPainter->painter;
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Every other pixel along the edge, as a dotted focus rectangle.
  for (int x = rect.Left; x < rect.Right; x += 2) {
    painter.fillRect(QRect(x, rect.Top, 1, 1), Qt::white);
    if (rect.Bottom - 1 > rect.Top) painter.fillRect(QRect(x, rect.Bottom - 1, 1, 1), Qt::white);
  }
  for (int y = rect.Top + 2; y < rect.Bottom - 1; y += 2) {
    painter.fillRect(QRect(rect.Left, y, 1, 1), Qt::white);
    if (rect.Right - 1 > rect.Left) painter.fillRect(QRect(rect.Right - 1, y, 1, 1), Qt::white);
  }
  painter.restore();
}

// ---- TIcon and TPicture ----

TPicture::TPicture() : FData(std::make_unique<TPictureData>()) {}
TPicture::~TPicture() = default;

TIcon* TPicture::Icon() {
  if (!FIcon) FIcon = std::make_unique<TIcon>();
  // The icon's handle may change at any time: the picture is read from it when drawn.
  *FData = {};
  Changed();
  return FIcon.get();
}

void TPicture::LoadResource(const AnsiString& resourcePath) {
  const QPixmap pixmap = ResourcePixmap(resourcePath);
  if (pixmap.isNull()) throw EReadError("no picture '" + resourcePath + "'");
  FIcon.reset();
  *FData = {};
  FData->pixmap = pixmap;
  Changed();
}

void TPicture::Clear() {
  FIcon.reset();
  *FData = {};
  Changed();
}

int TCanvas::TextHeight(const AnsiString&) { return DesktopFontOf(FFont).Height(); }

void TPicture::ChangeScale(int to, int from) {
  if (FIcon || FData->pixmap.isNull()) return;
  if (FData->read.isNull()) FData->read = FData->pixmap;
  const int width = ScaledLength(Width(), to, from);
  const int height = ScaledLength(Height(), to, from);
  if (width <= 0 || height <= 0 || width > MaxDibSide || height > MaxDibSide) return;
  // Whole factors keep every pixel a crisp block, as the image lists' icons do.
  const bool whole = width % FData->read.width() == 0 && height % FData->read.height() == 0;
  FData->pixmap = FData->read.scaled(width, height, Qt::IgnoreAspectRatio,
                                     whole ? Qt::FastTransformation : Qt::SmoothTransformation);
  Changed();
}

bool TPicture::Empty() const {
  return FData->pixmap.isNull() && (FIcon == nullptr || FIcon->Handle() == nullptr);
}

int TPicture::Width() const { return FData->pixmap.width(); }

int TPicture::Height() const { return FData->pixmap.height(); }
