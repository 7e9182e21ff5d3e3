// The Win32 backend of the clipboard: the Windows clipboard, the text as CF_TEXT and rich
// text as "Rich Text Format".
//
// Not yet built: "HTML Format" (it wants its offsets header), and the UTF-8 text as
// CF_UNICODETEXT; the documents of other types are left out.

#include "toolkit/Clipbrd.h"

#include <cstring>

#include "platform/Text.h"
#include "platform/win32/WindowsApi.h"

namespace {

// The clipboard, opened for this program; closed when it goes.
class TOpenClipboard {
 public:
  TOpenClipboard() : FOpen(OpenClipboard(nullptr) != 0) {}
  ~TOpenClipboard() {
    if (FOpen) CloseClipboard();
  }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
  bool Open() const { return FOpen; }

 private:
  bool FOpen;
};

// Puts `bytes` and a terminating NUL on the open clipboard in `format`.
void Put(UINT format, std::string_view bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  if (memory == nullptr) return;
  auto* target = static_cast<char*>(GlobalLock(memory));
  if (target == nullptr) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(target, bytes.data(), bytes.size());
  target[bytes.size()] = '\0';
  GlobalUnlock(memory);
  if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
}

// The Windows format of a document type; 0 for one not put there.
UINT FormatOf(const std::string& type) {
  if (type == "text/rtf") return RegisterClipboardFormatA("Rich Text Format");
  if (type == "text/plain") return CF_TEXT;
  return 0;
}

}  // namespace

void TClipboard::SetAsText(const AnsiString& text) {
  const TOpenClipboard clipboard;
  if (!clipboard.Open()) return;
  EmptyClipboard();
  Put(CF_TEXT, UpToFirstNul(text));
}

AnsiString TClipboard::AsText() const {
  const TOpenClipboard clipboard;
  if (!clipboard.Open()) return {};
  HANDLE data = GetClipboardData(CF_TEXT);
  const auto* text = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : nullptr;
  if (text == nullptr) return {};
  AnsiString result(text, strnlen(text, GlobalSize(data)));
  GlobalUnlock(data);
  return result;
}

void TClipboard::SetFormats(const std::vector<std::pair<std::string, std::string>>& documents) {
  const TOpenClipboard clipboard;
  if (!clipboard.Open()) return;
  EmptyClipboard();
  for (const auto& [type, bytes] : documents) {
    if (const UINT format = FormatOf(type); format != 0) Put(format, bytes);
  }
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
