// The system's 8-bit code page on Windows: the one Windows itself uses for the "A"
// functions (GetACP), with its tables taken from Windows' own converters.

#include "platform/CodePage.h"

#include <string>

#include "platform/win32/WindowsApi.h"

namespace {

// The code page's text as UTF-16, through Windows' converter.
std::wstring Wide(UINT codePage, std::string_view text, DWORD flags = 0) {
  if (text.empty()) return {};
  const int length =
      MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) {
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
  }
  return wide;
}

// UTF-16 in a code page; without `bestFit`, '?' for what the code page lacks.
std::string Narrow(UINT codePage, const std::wstring& wide, bool bestFit = false) {
  if (wide.empty()) return {};
  const DWORD flags = codePage == CP_UTF8 || bestFit ? 0 : WC_NO_BEST_FIT_CHARS;
  const int length = WideCharToMultiByte(
      codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), text.data(),
                        length, nullptr, nullptr);
  }
  return text;
}

// A code page that Windows converts as an 8-bit one, else Western European.
int KnownOrDefault(int number) {
  CPINFO info;
  if (number > 0 && GetCPInfo(static_cast<UINT>(number), &info) && info.MaxCharSize == 1) {
    return number;
  }
  return 1252;
}

}  // namespace

int CodePage::NumberForLocale(std::string_view localeName) {
  // A Windows locale name ("fr-FR"); the default ANSI code page that Windows gives it.
  const std::wstring name = Wide(CP_ACP, localeName);
  wchar_t number[8] = {};
  if (GetLocaleInfoEx(name.empty() ? LOCALE_NAME_USER_DEFAULT : name.c_str(),
                      LOCALE_IDEFAULTANSICODEPAGE, number, 8) == 0) {
    return 1252;
  }
  const int codePage = static_cast<int>(std::wcstol(number, nullptr, 10));
  return codePage > 0 ? codePage : 1252;
}

// The system's ANSI code page.
int CodePage::NumberForEnvironment() { return static_cast<int>(GetACP()); }

const CodePage& CodePage::System() {
  static const CodePage system(KnownOrDefault(NumberForEnvironment()));
  return system;
}

CodePage CodePage::ForNumber(int number) { return CodePage(KnownOrDefault(number)); }

CodePage::CodePage(int number) : FNumber(number) {
  for (int byte = 0; byte < 256; ++byte) {
    const char text = static_cast<char>(byte);
    wchar_t ch = 0;
    const bool converted =
        MultiByteToWideChar(static_cast<UINT>(number), MB_ERR_INVALID_CHARS, &text, 1, &ch, 1) == 1;
    FAssigned[byte] = byte == 0 || (converted && ch != 0);
    FToUnicode[byte] = FAssigned[byte] ? static_cast<char32_t>(ch) : static_cast<char32_t>(byte);
  }
}

std::optional<unsigned char> CodePage::FromUnicode(char32_t ch) const {
  if (ch == 0) return 0;
  if (ch > 0xFFFF) return std::nullopt;  // no 8-bit code page has a character beyond the BMP
  const wchar_t wide = static_cast<wchar_t>(ch);
  char byte = 0;
  BOOL usedDefault = FALSE;
  if (WideCharToMultiByte(static_cast<UINT>(FNumber), WC_NO_BEST_FIT_CHARS, &wide, 1, &byte, 1,
                          nullptr, &usedDefault) != 1 ||
      usedDefault) {
    return std::nullopt;
  }
  return static_cast<unsigned char>(byte);
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  return Narrow(CP_UTF8, Wide(static_cast<UINT>(FNumber), bytes));
}

std::string CodePage::FromUtf8(std::string_view utf8) const {
  return Narrow(static_cast<UINT>(FNumber), Wide(CP_UTF8, utf8));
}

std::string CodePage::FromUtf8NearestLetters(std::string_view utf8) const {
  return Narrow(static_cast<UINT>(FNumber), Wide(CP_UTF8, utf8), true);
}
