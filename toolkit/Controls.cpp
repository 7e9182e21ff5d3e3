#include "toolkit/Controls.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

#include "toolkit/FormReader.h"
#include "toolkit/private/QtBridge.h"

// Routes the Qt events that every control reacts to in the same way.
class TControlEvents : public QObject {
 public:
  explicit TControlEvents(TControl* control) : QObject(nullptr), FControl(control) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != FControl->FWidget) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) FPressed = true;
        break;
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool inside = FControl->FWidget->rect().contains(mouse->position().toPoint());
        if (FPressed && mouse->button() == Qt::LeftButton && inside &&
            FControl->FClickOnMouseRelease) {
          FPressed = false;
          Guarded([this] { FControl->Click(); });
          return true;
        }
        FPressed = false;
        break;
      }
      // Qt tells the widget that the pointer left before it tells the next one that the
      // pointer entered, and tells neither while a button holds the mouse on another widget.
      case QEvent::Enter:
        Guarded([this] { FControl->CMMouseEnter(); });
        break;
      case QEvent::Leave:
        Guarded([this] { FControl->CMMouseLeave(); });
        break;
      default:
        break;
    }
    return false;
  }

 private:
  TControl* FControl;
  bool FPressed = false;
};

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FFont.SetOnChange([this] {
    FParentFont = false;
    FontChanged();
  });
}

TControl::~TControl() {
  if (FParent != nullptr) std::erase(FParent->FControls, this);
  delete FWidget;
}

QWidget* TControl::Widget() const { return FWidget; }

void TControl::SetWidget(QWidget* widget) {
  FWidget = widget;
  QObject::connect(widget, &QObject::destroyed, [this] { FWidget = nullptr; });
  auto* events = new TControlEvents(this);
  events->setParent(widget);
  widget->installEventFilter(events);
  widget->setAutoFillBackground(false);
  if (FParent != nullptr) {
    // A widget made anew for a placed control takes the control's place at once.
    widget->setParent(FParent->Widget());
    widget->setVisible(FVisible);
  }
  ApplyGeometry();
  FontChanged();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent != nullptr) std::erase(FParent->FControls, this);
  FParent = parent;
  if (FParent != nullptr) {
    FParent->FControls.push_back(this);
    if (FParentFont) {
      FFont.Assign(*FParent->Font());
      FParentFont = true;
    }
  }
  if (FWidget != nullptr) {
    FWidget->setParent(FParent != nullptr ? FParent->Widget() : nullptr);
    ApplyGeometry();
    FWidget->setVisible(FVisible && FParent != nullptr);
  }
  if (FParent != nullptr && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const bool resized = width != FWidth || height != FHeight;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  ApplyGeometry();
  if (resized) {
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->AlignControls();
  }
}

void TControl::ApplyGeometry() {
  if (FWidget == nullptr || FWidget->isWindow()) return;
  FWidget->setGeometry(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
}

void TControl::SetAlign(TAlign align) {
  if (align == FAlign) return;
  FAlign = align;
  if (FParent != nullptr) FParent->AlignControls();
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  if (FWidget != nullptr && (FParent != nullptr || FWidget->isWindow())) {
    FWidget->setVisible(visible);
  }
  if (FParent != nullptr) FParent->AlignControls();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  if (FWidget != nullptr) FWidget->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  ColorChanged();
}

void TControl::SetParentFont(bool parentFont) {
  FParentFont = parentFont;
  if (parentFont && FParent != nullptr) {
    FFont.Assign(*FParent->Font());
    FParentFont = true;
  }
}

void TControl::SetHint(const AnsiString& hint) {
  const QString previous = ToQString(FHint);
  FHint = hint;
  if (FWidget == nullptr) return;
  FWidget->setToolTip(FShowHint ? ToQString(hint) : QString());
  // A control that shows no text of its own is called by its hint, unless it has a name.
  if (FWidget->accessibleName().isEmpty() || FWidget->accessibleName() == previous) {
    FWidget->setAccessibleName(ToQString(hint));
  }
}

void TControl::SetShowHint(bool showHint) {
  FShowHint = showHint;
  SetHint(FHint);
}

void TControl::SetCursor(TCursor cursor) {
  FCursor = cursor;
  if (FWidget == nullptr) return;
  switch (cursor) {
    case crHandPoint:
      FWidget->setCursor(Qt::PointingHandCursor);
      break;
    case crIBeam:
      FWidget->setCursor(Qt::IBeamCursor);
      break;
    case crArrow:
      FWidget->setCursor(Qt::ArrowCursor);
      break;
    default:
      FWidget->unsetCursor();
      break;
  }
}

void TControl::Invalidate() {
  if (FWidget != nullptr) FWidget->update();
}

void TControl::Repaint() {
  if (FWidget != nullptr) FWidget->repaint();
}

void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::FontChanged() {
  if (FWidget != nullptr) {
    FWidget->setFont(ToQFont(FFont));
    QPalette palette = FWidget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(FFont.Color()));
    palette.setColor(QPalette::Text, ToQColor(FFont.Color()));
    FWidget->setPalette(palette);
  }
  Invalidate();
}

