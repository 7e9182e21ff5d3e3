// The Qt backend of labels.

#include "toolkit/Labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/qt/Backdrop.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/PaintedWidget.h"
#include "toolkit/qt/QtBridge.h"

namespace {

// Far wider and taller than any screen, yet far from overflowing when added to.
constexpr int Unbounded = 1 << 24;

// A label that is clicked is a link to assistive technologies.
QAccessibleInterface* DescribeLabel(const QString&, QObject* object) {
  auto* widget = dynamic_cast<TPaintedWidget<TLabel>*>(object);
  return widget != nullptr ? new TPaintedAccessible<TLabel>(widget, QAccessible::Link) : nullptr;
}

}  // namespace

void TLabel::MakeWindow() {
  InstallAccessibleFactory(DescribeLabel);
  SetWidgetOf(*this, new TPaintedWidget<TLabel>(this));
  TControlPrivate::Of(*this).SetClickOnMouseRelease(true);
}

void TLabel::ShowCaption() { static_cast<QLabel*>(WidgetOf(this))->setText(ToQString(FCaption)); }

TSize TLabel::MeasureCaption() {
  const QFontMetrics& metrics = DesktopFontOf(*Font()).canvasMetrics;
  const QString text = ToQString(FCaption.empty() ? AnsiString(" ") : FCaption);
  int flags = Qt::TextExpandTabs;
  if (FWordWrap) flags |= Qt::TextWordWrap;
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, FWordWrap ? Width() : Unbounded, Unbounded), flags, text);
  return {needed.width(), needed.height()};
}

void TLabel::Paint(TCanvasPainter& canvasPainter) {
  QPainter& painter = canvasPainter.painter;
  const QRect rect(0, 0, Width(), Height());
  if (!FTransparent) painter.fillRect(rect, ToQColor(Color()));
  if (FCaption.empty()) return;
  painter.setFont(CanvasFont(*Font()));
  // The font's colour, unless it would fade into what the label stands on: a system colour
  // follows the desktop's theme, a picture beneath the label does not.
  const QColor beneath = FTransparent ? TBackdrop::Of(*this) : ToQColor(Color());
  painter.setPen(ReadableOn(ToQColor(Font()->Color()), beneath));
  int flags = Qt::TextExpandTabs | ToQtAlignment(FAlignment);
  flags |= FLayout == tlCenter   ? Qt::AlignVCenter
           : FLayout == tlBottom ? Qt::AlignBottom
                                 : Qt::AlignTop;
  if (FWordWrap) flags |= Qt::TextWordWrap;
  painter.setClipRect(rect);
  painter.drawText(rect, flags, ToQString(FCaption));
}
