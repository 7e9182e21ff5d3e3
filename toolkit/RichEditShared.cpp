// The members of RichEdit's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/RichEdit.h"

#include "toolkit/FormReader.h"

TPersistent* TRichEdit::PublishedObject(const AnsiString& name) {
  if (name == "Lines") return Lines();
  return TWinControl::PublishedObject(name);
}
