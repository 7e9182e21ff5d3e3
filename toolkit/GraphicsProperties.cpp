// Graphics's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

#include "toolkit/Graphics.h"

#include "toolkit/PropertyTable.h"

// Turns name and value pairs from a form description into calls of a font's own setters, so a
// loaded value is handled like one set in code. SetPublished tries the table, built on first use
// and shared by all fonts, and passes a name that the table does not take on to TPersistent.
TColor ColorFromName(const TPropertyValue& value) {
  if (value.Kind() == TPropertyValue::TKind::Integer) return static_cast<TColor>(value.AsInteger());
  return value.AsEnum(ColorNames);
}

const TPropertyTable<TFont>& TFont::PublishedProperties() {
  static const TPropertyTable<TFont> table{
      {{"Name", Setter(&TFont::SetName)},
       {"Height", Setter(&TFont::SetHeight)},
       {"Size", Setter(&TFont::SetSize)},
       {"Color", Setter(&TFont::SetColor, ColorFromName)},
       {"Charset", Setter(&TFont::SetCharset, FontCharsetNames)},
       {"Pitch", Setter(&TFont::SetPitch, FontPitchNames)},
       {"Style", [](TFont& font, const TPropertyValue& value, TFormReader&) {
          // Starting from an empty set clears the styles the description leaves out, and one
          // SetStyle call reports at most one change.
          TFontStyles style;
          for (const AnsiString& member : value.AsSet()) {
            style << TPropertyValue::NamedValue(member, FontStyleNames);
          }
          font.SetStyle(style);
        }}}};
  return table;
}

bool TFont::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TPersistent::SetPublished(name, value, reader);
}
