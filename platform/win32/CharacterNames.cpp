// The characters' names on Windows: from the system's own ICU (icu.dll in System32, since
// Windows 10 version 1903), found when first asked for. Where the system has none (older
// Windows, Wine) every character is nameless, and a cell's hint gives its code alone.

#include "platform/CharacterNames.h"

#include <cstdint>

#include "platform/win32/WindowsApi.h"

namespace {

// ICU's u_charName, of its stable C interface: the code point, the kind of name (2, the
// extended name: a label such as "<control-0001>" where there is no name), the buffer and
// its size, and an error code (above zero for a failure).
using CharNameFunction = std::int32_t(__cdecl*)(std::int32_t code, int nameChoice, char* buffer,
                                                std::int32_t capacity, int* error);
constexpr int ExtendedCharName = 2;

CharNameFunction SystemCharName() {
  static const CharNameFunction function = []() -> CharNameFunction {
    // From System32 only, never from the program's folder or the current one.
    HMODULE icu = LoadLibraryExA("icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (icu == nullptr) return nullptr;
    const FARPROC found = GetProcAddress(icu, "u_charName");
    return found != nullptr
               ? reinterpret_cast<CharNameFunction>(reinterpret_cast<void (*)()>(found))
               : nullptr;
  }();
  return function;
}

}  // namespace

std::string CharacterName(char32_t ch) {
  const CharNameFunction charName = SystemCharName();
  if (charName == nullptr || ch > 0x10FFFF) return {};
  char name[128];  // the longest name in the database has 88 letters
  int error = 0;
  const std::int32_t length = charName(static_cast<std::int32_t>(ch), ExtendedCharName, name,
                                       static_cast<std::int32_t>(sizeof name), &error);
  if (error > 0 || length <= 0 || length >= static_cast<std::int32_t>(sizeof name)) return {};
  return std::string(name, static_cast<size_t>(length));
}
