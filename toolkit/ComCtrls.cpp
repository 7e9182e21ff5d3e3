// The members of ComCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ComCtrls.h"

#include "toolkit/Backend.h"
#include "toolkit/ImgList.h"
#include "toolkit/PropertyTable.h"

TToolButton::TToolButton(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWindow();
  SetWidth(23);
  SetHeight(22);
}

void TToolButton::Press() {
  if (FStyle == tbsCheck) SetDown(!Down());
  Click();
}

const TPropertyTable<TToolButton>& TToolButton::PublishedProperties() {
  static const TPropertyTable<TToolButton> table{
      {{"Style", Setter(&TToolButton::SetStyle, ToolButtonStyleNames)},
       {"ImageIndex", Setter(&TToolButton::SetImageIndex)},
       {"Down", Setter(&TToolButton::SetDown)},
       {"AllowAllUp", Setter(&TToolButton::SetAllowAllUp)},
       {"Grouped", Setter(&TToolButton::SetGrouped)},
       {"Caption", Setter(&TToolButton::SetCaption)}}};
  return table;
}

bool TToolButton::SetPublished(const AnsiString& name, const TPropertyValue& value,
                               TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWindow();
  SetHeight(29);
}

const TPropertyTable<TToolBar>& TToolBar::PublishedProperties() {
  static const TPropertyTable<TToolBar> table{
      {{"ButtonWidth", Setter(&TToolBar::SetButtonWidth)},
       {"ButtonHeight", Setter(&TToolBar::SetButtonHeight)},
       {"Images",
        [](TToolBar& bar, const TPropertyValue& value, TFormReader& reader) {
          reader.Reference<TImageList>(value,
                                       [&bar](TImageList* images) { bar.SetImages(images); });
        }},
       {"AutoSize", Setter(&TToolBar::SetAutoSize)},
       {"Wrapable", Setter(&TToolBar::SetWrapable)}},
      {// The bar is always flat.
       {"Flat", TIgnoredKind::Boolean},
       // Its buttons show pictures only.
       {"ShowCaptions", TIgnoredKind::Boolean},
       // It draws no edge lines.
       {"EdgeBorders", TIgnoredKind::Set}}};
  return table;
}

bool TToolBar::SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

void TToolButton::SetImageIndex(int index) {
  FImageIndex = index;
  UpdateImage();
}

void TToolBar::SetButtonWidth(int width) {
  SetIfChanged(FButtonWidth, width, [this] { AlignControls(); });
}

void TToolBar::SetButtonHeight(int height) {
  SetIfChanged(FButtonHeight, height, [this] { AlignControls(); });
}

void TToolBar::ChangeScale(int to, int from) {
  // The buttons' size first: the layout that scaling ends with places them by it.
  FButtonWidth = ScaledLength(FButtonWidth, to, from);
  FButtonHeight = ScaledLength(FButtonHeight, to, from);
  TWinControl::ChangeScale(to, from);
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
  ToolBarArranged(*this);
}
