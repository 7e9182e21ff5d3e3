// The members of Dialogs's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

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
