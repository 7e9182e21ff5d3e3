// Forms's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

#include "toolkit/Forms.h"

#include "toolkit/PropertyTable.h"

const TPropertyTable<TForm>& TForm::PublishedProperties() {
  static const TPropertyTable<TForm> table{
      {{"Caption", Setter(&TForm::SetCaption)},
       {"ClientWidth", Setter(&TForm::SetClientWidth)},
       {"ClientHeight", Setter(&TForm::SetClientHeight)},
       {"Position", Setter(&TForm::SetPosition, PositionNames)},
       {"BorderStyle", Setter(&TForm::SetBorderStyle, FormBorderStyleNames)},
       {"Icon", Setter(&TForm::SetIconResource)},
       {"OnCreate", Event(&TForm::SetOnCreate)},
       {"OnResize", Event(&TForm::SetOnResize)}},
      {// The design resolution; the form is laid out in the desktop's own.
       {"PixelsPerInch", TIgnoredKind::Integer},
       // The design font's text height, which belongs to the design resolution.
       {"TextHeight", TIgnoredKind::Integer}}};
  return table;
}

bool TForm::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}
