// Labels's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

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
