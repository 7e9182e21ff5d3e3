// The members of Controls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Controls.h"

#include <algorithm>

#include "toolkit/Backend.h"
#include "toolkit/PropertyTable.h"

const TPropertyTable<TControl>& TControl::PublishedProperties() {
  static const TPropertyTable<TControl> table{
      {{"Left", Setter(&TControl::SetLeft)},
       {"Top", Setter(&TControl::SetTop)},
       {"Width", Setter(&TControl::SetWidth)},
       {"Height", Setter(&TControl::SetHeight)},
       {"Align", Setter(&TControl::SetAlign, AlignNames)},
       {"Visible", Setter(&TControl::SetVisible)},
       {"Enabled", Setter(&TControl::SetEnabled)},
       {"Color", Setter(&TControl::SetColor, ColorFromName)},
       {"ParentFont", Setter(&TControl::SetParentFont)},
       {"Hint", Setter(&TControl::SetHint)},
       {"ShowHint", Setter(&TControl::SetShowHint)},
       {"Cursor", Setter(&TControl::SetCursor, CursorNames)},
       // What assistive technologies call a control that shows no text of its own.
       {"AccessibleName", [](TControl& control, const TPropertyValue& value,
                             TFormReader&) { control.SetAccessibleName(value.AsString()); }},
       {"OnClick", Event(&TControl::SetOnClick)}},
      {// Hints show only where ShowHint says so.
       {"ParentShowHint", TIgnoredKind::Boolean}}};
  return table;
}

bool TControl::SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TComponent::SetPublished(name, value, reader);
}

TPersistent* TControl::PublishedObject(const AnsiString& name) {
  if (name == "Font") return &FFont;
  return TComponent::PublishedObject(name);
}

const TPropertyTable<TWinControl>& TWinControl::PublishedProperties() {
  static const TPropertyTable<TWinControl> table{{{"TabOrder", Setter(&TWinControl::SetTabOrder)},
                                                  {"TabStop", Setter(&TWinControl::SetTabStop)}}};
  return table;
}

bool TWinControl::SetPublished(const AnsiString& name, const TPropertyValue& value,
                               TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}

const TControl& TControl::Settled() const {
  // While a description is read its values come one by one: the size waits for all of them.
  if (FBoundsStale && !Loading()) {
    auto* self = const_cast<TControl*>(this);
    self->FBoundsStale = false;
    self->SettleBounds();
  }
  return *this;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Settled();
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

void TControl::ChangeScale(int to, int from) {
  if (to == from || from <= 0) return;
  if (!FParentFont || FParent == nullptr) {
    FFont.SetPixelsPerInch(to);
  }
  const int left = ScaledLength(FLeft, to, from);
  const int top = ScaledLength(FTop, to, from);
  SetBounds(left, top, ScaledLength(FLeft + FWidth, to, from) - left,
            ScaledLength(FTop + FHeight, to, from) - top);
}

void TWinControl::ChangeScale(int to, int from) {
  TControl::ChangeScale(to, from);
  for (TControl* child : FControls) child->ChangeScale(to, from);
  AlignControls();
}

void TControl::SetAlign(TAlign align) {
  if (align == FAlign) return;
  FAlign = align;
  if (FParent != nullptr) FParent->AlignControls();
}

void TControl::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  ColorChanged();
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* container = dynamic_cast<TWinControl*>(parent)) SetParent(container);
}

void TControl::SetParentFont(bool parentFont) {
  FParentFont = parentFont;
  if (parentFont && FParent != nullptr) {
    FFont.Assign(*FParent->Font());
    FParentFont = true;
  }
}

void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::ApplyFont() {
  // A description sets a font's values one by one: the control takes the font once, whole.
  if (Loading()) {
    FFontPending = true;
    return;
  }
  FFontPending = false;
  FontChanged();
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FFontPending) ApplyFont();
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

void TControl::SetShowHint(bool showHint) {
  FShowHint = showHint;
  SetHint(FHint);
}

void TControl::ColorChanged() { Invalidate(); }

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), d(NewControlPrivate(*this)) {
  FFont.SetOnChange([this] {
    FParentFont = false;
    ApplyFont();
  });
}

TControl::~TControl() {
  if (FParent != nullptr) std::erase(FParent->FControls, this);
  FreeWindow();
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
  ApplyParent();
  if (FParent != nullptr && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  ApplyVisible();
  if (FParent != nullptr) FParent->AlignControls();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  ApplyEnabled();
}

void TControl::SetHint(const AnsiString& hint) {
  // `hint` may be FHint itself (SetShowHint passes it back).
  const AnsiString previous = FHint;
  FHint = hint;
  ApplyHint(previous);
}

void TControl::SetCursor(TCursor cursor) {
  FCursor = cursor;
  ApplyCursor();
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // The children outlive this control's window only if they are detached from it first.
  for (TControl* child : FControls) {
    child->FParent = nullptr;
    child->ApplyParent();
  }
  FControls.clear();
}

void TWinControl::SetTabStop(bool tabStop) {
  FTabStop = tabStop;
  ApplyTabStop();
}