void TControl::ColorChanged() { Invalidate(); }

bool TControl::SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader) {
  if (name == "Left") {
    SetLeft(value.AsInteger());
  } else if (name == "Top") {
    SetTop(value.AsInteger());
  } else if (name == "Width") {
    SetWidth(value.AsInteger());
  } else if (name == "Height") {
    SetHeight(value.AsInteger());
  } else if (name == "Align") {
    SetAlign(value.AsEnum<TAlign>({{"alNone", alNone},
                                   {"alTop", alTop},
                                   {"alBottom", alBottom},
                                   {"alLeft", alLeft},
                                   {"alRight", alRight},
                                   {"alClient", alClient}}));
  } else if (name == "Visible") {
    SetVisible(value.AsBoolean());
  } else if (name == "Enabled") {
    SetEnabled(value.AsBoolean());
  } else if (name == "Color") {
    SetColor(ColorFromName(value));
  } else if (name == "ParentFont") {
    SetParentFont(value.AsBoolean());
  } else if (name == "Hint") {
    SetHint(value.AsString());
  } else if (name == "ShowHint") {
    SetShowHint(value.AsBoolean());
  } else if (name == "ParentShowHint") {
    value.AsBoolean();  // hints show only where ShowHint says so
  } else if (name == "Cursor") {
    SetCursor(value.AsEnum<TCursor>({{"crDefault", crDefault},
                                     {"crArrow", crArrow},
                                     {"crHandPoint", crHandPoint},
                                     {"crIBeam", crIBeam}}));
  } else if (name == "AccessibleName") {
    // What assistive technologies call a control that shows no text of its own.
    if (FWidget != nullptr) FWidget->setAccessibleName(ToQString(value.AsString()));
  } else if (name == "OnClick") {
    SetOnClick(reader.Method<TNotifyEvent>(value));
  } else {
    return TComponent::SetPublished(name, value, reader);
  }
  return true;
}

TPersistent* TControl::PublishedObject(const AnsiString& name) {
  if (name == "Font") return &FFont;
  return TComponent::PublishedObject(name);
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // The children outlive this widget only if they are detached from it first.
  for (TControl* child : FControls) {
    child->FParent = nullptr;
    if (child->FWidget != nullptr) {
      child->FWidget->hide();
      child->FWidget->setParent(nullptr);
    }
  }
  FControls.clear();
}

void TWinControl::SetTabStop(bool tabStop) {
  FTabStop = tabStop;
  if (Widget() != nullptr) Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void* TWinControl::Handle() const { return Widget(); }

bool TWinControl::Focused() const { return Widget() != nullptr && Widget()->hasFocus(); }

void TWinControl::SetFocus() {
  if (Widget() != nullptr) Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::AlignControls() {
  int top = 0;
  int bottom = ClientHeight();
  int left = 0;
  int right = ClientWidth();
  for (TControl* child : FControls) {
    if (!child->Visible()) continue;
    switch (child->Align()) {
      case alTop:
        child->SetBounds(left, top, right - left, child->Height());
        top += child->Height();
        break;
      case alBottom:
        bottom -= child->Height();
        child->SetBounds(left, bottom, right - left, child->Height());
        break;
      default:
        break;
    }
  }
  for (TControl* child : FControls) {
    if (child->Visible() && child->Align() == alClient) {
      child->SetBounds(left, top, right - left, bottom - top);
    }
  }
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* child : FControls) {
    if (child->ParentFont()) {
      child->FFont.Assign(*Font());
      child->FParentFont = true;
    }
  }
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& order) {
  std::vector<TWinControl*> children;
  for (TControl* child : FControls) {
    if (auto* win = dynamic_cast<TWinControl*>(child)) children.push_back(win);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* child : children) {
    if (!child->Visible()) continue;
    if (child->TabStop()) order.push_back(child);
    child->CollectTabOrder(order);
  }
}

void TWinControl::Loaded() {
  TControl::Loaded();
  AlignControls();
}

bool TWinControl::SetPublished(const AnsiString& name, const TPropertyValue& value,
                               TFormReader& reader) {
  if (name == "TabOrder") {
    SetTabOrder(value.AsInteger());
  } else if (name == "TabStop") {
    SetTabStop(value.AsBoolean());
  } else {
    return TControl::SetPublished(name, value, reader);
  }
  return true;
}
