// The Qt backend of the string grid: a scroll area whose viewport the shared painting draws.

#include "toolkit/Grids.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <optional>

#include "toolkit/Forms.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/GridAccessible.h"
#include "toolkit/qt/QtBridge.h"

namespace {

constexpr int BorderWidth = 2;  // a single sunken border, as the desktop draws a client edge

// The key that moves the current cell, if `key` is one.
std::optional<TStringGrid::TMoveKey> MoveKeyOf(int key) {
  using enum TStringGrid::TMoveKey;
  switch (key) {
    case Qt::Key_Left:
      return Left;
    case Qt::Key_Right:
      return Right;
    case Qt::Key_Up:
      return Up;
    case Qt::Key_Down:
      return Down;
    case Qt::Key_PageUp:
      return PageUp;
    case Qt::Key_PageDown:
      return PageDown;
    case Qt::Key_Home:
      return Home;
    case Qt::Key_End:
      return End;
    default:
      return std::nullopt;
  }
}

// The cell's text drawn large in the grid's font, in the tooltip's text colour, as a picture
// that a rich-text tooltip shows; empty when the text has nothing to draw.
QString LargeTextPicture(const TFont& font, const AnsiString& text, qreal ratio) {
  const QString qtext = ToQString(text);
  if (!ShowsInk(qtext)) return {};
  QFont large = CanvasFont(font);
  large.setPixelSize(std::clamp(2 * QFontInfo(CanvasFont(font)).pixelSize(), 48, 128));
  const QFontMetrics metrics(large);
  const QSize size(metrics.horizontalAdvance(qtext), metrics.height());
  if (size.isEmpty() || size.width() > 1024) return {};  // a long text stays in the hint's lines
  QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setFont(large);
  painter.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  painter.drawText(QPoint(0, metrics.ascent()), qtext);
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
      .arg(QString::fromLatin1(png.toBase64()))
      .arg(size.width())
      .arg(size.height());
}

// A cell's tooltip: its text drawn large, over the lines of its hint.
QString CellToolTip(const TFont& font, const AnsiString& text, const AnsiString& hint,
                    qreal ratio) {
  QStringList lines;
  for (const QString& line : ToQString(hint).split(u'\n')) lines.append(line.toHtmlEscaped());
  const QString picture = LargeTextPicture(font, text, ratio);
  const QString body =
      QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines.join("<br>"));
  return QStringLiteral("<qt>%1%2</qt>")
      .arg(
          picture.isEmpty() ? QString() : QStringLiteral("<p align=\"center\">%1</p>").arg(picture),
          body);
}

}  // namespace

