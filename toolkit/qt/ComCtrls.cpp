// The Qt backend of the tool bar and its buttons.

#include "toolkit/ComCtrls.h"
#include "toolkit/Forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

#include "toolkit/Backend.h"
#include "toolkit/ImgList.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/ImgListPrivate.h"
#include "toolkit/qt/QtBridge.h"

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
    if (event->type() == QEvent::PaletteChange)
      Application->HandleErrors([this] { FButton->UpdateImage(); });
  }

 private:
  TToolButton* FButton;
};

// A tool button as assistive technologies see it: a check box for a check button, a button
// otherwise. Its action is a click made once the request is answered, so that a client that
// presses a button which opens a modal window is not kept waiting while it is open.
class TToolButtonAccessible : public QAccessibleWidget {
 public:
  explicit TToolButtonAccessible(QToolButton* button)
      : QAccessibleWidget(button,
                          button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

  QAccessible::Role role() const override {
    return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    if (!Button()->isEnabled()) return {};
    return {Button()->isCheckable() ? toggleAction() : pressAction()};
  }
  void doAction(const QString& action) override {
    if (!actionNames().contains(action)) return;
    QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

// A separator: a gap between groups of buttons, not shown to assistive technologies.
class TSeparatorAccessible : public QAccessibleWidget {
 public:
  explicit TSeparatorAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Separator) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* DescribeToolButton(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<TToolButtonWidget*>(object)) {
    return new TToolButtonAccessible(button);
  }
  if (auto* separator = dynamic_cast<TSeparatorWidget*>(object)) {
    return new TSeparatorAccessible(separator);
  }
  return nullptr;
}

// The button's widget, made anew when its style turns it into a separator or back.
void MakeToolButtonWidget(TToolButton& tool) {
  InstallAccessibleFactory(DescribeToolButton);
  delete WidgetOf(tool);
  if (tool.IsSeparator()) {
    SetWidgetOf(tool, new TSeparatorWidget);
  } else {
    auto* button = new TToolButtonWidget(&tool);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(tool.Style() == tbsCheck);
    // The control's click, once: a check button's from its change of state, which the Toggle
    // action of assistive technologies makes without a click; another button's from its click.
    const auto raiseClick = [&tool] {
      Application->HandleErrors([&tool] { TControlPrivate::RaiseClick(tool); });
    };
    QObject::connect(button, &QToolButton::toggled, raiseClick);
    QObject::connect(button, &QToolButton::clicked, [button, raiseClick] {
      if (!button->isCheckable()) raiseClick();
    });
    SetWidgetOf(tool, button);
  }
  tool.SetHint(tool.Hint());
  tool.UpdateImage();
}

}  // namespace

// ---- TToolButton ----

void TToolButton::MakeWindow() { MakeToolButtonWidget(*this); }

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == FStyle) return;
  const bool wasSeparator = IsSeparator();
  FStyle = style;
  if (wasSeparator != IsSeparator()) {
    MakeToolButtonWidget(*this);
  } else if (auto* button = dynamic_cast<QToolButton*>(WidgetOf(this))) {
    button->setCheckable(style == tbsCheck);
  }
}

bool TToolButton::Down() const {
  auto* button = dynamic_cast<QToolButton*>(WidgetOf(this));
  return button != nullptr && button->isChecked();
}

void TToolButton::SetDown(bool down) {
  if (auto* button = dynamic_cast<QToolButton*>(WidgetOf(this))) {
    const QSignalBlocker quiet(button);  // setting it raises no click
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
    button->setIcon(CrispIcon(*image));
    button->setIconSize(image->size());
  }
}

// ---- TToolBar ----

// The widgets of the items are where the layout put them.
void ToolBarArranged(TToolBar&) {}

namespace {

// The bar's widget, which assistive technologies see as a tool bar.
class TToolBarWidget : public QWidget {};

QAccessibleInterface* DescribeToolBar(const QString&, QObject* object) {
  auto* bar = dynamic_cast<TToolBarWidget*>(object);
  return bar != nullptr ? new QAccessibleWidget(bar, QAccessible::ToolBar) : nullptr;
}

}  // namespace

void TToolBar::MakeWindow() {
  InstallAccessibleFactory(DescribeToolBar);
  SetWidgetOf(*this, new TToolBarWidget);
}
