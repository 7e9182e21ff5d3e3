// What the toolkit's backend-neutral units ask of the Win32 backend.

#include "toolkit/Backend.h"

#include <cctype>

#include "platform/win32/WindowsApi.h"

namespace {

// A file's resource name, as resources/winres.cmake spells it: its source path in
// capitals, every character but letters and digits made "_".
std::string ResourceName(const AnsiString& resourcePath) {
  std::string name;
  for (const char ch : resourcePath) {
    const auto byte = static_cast<unsigned char>(ch);
    name += std::isalnum(byte) != 0 && byte < 0x80 ? static_cast<char>(std::toupper(byte)) : '_';
  }
  return name;
}

}  // namespace

std::optional<std::string> ProgramResource(const AnsiString& resourcePath) {
  const std::string name = ResourceName(resourcePath);
  HRSRC found = FindResourceA(nullptr, name.c_str(), RT_RCDATA);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const DWORD size = SizeofResource(nullptr, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  return std::string(static_cast<const char*>(bytes), size);
}

bool SameTextIgnoringCase(const AnsiString& left, const AnsiString& right) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(),
                        static_cast<int>(left.size()), right.data(),
                        static_cast<int>(right.size())) == CSTR_EQUAL;
}
