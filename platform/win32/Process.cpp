// The running program on Windows.

#include "platform/Process.h"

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

// Windows' heap gives large blocks back by itself.
void KeepLargeBlocksOutOfTheHeap() {}
