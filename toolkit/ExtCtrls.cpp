#include "toolkit/ExtCtrls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "toolkit/FormReader.h"
#include "toolkit/private/QtBridge.h"

namespace {

// A label to assistive technologies, whose text is the caption; painted by the panel.
class TPanelWidget : public QLabel {
 public:
  explicit TPanelWidget(TPanel* panel) : FPanel(panel) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TCanvasPainter canvasPainter{painter};
    FPanel->Paint(canvasPainter);
  }

 private:
  TPanel* FPanel;
};

void DrawEdge(QPainter& painter, QRect& rect, TBevelCut cut) {
  if (cut == bvNone || rect.width() < 2 || rect.height() < 2) return;
  const QPalette palette = QApplication::palette();
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor topLeft = cut == bvRaised ? light : dark;
  const QColor bottomRight = cut == bvRaised ? dark : light;
  painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
  painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
  rect.adjust(1, 1, -1, -1);
}

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  SetWidget(new TPanelWidget(this));
  SetClickOnMouseRelease(true);
  SetWidth(185);
  SetHeight(41);
}

void TPanel::SetCaption(const AnsiString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  static_cast<QLabel*>(Widget())->setText(ToQString(caption));
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  SetIfChanged(FBevelOuter, bevel, [this] { Invalidate(); });
}
void TPanel::SetBevelInner(TBevelCut bevel) {
  SetIfChanged(FBevelInner, bevel, [this] { Invalidate(); });
}
void TPanel::SetBorderStyle(TBorderStyle style) {
  SetIfChanged(FBorderStyle, style, [this] { Invalidate(); });
}
void TPanel::SetCtl3D(bool ctl3D) {
  SetIfChanged(FCtl3D, ctl3D, [this] { Invalidate(); });
}
void TPanel::SetAlignment(TAlignment alignment) {
  SetIfChanged(FAlignment, alignment, [this] { Invalidate(); });
}

void TPanel::Paint(TCanvasPainter& canvasPainter) {
  QPainter& painter = canvasPainter.painter;
  QRect rect(0, 0, Width(), Height());
  painter.fillRect(rect, ToQColor(Color()));
  if (FBorderStyle == bsSingleBorder) {
    if (FCtl3D) {
      DrawEdge(painter, rect, bvLowered);
      painter.setPen(QApplication::palette().color(QPalette::Shadow));
      painter.drawRect(rect.adjusted(0, 0, -1, -1));
      rect.adjust(1, 1, -1, -1);
    } else {
      painter.setPen(QColor(Qt::black));
      painter.drawRect(rect.adjusted(0, 0, -1, -1));
      rect.adjust(1, 1, -1, -1);
    }
  }
  DrawEdge(painter, rect, FBevelOuter);
  DrawEdge(painter, rect, FBevelInner);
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
    const Qt::Alignment horizontal = FAlignment == taCenter         ? Qt::AlignHCenter
                                     : FAlignment == taRightJustify ? Qt::AlignRight
                                                                    : Qt::AlignLeft;
    painter.drawText(rect, static_cast<int>(horizontal | Qt::AlignVCenter), caption);
  }
}

bool TPanel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  const auto bevel = [&] {
    return value.AsEnum<TBevelCut>(
        {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}});
  };
  if (name == "Caption") {
    SetCaption(value.AsString());
  } else if (name == "BevelOuter") {
    SetBevelOuter(bevel());
  } else if (name == "BevelInner") {
    SetBevelInner(bevel());
  } else if (name == "BorderStyle") {
    SetBorderStyle(
        value.AsEnum<TBorderStyle>({{"bsNone", bsNoBorder}, {"bsSingle", bsSingleBorder}}));
  } else if (name == "Ctl3D") {
    SetCtl3D(value.AsBoolean());
  } else if (name == "Alignment") {
    SetAlignment(value.AsEnum<TAlignment>({{"taLeftJustify", taLeftJustify},
                                           {"taRightJustify", taRightJustify},
                                           {"taCenter", taCenter}}));
  } else {
    return TWinControl::SetPublished(name, value, reader);
  }
  return true;
}
