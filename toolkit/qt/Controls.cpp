// The Qt backend of controls: the widget that shows each control, and what it is told of it.

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "toolkit/Backend.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/QtBridge.h"

// Routes the Qt events that every control reacts to in the same way.
class TControlEvents : public QObject {
 public:
  explicit TControlEvents(TControlPrivate& control) : QObject(nullptr), FPart(control) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != FPart.FWidget) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) FPressed = true;
        break;
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool inside = FPart.FWidget->rect().contains(mouse->position().toPoint());
        if (FPressed && mouse->button() == Qt::LeftButton && inside && FPart.FClickOnMouseRelease) {
          FPressed = false;
          Application->HandleErrors([this] { TControlPrivate::RaiseClick(FPart.FControl); });
          return true;
        }
        FPressed = false;
        break;
      }
      // The widget shows in the control's final place.
      case QEvent::Show:
        Application->HandleErrors([this] { FPart.WidgetShown(); });
        break;
      // Qt tells the widget that the pointer left before it tells the next one that the
      // pointer entered, and tells neither while a button holds the mouse on another widget.
      // The theme changed (a window hears it from the application, the widgets in it from
      // their window): a system colour of the font takes the new theme's value.
      case QEvent::ApplicationPaletteChange:
      case QEvent::PaletteChange:
        Application->HandleErrors([this] { FPart.ThemeChanged(); });
        break;
      case QEvent::Enter:
        Application->HandleErrors([this] { FPart.FControl.CMMouseEnter(); });
        break;
      case QEvent::Leave:
        Application->HandleErrors([this] { FPart.FControl.CMMouseLeave(); });
        break;
      default:
        break;
    }
    return false;
  }

 private:
  TControlPrivate& FPart;
  bool FPressed = false;
};

TControlPrivate* NewControlPrivate(TControl& control) { return new TControlPrivate(control); }

void TControl::TPrivateDeleter::operator()(TControlPrivate* part) const { delete part; }

void TControl::FreeWindow() { delete d->FWidget; }

void TControlPrivate::SetWidget(QWidget* widget) {
  FWidget = widget;
  QObject::connect(widget, &QObject::destroyed, [this] { FWidget = nullptr; });
  auto* events = new TControlEvents(*this);
  events->setParent(widget);
  widget->installEventFilter(events);
  widget->setAutoFillBackground(false);
  ShowName();
  if (FControl.FParent != nullptr) {
    // A widget made anew for a placed control takes the control's place at once.
    widget->setParent(WidgetOf(FControl.FParent));
    widget->setVisible(FControl.FVisible);
  }
  FControl.ApplyGeometry();
  FControl.ApplyFont();
}

void TControlPrivate::WidgetShown() {
  FControl.Settled();
  if (FFontPending) FControl.ShowFont();
}

void TControlPrivate::ShowName() {
  if (FWidget != nullptr) FWidget->setObjectName(ToQString(FControl.Name()));
}

void TControl::NameChanged() { d->ShowName(); }

void TControl::ApplyParent() {
  if (d->FWidget == nullptr) return;
  d->FWidget->setParent(FParent != nullptr ? WidgetOf(FParent) : nullptr);
  ApplyGeometry();
  d->FWidget->setVisible(FVisible && FParent != nullptr);
}

void TControl::ApplyVisible() {
  if (d->FWidget != nullptr && (FParent != nullptr || d->FWidget->isWindow())) {
    d->FWidget->setVisible(FVisible);
  }
}

void TControl::ApplyEnabled() {
  if (d->FWidget != nullptr) d->FWidget->setEnabled(FEnabled);
}

void TControl::ApplyHint(const AnsiString& previous) {
  if (d->FWidget == nullptr) return;
  d->FWidget->setToolTip(FShowHint ? ToQString(FHint) : QString());
  // A control that shows no text of its own is called by its hint, unless it has a name.
  const QString name = d->FWidget->accessibleName();
  if (name.isEmpty() || name == ToQString(previous))
    d->FWidget->setAccessibleName(ToQString(FHint));
}

void TControl::ApplyCursor() {
  if (d->FWidget == nullptr) return;
  switch (FCursor) {
    case crHandPoint:
      d->FWidget->setCursor(Qt::PointingHandCursor);
      break;
    case crIBeam:
      d->FWidget->setCursor(Qt::IBeamCursor);
      break;
    case crArrow:
      d->FWidget->setCursor(Qt::ArrowCursor);
      break;
    default:
      d->FWidget->unsetCursor();
      break;
  }
}

void TControl::ApplyGeometry() {
  if (d->FWidget == nullptr || d->FWidget->isWindow()) return;
  d->FWidget->setGeometry(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
}

void TControl::Invalidate() {
  if (d->FWidget != nullptr) d->FWidget->update();
}

void TControl::Repaint() {
  if (d->FWidget != nullptr) d->FWidget->repaint();
}

void TControl::ShowFont() {
  d->FFontPending = false;
  d->FWidget->setFont(ToQFont(FFont));
}

void TControl::FontChanged() {
  if (d->FWidget != nullptr) {
    // Finding the face costs the font system a pass over its rules: a widget that does not
    // show takes its font when it shows, so that a hidden form costs no face at start.
    if (d->FWidget->isVisible()) {
      ShowFont();
    } else {
      d->FFontPending = true;
    }
    ShowFontColour();
  }
  Invalidate();
}

void TControl::ShowFontColour() {
  // Only the text colours are the control's own: every other colour comes from the theme,
  // and follows it when it changes.
  const QColor colour = ToQColor(FFont.Color());
  const QPalette& shown = d->FWidget->palette();
  if (shown.isBrushSet(QPalette::Active, QPalette::Text) && shown.color(QPalette::Text) == colour &&
      shown.color(QPalette::WindowText) == colour) {
    return;  // already so: a palette set anew would raise another change, and so on
  }
  QPalette palette;
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  d->FWidget->setPalette(palette);
}

void TControl::SetAccessibleName(const AnsiString& name) {
  if (d->FWidget != nullptr) d->FWidget->setAccessibleName(ToQString(name));
}

// ---- TWinControl ----

void TWinControl::ApplyTabStop() {
  if (QWidget* widget = WidgetOf(this)) {
    widget->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::NoFocus);
  }
}

namespace {

// The handle of a control's window: the platform shows and hides the widget through it.
class TWidgetHandle : public TWindowHandle {
 public:
  explicit TWidgetHandle(QWidget* widget) : FWidget(widget) {}
  bool SetShown(bool shown) override {
    const bool wasVisible = FWidget->isVisible();
    FWidget->setVisible(shown);
    return wasVisible;
  }

 private:
  QWidget* FWidget;
};

}  // namespace

HWND TWinControl::Handle() const {
  if (QWidget* widget = WidgetOf(this); !FHandle && widget != nullptr) {
    FHandle = std::make_unique<TWidgetHandle>(widget);
  }
  return FHandle.get();
}

bool TWinControl::Focused() const {
  const QWidget* widget = WidgetOf(this);
  return widget != nullptr && widget->hasFocus();
}

void TWinControl::SetFocus() {
  if (QWidget* widget = WidgetOf(this)) widget->setFocus(Qt::OtherFocusReason);
}
