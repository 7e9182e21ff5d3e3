// The Win32 backend of the clipboard: the Windows clipboard. Text goes as CF_TEXT in the
// code page and as CF_UNICODETEXT beside it, so that no program has Windows convert it with
// whatever keyboard layout is active; rich text as "Rich Text Format", HTML as "HTML Format"
// with the offsets header that Windows programs read it by.

#include "toolkit/Clipbrd.h"

#include <cstdio>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/Text.h"
#include "toolkit/win32/ClipboardFormats.h"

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

// Puts `size` bytes from `data` on the open clipboard in `format`, with `terminator` zero
// bytes after them.
void Put(UINT format, const void* data, size_t size, size_t terminator) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size + terminator);
  if (memory == nullptr) return;
  auto* target = static_cast<char*>(GlobalLock(memory));
  if (target == nullptr) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(target, data, size);
  std::memset(target + size, 0, terminator);
  GlobalUnlock(memory);
  if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
}

void PutBytes(UINT format, std::string_view bytes) { Put(format, bytes.data(), bytes.size(), 1); }

void PutWide(const std::wstring& text) {
  Put(CF_UNICODETEXT, text.data(), text.size() * sizeof(wchar_t), sizeof(wchar_t));
}

std::wstring WideOfUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
  }
  return wide;
}

// Puts a document of a MIME type in the Windows format for it; one without a Windows format
// (the other names of RTF that Linux programs read) is left out.
void PutDocument(const std::string& type, const std::string& bytes) {
  if (type == "text/rtf") {
    PutBytes(RegisterClipboardFormatA("Rich Text Format"), bytes);
  } else if (type == "text/html") {
    PutBytes(RegisterClipboardFormatA("HTML Format"), HtmlClipboardDocument(bytes));
  } else if (type == "text/plain;charset=utf-8") {
    PutWide(WideOfUtf8(bytes));
  } else if (type == "text/plain") {
    PutBytes(CF_TEXT, CodePage::System().FromUtf8(bytes));
  }
}

}  // namespace

std::string HtmlClipboardDocument(std::string_view html) {
  static constexpr char StartMarker[] = "<!--StartFragment-->";
  static constexpr char EndMarker[] = "<!--EndFragment-->";
  // The fragment is what the body holds, or the whole document when it has no body.
  size_t fragmentStart = 0;
  size_t fragmentEnd = html.size();
  if (const size_t body = html.find("<body"); body != std::string_view::npos) {
    const size_t open = html.find('>', body);
    const size_t close = html.rfind("</body>");
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
      fragmentStart = open + 1;
      fragmentEnd = close;
    }
  }
  std::string marked;
  marked.reserve(html.size() + sizeof StartMarker + sizeof EndMarker);
  marked.append(html.substr(0, fragmentStart));
  marked += StartMarker;
  marked.append(html.substr(fragmentStart, fragmentEnd - fragmentStart));
  marked += EndMarker;
  marked.append(html.substr(fragmentEnd));

  // Every offset is written in ten digits, so the header's length is known beforehand.
  static constexpr char Layout[] =
      "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\n"
      "EndFragment:%010zu\r\n";
  const size_t header = static_cast<size_t>(
      std::snprintf(nullptr, 0, Layout, size_t{0}, size_t{0}, size_t{0}, size_t{0}));
  const size_t startFragment = header + fragmentStart + sizeof StartMarker - 1;
  const size_t endFragment = startFragment + (fragmentEnd - fragmentStart);
  std::string document(header + 1, '\0');
  std::snprintf(document.data(), document.size(), Layout, header, header + marked.size(),
                startFragment, endFragment);
  document.resize(header);
  document += marked;
  return document;
}

void TClipboard::SetAsText(const AnsiString& text) {
  const TOpenClipboard clipboard;
  if (!clipboard.Open()) return;
  EmptyClipboard();
  const std::string_view bytes = UpToFirstNul(text);
  PutBytes(CF_TEXT, bytes);
  PutWide(WideOfUtf8(CodePage::System().ToUtf8(bytes)));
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
  for (const auto& [type, bytes] : documents) PutDocument(type, bytes);
}

void AddToClipboard(const std::vector<std::pair<std::string, std::string>>& documents) {
  const TOpenClipboard clipboard;
  if (!clipboard.Open()) return;
  for (const auto& [type, bytes] : documents) PutDocument(type, bytes);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
