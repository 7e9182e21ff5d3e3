// The running program on Windows.

#include "platform/Process.h"

#include <io.h>

#include <cstdio>
#include <vector>

#include "platform/win32/WindowsApi.h"

std::string ExecutablePath() {
  // A long path does not fit MAX_PATH; the buffer grows until the name fits.
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<char> buffer(size);
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return std::string(buffer.data(), length);
  }
  return {};
}

void WriteToStartingConsole() {
  // A handle that names nothing: none given, or a parent's that means nothing here.
  const auto none = [](DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
           GetFileType(handle) == FILE_TYPE_UNKNOWN;
  };
  const bool noOutput = none(STD_OUTPUT_HANDLE);
  const bool noError = none(STD_ERROR_HANDLE);
  if (!noOutput && !noError) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (noOutput && std::freopen("CONOUT$", "w", stdout) != nullptr) {
    SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout))));
  }
  if (noError && std::freopen("CONOUT$", "w", stderr) != nullptr) {
    SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
  }
}

// Windows' heap gives large blocks back by itself.
void KeepLargeBlocksOutOfTheHeap() {}
