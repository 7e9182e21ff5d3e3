#pragma once
// The widget of a control that paints itself, and how assistive technologies see it.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/Forms.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/QtBridge.h"

template <class TPainted>
class TPaintedWidget : public QLabel {
 public:
  explicit TPaintedWidget(TPainted* control) : FControl(control) { setTextFormat(Qt::PlainText); }
  TPainted* Control() const { return FControl; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TCanvasPainter canvasPainter{painter};
    Application->HandleErrors([&] { FControl->Paint(canvasPainter); });
  }

 private:
  TPainted* FControl;
};

// A painted control as assistive technologies see it, read each time they ask (a description
// sets the control's click after its widget is first described): one that is clicked is of
// `clickedRole` (a button, a link), whose Press clicks it once the request is answered; the
// others are labels of their caption.
template <class TPainted>
class TPaintedAccessible : public QAccessibleWidget {
 public:
  TPaintedAccessible(TPaintedWidget<TPainted>* widget, QAccessible::Role clickedRole)
      : QAccessibleWidget(widget, QAccessible::StaticText),
        FControl(widget->Control()),
        FClickedRole(clickedRole) {}

  QAccessible::Role role() const override {
    return Clicked() ? FClickedRole : QAccessible::StaticText;
  }
  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = ToQString(FControl->Caption());
    return text;
  }
  QStringList actionNames() const override {
    return Clicked() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action != pressAction() || !Clicked()) return;
    TPainted* control = FControl;
    QMetaObject::invokeMethod(
        widget(),
        [control] {
          Application->HandleErrors([control] { TControlPrivate::RaiseClick(*control); });
        },
        Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  bool Clicked() const { return static_cast<bool>(FControl->OnClick()); }
  TPainted* Control() const { return FControl; }

 private:
  TPainted* FControl;
  QAccessible::Role FClickedRole;
};
