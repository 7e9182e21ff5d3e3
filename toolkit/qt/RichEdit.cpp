// The Qt backend of the rich edit: a plain widget (the program keeps its rich edit hidden),
// and the formatted copy written by the toolkit itself in every format that word processors
// on the desktop read.

#include "toolkit/RichEdit.h"

#include <QWidget>

#include "platform/CodePage.h"
#include "toolkit/Backend.h"
#include "toolkit/Clipbrd.h"
#include "toolkit/qt/ControlPrivate.h"

void GiveRichEditWindow(TRichEdit& edit) { SetWidgetOf(edit, new QWidget); }

void CopyFormattedText(TRichEdit&, const AnsiString& text, const TRichCharFormat& format) {
  const CodePage& codePage = CodePage::System();
  std::vector<std::pair<std::string, std::string>> documents;
  for (const TRichTextMimeType& type : RichTextMimeTypes()) {
    documents.emplace_back(type.Name, RichTextAs(type.Format, text, format, codePage));
  }
  Clipboard()->SetFormats(documents);
}