// The widget of the grid: a scroll area whose viewport the grid paints cell by cell.
class TGridWidget : public QAbstractScrollArea {
 public:
  explicit TGridWidget(TStringGrid* grid) : FGrid(grid) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
      Application->HandleErrors([this, value] { FGrid->SetTopRow(value + FGrid->FixedRows()); });
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
      Application->HandleErrors([this, value] { FGrid->SetLeftCol(value + FGrid->FixedCols()); });
    });
  }

  int ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  }
  // The room that the shown bars take from the cells.
  int VerticalBarWidth() const {
    return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? ScrollBarExtent() : 0;
  }
  int HorizontalBarHeight() const {
    return horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? ScrollBarExtent() : 0;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(viewport());
    TCanvasPainter canvasPainter{painter};
    const QRect dirty = event->rect();
    Application->HandleErrors([&] {
      FGrid->Paint(canvasPainter,
                   {dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1});
    });
  }
  void mousePressEvent(QMouseEvent* event) override {
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    Application->HandleErrors(
        [&] { FGrid->MouseDown(at.x(), at.y(), event->button() == Qt::LeftButton); });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    Application->HandleErrors([&] { FGrid->MouseMove(at.x(), at.y()); });
  }
  void mouseReleaseEvent(QMouseEvent*) override { FGrid->MouseUp(); }
  void keyPressEvent(QKeyEvent* event) override {
    bool handled = false;
    Application->HandleErrors([&] {
      if (const unsigned short key = KeyCodeOf(event->key()); key != 0)
        handled = FGrid->RaiseKeyDown(key, ShiftOf(event->modifiers())) == 0;
      if (const std::optional<TStringGrid::TMoveKey> move = MoveKeyOf(event->key());
          !handled && move) {
        handled = FGrid->KeyDown(*move, event->modifiers() & Qt::ControlModifier);
      }
    });
    if (!handled) QAbstractScrollArea::keyPressEvent(event);
  }
  // The tooltip of the cell under the pointer, shown for as long as the pointer stays on the
  // cell; where there is none, any tooltip shown goes.
  bool viewportEvent(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    QRect cell;
    Application->HandleErrors([&] {
      int col = 0;
      int row = 0;
      if (!FGrid->MouseToCell(help->pos().x(), help->pos().y(), col, row)) return;
      const AnsiString hint = FGrid->CellHint(col, row);
      if (hint.empty()) return;
      const TRect r = FGrid->CellRect(col, row);
      cell = QRect(r.Left, r.Top, r.Width(), r.Height());
      tip = CellToolTip(*FGrid->Font(), FGrid->Cells(col, row), hint,
                        viewport()->devicePixelRatioF());
    });
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, viewport(), cell);
    }
    return true;
  }
  void focusInEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusInEvent(event);
    FGrid->FocusChanged();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusOutEvent(event);
    FGrid->FocusChanged();
  }
  void scrollContentsBy(int, int) override { viewport()->update(); }

 private:
  TStringGrid* FGrid;
};

namespace {

TGridWidget* GridWidget(const TStringGrid* grid) {
  return static_cast<TGridWidget*>(WidgetOf(grid));
}

}  // namespace

void TStringGrid::MakeWindow() {
  SetWidgetOf(*this, new TGridWidget(this));
  InstallGridAccessibility(this);
}

// ---- geometry ----

int TStringGrid::ClientWidth() const {
  return std::max(0, Width() - 2 * BorderWidth - GridWidget(this)->VerticalBarWidth());
}

int TStringGrid::ClientHeight() const {
  return std::max(0, Height() - 2 * BorderWidth - GridWidget(this)->HorizontalBarHeight());
}

// The bars show only while the cells do not fit; showing one takes room from the other
// direction, so each is decided knowing whether the other is there.
void TStringGrid::UpdateScrollBars() {
  const long long totalWidth = static_cast<long long>(FColCount) * std::max(0, ColPitch());
  const long long totalHeight = static_cast<long long>(FRowCount) * std::max(0, RowPitch());
  const int inner = 2 * BorderWidth;
  TGridWidget* widget = GridWidget(this);
  const int extent = widget->ScrollBarExtent();
  const bool allowH = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const bool allowV = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const auto fitsWidth = [&](bool vertical) {
    return totalWidth - FGridLineWidth <= Width() - inner - (vertical ? extent : 0);
  };
  const auto fitsHeight = [&](bool horizontal) {
    return totalHeight - FGridLineWidth <= Height() - inner - (horizontal ? extent : 0);
  };
  bool horizontal = allowH && !fitsWidth(false);
  const bool vertical = allowV && !fitsHeight(horizontal);
  horizontal = allowH && !fitsWidth(vertical);
  widget->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  widget->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

  const QSignalBlocker blockV(widget->verticalScrollBar());
  const QSignalBlocker blockH(widget->horizontalScrollBar());
  const int rowsHidden = std::max(0, FRowCount - FFixedRows - std::max(1, VisibleRowCount()));
  widget->verticalScrollBar()->setRange(0, vertical ? rowsHidden : 0);
  widget->verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
  widget->verticalScrollBar()->setValue(FTopRow - FFixedRows);
  const int colsHidden = std::max(0, FColCount - FFixedCols - std::max(1, VisibleColCount()));
  widget->horizontalScrollBar()->setRange(0, horizontal ? colsHidden : 0);
  widget->horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
  widget->horizontalScrollBar()->setValue(FLeftCol - FFixedCols);
}
