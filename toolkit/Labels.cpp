#include "toolkit/Labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/FormReader.h"
#include "toolkit/private/PaintedWidget.h"
#include "toolkit/private/QtBridge.h"

namespace {

// Far wider and taller than any screen, yet far from overflowing when added to.
constexpr int Unbounded = 1 << 24;

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  SetWidget(new TPaintedWidget<TLabel>(this));
  SetClickOnMouseRelease(true);
  SetBounds(0, 0, 65, 17);
  AdjustBounds();
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const AnsiString& caption) {
  SetIfChanged(FCaption, caption, [this] {
    static_cast<QLabel*>(Widget())->setText(ToQString(FCaption));
    AdjustBounds();
    Invalidate();
  });
}

void TLabel::SetAutoSize(bool autoSize) {
  SetIfChanged(FAutoSize, autoSize, [this] { AdjustBounds(); });
}

void TLabel::SetTransparent(bool transparent) {
  SetIfChanged(FTransparent, transparent, [this] { Invalidate(); });
}

void TLabel::SetAlignment(TAlignment alignment) {
  SetIfChanged(FAlignment, alignment, [this] { Invalidate(); });
}

void TLabel::SetLayout(TTextLayout layout) {
  SetIfChanged(FLayout, layout, [this] { Invalidate(); });
}

void TLabel::SetWordWrap(bool wordWrap) {
  SetIfChanged(FWordWrap, wordWrap, [this] {
    AdjustBounds();
    Invalidate();
  });
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  FCanvas.Font()->Assign(*Font());
  AdjustBounds();
}

void TLabel::Loaded() {
  TControl::Loaded();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!FAutoSize) return;
  const QFontMetrics& metrics = Font()->QtFont().canvasMetrics;
  const QString text = ToQString(FCaption.empty() ? AnsiString(" ") : FCaption);
  int flags = Qt::TextExpandTabs;
  if (FWordWrap) flags |= Qt::TextWordWrap;
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, FWordWrap ? Width() : Unbounded, Unbounded), flags, text);
  const int width = FWordWrap ? Width() : needed.width();
  int left = Left();
  if (FAlignment == taRightJustify && !FWordWrap) left += Width() - width;
  SetBounds(left, Top(), width, needed.height());
}

void TLabel::Paint(TCanvasPainter& canvasPainter) {
  QPainter& painter = canvasPainter.painter;
  const QRect rect(0, 0, Width(), Height());
  if (!FTransparent) painter.fillRect(rect, ToQColor(Color()));
  if (FCaption.empty()) return;
  painter.setFont(CanvasFont(*Font()));
  painter.setPen(ToQColor(Font()->Color()));
  int flags = Qt::TextExpandTabs;
  flags |= FAlignment == taCenter         ? Qt::AlignHCenter
           : FAlignment == taRightJustify ? Qt::AlignRight
                                          : Qt::AlignLeft;
  flags |= FLayout == tlCenter   ? Qt::AlignVCenter
           : FLayout == tlBottom ? Qt::AlignBottom
                                 : Qt::AlignTop;
  if (FWordWrap) flags |= Qt::TextWordWrap;
  painter.setClipRect(rect);
  painter.drawText(rect, flags, ToQString(FCaption));
}

bool TLabel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  if (name == "Caption") {
    SetCaption(value.AsString());
  } else if (name == "AutoSize") {
    SetAutoSize(value.AsBoolean());
  } else if (name == "Transparent") {
    SetTransparent(value.AsBoolean());
  } else if (name == "Alignment") {
    SetAlignment(AlignmentFromValue(value));
  } else if (name == "Layout") {
    SetLayout(value.AsEnum<TTextLayout>(
        {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}));
  } else if (name == "WordWrap") {
    SetWordWrap(value.AsBoolean());
  } else {
    return TControl::SetPublished(name, value, reader);
  }
  return true;
}
