#include "toolkit/ExtCtrls.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "toolkit/FormReader.h"
#include "toolkit/private/PaintedWidget.h"
#include "toolkit/private/QtBridge.h"

namespace {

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
  SetWidget(new TPaintedWidget<TPanel>(this));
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

TAlignment AlignmentFromValue(const TPropertyValue& value) {
  return value.AsEnum<TAlignment>({{"taLeftJustify", taLeftJustify},
                                   {"taRightJustify", taRightJustify},
                                   {"taCenter", taCenter}});
}

// ---- TImage ----

namespace {

// The image of an icon file closest to the standard icon size.
QPixmap IconPixmap(HICON icon) {
  constexpr int StandardIconSize = 32;
  const std::vector<unsigned char>& bytes = IconFileBytes(icon);
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "ICO");
  QImage best;
  do {
    const QImage image = reader.read();
    if (image.isNull()) break;
    const auto distance = [](const QImage& i) { return std::abs(i.width() - StandardIconSize); };
    if (best.isNull() || distance(image) < distance(best)) best = image;
  } while (reader.jumpToNextImage());
  if (best.isNull()) return {};
  return QPixmap::fromImage(best.scaled(StandardIconSize, StandardIconSize, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
}

}  // namespace

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {
  SetWidget(new TPaintedWidget<TImage>(this));
  SetClickOnMouseRelease(true);
  FPicture.SetOnChange([this] { PictureChanged(); });
  SetWidth(105);
  SetHeight(105);
}

void TImage::SetAutoSize(bool autoSize) {
  SetIfChanged(FAutoSize, autoSize, [this] { PictureChanged(); });
}

void TImage::SetTransparent(bool transparent) {
  SetIfChanged(FTransparent, transparent, [this] { Invalidate(); });
}

void TImage::PictureChanged() {
  if (FAutoSize && FPicture.Width() > 0) {
    SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  }
  Invalidate();
}

void TImage::Paint(TCanvasPainter& canvasPainter) {
  QPainter& painter = canvasPainter.painter;
  if (const TIcon* icon = FPicture.CurrentIcon()) {
    if (icon->Handle() != nullptr) painter.drawPixmap(0, 0, IconPixmap(icon->Handle()));
    return;
  }
  QPixmap pixmap = FPicture.Data().pixmap;
  if (pixmap.isNull()) return;
  if (FTransparent) {
    const QImage image = pixmap.toImage();
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
  }
  painter.drawPixmap(0, 0, pixmap);
}

bool TImage::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  if (name == "Picture") {
    FPicture.LoadResource(value.AsString());
  } else if (name == "AutoSize") {
    SetAutoSize(value.AsBoolean());
  } else if (name == "Transparent") {
    SetTransparent(value.AsBoolean());
  } else {
    return TControl::SetPublished(name, value, reader);
  }
  return true;
}

// ---- TBevel ----

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner) {
  SetWidget(new TPaintedWidget<TBevel>(this));
  SetWidth(50);
  SetHeight(50);
}

void TBevel::SetShape(TBevelShape shape) {
  SetIfChanged(FShape, shape, [this] { Invalidate(); });
}
void TBevel::SetStyle(TBevelStyle style) {
  SetIfChanged(FStyle, style, [this] { Invalidate(); });
}

void TBevel::Paint(TCanvasPainter& canvasPainter) {
  QPainter& painter = canvasPainter.painter;
  const QPalette palette = QApplication::palette();
  const QColor dark = palette.color(QPalette::Dark);
  const QColor light = palette.color(QPalette::Light);
  const QColor first = FStyle == bsLowered ? dark : light;
  const QColor second = FStyle == bsLowered ? light : dark;
  const int w = Width();
  const int h = Height();
  switch (FShape) {
    case bsTopLine:
      painter.fillRect(0, 0, w, 1, first);
      painter.fillRect(0, 1, w, 1, second);
      break;
    case bsBottomLine:
      painter.fillRect(0, h - 2, w, 1, first);
      painter.fillRect(0, h - 1, w, 1, second);
      break;
    case bsFrame:
      painter.setPen(first);
      painter.drawRect(0, 0, w - 2, h - 2);
      painter.setPen(second);
      painter.drawRect(1, 1, w - 2, h - 2);
      break;
    case bsBox:
      painter.fillRect(0, 0, w, 1, first);
      painter.fillRect(0, 0, 1, h, first);
      painter.fillRect(0, h - 1, w, 1, second);
      painter.fillRect(w - 1, 0, 1, h, second);
      break;
  }
}

bool TBevel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  if (name == "Shape") {
    SetShape(value.AsEnum<TBevelShape>({{"bsBox", bsBox},
                                        {"bsFrame", bsFrame},
                                        {"bsTopLine", bsTopLine},
                                        {"bsBottomLine", bsBottomLine}}));
  } else if (name == "Style") {
    SetStyle(value.AsEnum<TBevelStyle>({{"bsLowered", bsLowered}, {"bsRaised", bsRaised}}));
  } else {
    return TControl::SetPublished(name, value, reader);
  }
  return true;
}
