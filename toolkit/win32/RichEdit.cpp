// The Win32 backend of the rich edit: the system's rich edit control (RICHEDIT50W, from
// Msftedit.dll), which makes the formatted copy itself, in the formats Windows programs
// paste ("Rich Text Format", and the text); the copy adds HTML, which browsers' editors and
// mail programs paste, and the text in UTF-16.

#include "toolkit/RichEdit.h"

#include <algorithm>
#include <cstring>

#include "platform/CodePage.h"
#include "toolkit/win32/ClipboardFormats.h"
#include "toolkit/win32/ControlPrivate.h"
// After windows.h.
#include <richedit.h>

void GiveRichEditWindow(TRichEdit& edit) {
  // The library registers the window class when it is loaded; it stays for the process.
  static const bool loaded = LoadLibraryA("Msftedit.dll") != nullptr;
  (void)loaded;
  TControlPrivate::DefineWindow(edit, "RICHEDIT50W", ES_MULTILINE | ES_AUTOVSCROLL);
}

namespace {

// The character format of `format` for the control: the face (cut to what GDI names), the
// size in twips, the styles and the colour, or the automatic colour.
CHARFORMAT2A CharFormatOf(const TRichCharFormat& format) {
  CHARFORMAT2A result{};
  result.cbSize = sizeof result;
  result.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT |
                  CFM_COLOR | CFM_CHARSET;
  const size_t length = std::min(format.Name.size(), sizeof result.szFaceName - 1);
  std::memcpy(result.szFaceName, format.Name.data(), length);
  result.yHeight = std::clamp(format.Size, 1, 1638) * 20;
  result.bCharSet = DEFAULT_CHARSET;
  result.dwEffects = (format.Bold ? CFE_BOLD : 0) | (format.Italic ? CFE_ITALIC : 0) |
                     (format.Underline ? CFE_UNDERLINE : 0) |
                     (format.StrikeOut ? CFE_STRIKEOUT : 0) | (format.Rgb ? 0 : CFE_AUTOCOLOR);
  if (format.Rgb) {
    result.crTextColor = RGB(*format.Rgb >> 16 & 0xFF, *format.Rgb >> 8 & 0xFF, *format.Rgb & 0xFF);
  }
  return result;
}

}  // namespace

void CopyFormattedText(TRichEdit& edit, const AnsiString& text, const TRichCharFormat& format) {
  HWND window = TControlPrivate::WindowOf(edit);
  if (window == nullptr) return;
  SetWindowTextA(window, text.c_str());
  CHARRANGE all{0, -1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
  CHARFORMAT2A charFormat = CharFormatOf(format);
  SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&charFormat));
  SendMessageA(window, WM_COPY, 0, 0);
  const CodePage& codePage = CodePage::System();
  AddToClipboard({{"text/html", RichTextAsHtml(text, format, codePage)},
                  {"text/plain;charset=utf-8", RichTextAsPlainUtf8(text, codePage)}});
}
