// Dialogs's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

#include "toolkit/Dialogs.h"

#include "toolkit/PropertyTable.h"

const TPropertyTable<TColorDialog>& TColorDialog::PublishedProperties() {
  static const TPropertyTable<TColorDialog> table{
      {{"Color", Setter(&TColorDialog::SetColor, ColorFromName)}},
      {// The desktop's own look.
       {"Ctl3D", TIgnoredKind::Boolean}}};
  return table;
}

bool TColorDialog::SetPublished(const AnsiString& name, const TPropertyValue& value,
                                TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TComponent::SetPublished(name, value, reader);
}
