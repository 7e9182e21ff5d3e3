// The members of ComCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ComCtrls.h"

#include "toolkit/ImgList.h"
#include "toolkit/PropertyTable.h"

// Feeds a description's values to tool buttons and tool bars, and arranges a bar's items in rows.
// Loaded records the items by design position before the inherited Loaded lays them out,
// ItemsInDesignOrder matches that record against the children the bar has now, and AlignControls
// places the result from left to right. The bar's size and wrapping setters hand AlignControls on
// as the step that follows a change, while the image setters refresh the buttons' pictures.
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
  // The class's own table is asked first, and the inherited properties only when it returns false.
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

const TPropertyTable<TToolBar>& TToolBar::PublishedProperties() {
  static const TPropertyTable<TToolBar> table{
      {{"ButtonWidth", Setter(&TToolBar::SetButtonWidth)},
       {"ButtonHeight", Setter(&TToolBar::SetButtonHeight)},
       {"Images",
        [](TToolBar& bar, const TPropertyValue& value, TFormReader& reader) {
          // The value refers to another component, so the reader gets a callback that hands the
          // list over. It holds the bar by reference: the bar must still exist when the callback
          // runs.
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
