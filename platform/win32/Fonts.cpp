// The font list on Windows: GDI's families.

#include "platform/Fonts.h"

#include <algorithm>
#include <cstring>

namespace {

int CALLBACK AddFamily(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM data) {
  auto* names = reinterpret_cast<std::vector<std::string>*>(data);
  const std::string name(logFont->lfFaceName, strnlen(logFont->lfFaceName, LF_FACESIZE));
  // Vertical variants ("@MS Gothic") are no families of their own.
  if (!name.empty() && name[0] != '@' &&
      std::find(names->begin(), names->end(), name) == names->end()) {
    names->push_back(name);
  }
  return 1;
}

}  // namespace

void StartReadingFonts(const std::function<void()>& andThen) {
  if (andThen) andThen();
}

std::vector<std::string> FontFamilyNames() {
  std::vector<std::string> names;
  HDC dc = GetDC(nullptr);
  LOGFONTA every = {};
  every.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &every, AddFamily, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, dc);
  return names;
}
