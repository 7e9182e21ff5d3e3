#include "toolkit/ComCtrls.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

#include "toolkit/ImgList.h"
#include "toolkit/private/ControlPrivate.h"
#include "toolkit/private/ImgListPrivate.h"
#include "toolkit/private/QtBridge.h"

namespace {

// The gap between groups of buttons, with an etched line in its middle.
class TSeparatorWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int x = width() / 2 - 1;
    painter.fillRect(x, 2, 1, height() - 4, palette().color(QPalette::Dark));
    painter.fillRect(x + 1, 2, 1, height() - 4, palette().color(QPalette::Light));
  }
};

// A tool button's widget, which shows its picture anew when the theme's colours change.
class TToolButtonWidget : public QToolButton {
 public:
  explicit TToolButtonWidget(TToolButton* button) : FButton(button) {}

 protected:
  void changeEvent(QEvent* event) override {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) Guarded([this] { FButton->UpdateImage(); });
  }

 private:
  TToolButton* FButton;
};

}  // namespace

// ---- TToolButton ----

TToolButton::TToolButton(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWidget();
  SetWidth(23);
  SetHeight(22);
}

void TToolButton::MakeWidget() {
  delete WidgetOf(this);
  if (IsSeparator()) {
    SetWidgetOf(*this, new TSeparatorWidget);
  } else {
    auto* button = new TToolButtonWidget(this);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(FStyle == tbsCheck);
    QObject::connect(button, &QToolButton::clicked, [this] { Guarded([this] { Click(); }); });
    SetWidgetOf(*this, button);
  }
  SetHint(Hint());
  UpdateImage();
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == FStyle) return;
  const bool wasSeparator = IsSeparator();
  FStyle = style;
  if (wasSeparator != IsSeparator()) {
    MakeWidget();
  } else if (auto* button = dynamic_cast<QToolButton*>(WidgetOf(this))) {
    button->setCheckable(style == tbsCheck);
  }
}

void TToolButton::SetImageIndex(int index) {
  FImageIndex = index;
  UpdateImage();
}

bool TToolButton::Down() const {
  auto* button = dynamic_cast<QToolButton*>(WidgetOf(this));
  return button != nullptr && button->isChecked();
}

void TToolButton::SetDown(bool down) {
  if (auto* button = dynamic_cast<QToolButton*>(WidgetOf(this))) {
    const bool checkable = button->isCheckable();
    button->setCheckable(true);
    button->setChecked(down);
    button->setCheckable(checkable || down);
  }
}

void TToolButton::UpdateImage() {
  auto* button = dynamic_cast<QToolButton*>(WidgetOf(this));
  auto* bar = dynamic_cast<TToolBar*>(Parent());
  if (button == nullptr || bar == nullptr || bar->Images() == nullptr) return;
  const QPalette& palette = button->palette();
  if (const QPixmap* image = ImageOf(*bar->Images(), FImageIndex, palette.color(QPalette::Button),
                                     palette.color(QPalette::ButtonText))) {
    button->setIcon(QIcon(*image));
    button->setIconSize(image->size());
  }
}

// ---- TToolBar ----

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetWidgetOf(*this, new QWidget);
  SetHeight(29);
}

void TToolBar::SetButtonWidth(int width) {
  SetIfChanged(FButtonWidth, width, [this] { AlignControls(); });
}

void TToolBar::SetButtonHeight(int height) {
  SetIfChanged(FButtonHeight, height, [this] { AlignControls(); });
}

void TToolBar::SetImages(TImageList* images) {
  FImages = images;
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* button = dynamic_cast<TToolButton*>(Controls(i))) button->UpdateImage();
  }
}

void TToolBar::SetAutoSize(bool autoSize) {
  SetIfChanged(FAutoSize, autoSize, [this] { AlignControls(); });
}

void TToolBar::SetWrapable(bool wrapable) {
  SetIfChanged(FWrapable, wrapable, [this] { AlignControls(); });
}

void TToolBar::Loaded() {
  // The design positions give the order of the items; the layout moves them afterwards.
  FDesignOrder.clear();
  for (int i = 0; i < ControlCount(); ++i)
    FDesignOrder.emplace_back(Controls(i)->Left(), Controls(i));
  std::stable_sort(FDesignOrder.begin(), FDesignOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TWinControl::Loaded();
}

std::vector<TControl*> TToolBar::ItemsInDesignOrder() const {
  std::vector<TControl*> items;
  for (const auto& [left, control] : FDesignOrder) {
    for (int i = 0; i < ControlCount(); ++i) {
      if (Controls(i) == control) items.push_back(control);
    }
  }
  for (int i = 0; i < ControlCount(); ++i) {
    if (std::find(items.begin(), items.end(), Controls(i)) == items.end()) {
      items.push_back(Controls(i));
    }
  }
  return items;
}

void TToolBar::AlignControls() {
  if (FArranging) return;
  FArranging = true;
  int x = 0;
  int y = 0;
  for (TControl* item : ItemsInDesignOrder()) {
    if (!item->Visible()) continue;
    auto* button = dynamic_cast<TToolButton*>(item);
    const int width = button != nullptr && !button->IsSeparator() ? FButtonWidth : item->Width();
    const int height = button != nullptr ? FButtonHeight : item->Height();
    if (FWrapable && x > 0 && x + width > Width()) {
      x = 0;
      y += FButtonHeight;
    }
    item->SetBounds(x, y, width, height);
    x += width;
  }
  FArranging = false;
  if (FAutoSize) {
    const int rows = (x > 0 || y > 0) ? y / std::max(1, FButtonHeight) + 1 : 1;
    SetHeight(rows * FButtonHeight);
  }
}
