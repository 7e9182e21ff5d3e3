// The Qt backend of panels, images and bevels.

#include "toolkit/ExtCtrls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "toolkit/qt/Backdrop.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/PaintedWidget.h"
#include "toolkit/qt/QtBridge.h"

namespace {

// Fills the lines of a bevel or a border in the palette's shades.
void DrawLines(QPainter& painter, const std::vector<TEdgeLine>& lines) {
  const QPalette palette = QApplication::palette();
  for (const TEdgeLine& line : lines) {
    QColor colour(Qt::black);
    switch (line.shade) {
      case TEdgeShade::Light:
        colour = palette.color(QPalette::Light);
        break;
      case TEdgeShade::Dark:
        colour = palette.color(QPalette::Dark);
        break;
      case TEdgeShade::Shadow:
        colour = palette.color(QPalette::Shadow);
        break;
      case TEdgeShade::Black:
        break;
    }
    painter.fillRect(line.rect.Left, line.rect.Top, line.rect.Width(), line.rect.Height(), colour);
  }
}

}  // namespace

// ---- TPanel ----

namespace {

// A panel as assistive technologies see it: one that is clicked (a colour swatch) is a button;
// one that shows nothing and holds nothing (a gap between a tool bar's groups) is not shown
// to them.
class TPanelAccessible : public TPaintedAccessible<TPanel> {
 public:
  explicit TPanelAccessible(TPaintedWidget<TPanel>* widget)
      : TPaintedAccessible(widget, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return Gap() ? QAccessible::Pane : TPaintedAccessible::role();
  }
  QAccessible::State state() const override {
    QAccessible::State state = TPaintedAccessible::state();
    if (Gap()) state.invisible = true;
    return state;
  }

 private:
  bool Gap() const {
    return !Clicked() && Control()->Caption().empty() && Control()->ControlCount() == 0;
  }
};

QAccessibleInterface* DescribePanel(const QString&, QObject* object) {
  auto* widget = dynamic_cast<TPaintedWidget<TPanel>*>(object);
  return widget != nullptr ? new TPanelAccessible(widget) : nullptr;
}

}  // namespace

void TPanel::MakeWindow() {
  InstallAccessibleFactory(DescribePanel);
  SetWidgetOf(*this, new TPaintedWidget<TPanel>(this));
  TControlPrivate::Of(*this).SetClickOnMouseRelease(true);
}

void TPanel::ShowCaption() { static_cast<QLabel*>(WidgetOf(this))->setText(ToQString(FCaption)); }

void TPanel::Paint(TCanvasPainter& canvasPainter) {
  QPainter& painter = canvasPainter.painter;
  painter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
  const TPanelFrame frame = Frame();
  DrawLines(painter, frame.lines);
  const QRect rect(frame.inside.Left, frame.inside.Top, frame.inside.Width(),
                   frame.inside.Height());
  if (!FCaption.empty()) {
    // A layout made for a narrower face than the one the desktop substitutes would cut
    // the caption: it is squeezed to fit instead, so that it stays whole.
    QFont font = ToQFont(*Font());
    const QString caption = ToQString(FCaption);
    const int natural = QFontMetrics(font).horizontalAdvance(caption);
    if (natural > rect.width() && rect.width() > 0) {
      font.setStretch(std::max(50, rect.width() * 100 / natural));
    }
    painter.setFont(font);
    painter.setPen(ToQColor(Font()->Color()));
    painter.drawText(rect, static_cast<int>(ToQtAlignment(FAlignment) | Qt::AlignVCenter), caption);
  }
}

// ---- TImage ----

namespace {

// The image of an icon file closest to the standard icon size.
QPixmap IconPixmap(HICON icon) {
  constexpr int StandardIconSize = 32;
  const std::vector<unsigned char>& bytes = IconFileBytes(icon);
  const QImage best = IconFileImage(bytes, StandardIconSize);
  if (best.isNull()) return {};
  return QPixmap::fromImage(best.scaled(StandardIconSize, StandardIconSize, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
}

}  // namespace

void TImage::MakeWindow() {
  SetWidgetOf(*this, new TPaintedWidget<TImage>(this));
  TControlPrivate::Of(*this).SetClickOnMouseRelease(true);
}

void TImage::Paint(TCanvasPainter& canvasPainter) {
  const QPixmap pixmap = TBackdrop::PictureOf(*this);
  if (!pixmap.isNull()) canvasPainter.painter.drawPixmap(0, 0, pixmap);
}

QPixmap TBackdrop::PictureOf(const TImage& image) {
  if (const TIcon* icon = image.Picture().CurrentIcon()) {
    return icon->Handle() != nullptr ? IconPixmap(icon->Handle()) : QPixmap();
  }
  QPixmap pixmap = image.Picture().Data().pixmap;
  if (image.Transparent() && !pixmap.isNull()) {
    const QImage picture = pixmap.toImage();
    pixmap.setMask(pixmap.createMaskFromColor(picture.pixelColor(0, picture.height() - 1)));
  }
  return pixmap;
}

QColor TBackdrop::Of(const TControl& control) {
  const TWinControl* parent = control.Parent();
  if (parent == nullptr) return QApplication::palette().color(QPalette::Window);
  // A panel fills itself with its colour; other parents show the palette's window colour.
  const QColor background = dynamic_cast<const TPanel*>(parent) != nullptr
                                ? ToQColor(parent->Color())
                                : WidgetOf(parent)->palette().color(QPalette::Window);
  const QRect area(control.Left(), control.Top(), control.Width(), control.Height());
  if (area.isEmpty()) return background;
  QImage seen;
  for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != &control; ++i) {
    const auto* image = dynamic_cast<const TImage*>(parent->Controls(i));
    if (image == nullptr || !image->Visible()) continue;
    const QRect placed(image->Left(), image->Top(), image->Width(), image->Height());
    if (!placed.intersects(area)) continue;
    const QPixmap picture = PictureOf(*image);
    if (picture.isNull()) continue;
    if (seen.isNull()) {
      seen = QImage(area.size(), QImage::Format_RGB32);
      seen.fill(background);
    }
    QPainter painter(&seen);
    painter.setClipRect(placed.translated(-area.topLeft()));
    painter.drawPixmap(placed.topLeft() - area.topLeft(), picture);
  }
  if (seen.isNull()) return background;
  long long red = 0;
  long long green = 0;
  long long blue = 0;
  for (int y = 0; y < seen.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
    for (int x = 0; x < seen.width(); ++x) {
      red += qRed(line[x]);
      green += qGreen(line[x]);
      blue += qBlue(line[x]);
    }
  }
  const long long count = static_cast<long long>(seen.width()) * seen.height();
  return QColor(static_cast<int>(red / count), static_cast<int>(green / count),
                static_cast<int>(blue / count));
}

// ---- TBevel ----

void TBevel::MakeWindow() { SetWidgetOf(*this, new TPaintedWidget<TBevel>(this)); }

void TBevel::Paint(TCanvasPainter& canvasPainter) { DrawLines(canvasPainter.painter, Lines()); }
