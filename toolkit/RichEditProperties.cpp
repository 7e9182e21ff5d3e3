// RichEdit's published properties: how a form description's values reach its classes.
// Shared by both backends; the setters reach the backend through member functions.

#include "toolkit/RichEdit.h"

#include "toolkit/FormReader.h"

TPersistent* TRichEdit::PublishedObject(const AnsiString& name) {
  if (name == "Lines") return Lines();
  return TWinControl::PublishedObject(name);
}
