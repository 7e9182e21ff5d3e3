// The members of Labels's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Labels.h"

#include "toolkit/PropertyTable.h"

const TPropertyTable<TLabel>& TLabel::PublishedProperties() {
  static const TPropertyTable<TLabel> table{
      {{"Caption", Setter(&TLabel::SetCaption)},
       {"AutoSize", Setter(&TLabel::SetAutoSize)},
       {"Transparent", Setter(&TLabel::SetTransparent)},
       {"Alignment", Setter(&TLabel::SetAlignment, AlignmentNames)},
       {"Layout", Setter(&TLabel::SetLayout, TextLayoutNames)},
       {"WordWrap", Setter(&TLabel::SetWordWrap)}}};
  return table;
}

bool TLabel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}
