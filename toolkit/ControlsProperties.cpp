// Controls's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

#include "toolkit/Controls.h"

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
