// The file functions of SysUtils on Windows: the system's own path rules (drive letters,
// "\" and "/", UNC names), its directory search and its file times.

#include "platform/win32/WindowsApi.h"
#include "toolkit/SysUtils.h"

namespace {

// A text with a zero byte inside cannot name a file; the system would read only its
// first part.
bool IsUsablePath(const AnsiString& path) {
  return !path.empty() && path.find('\0') == AnsiString::npos;
}

// The last write time as local time in the packed form; 0 where the form cannot hold it.
int PackedLocalTime(const FILETIME& written) {
  FILETIME local{};
  WORD date = 0;
  WORD time = 0;
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToDosDateTime(&local, &date, &time)) {
    return 0;
  }
  return static_cast<int>(static_cast<unsigned>(date) << 16 | time);
}

}  // namespace

AnsiString ExpandFileName(const AnsiString& fileName) {
  if (!IsUsablePath(fileName)) return fileName;
  const DWORD needed = GetFullPathNameA(fileName.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return fileName;
  AnsiString full(needed, '\0');
  const DWORD written = GetFullPathNameA(fileName.c_str(), needed, full.data(), nullptr);
  if (written == 0 || written >= needed) return fileName;
  full.resize(written);
  return full;
}

int FindFirst(const AnsiString& path, int attr, TSearchRec& searchRec) {
  if (!IsUsablePath(path)) return ERROR_FILE_NOT_FOUND;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error != 0 ? static_cast<int>(error) : ERROR_FILE_NOT_FOUND;
  }
  // The fa* bits are the system's own attribute bits.
  int attributes = 0;
  bool more = true;
  for (; more; more = FindNextFileA(search, &found) != 0) {
    attributes = static_cast<int>(found.dwFileAttributes) & faAnyFile;
    if ((attributes & (faHidden | faSysFile | faDirectory) & ~attr) == 0) break;
  }
  ::FindClose(search);
  if (!more) return ERROR_FILE_NOT_FOUND;
  searchRec.Name = found.cFileName;
  searchRec.Attr = attributes;
  searchRec.Size =
      (attributes & faDirectory) != 0
          ? 0
          : static_cast<long long>(static_cast<unsigned long long>(found.nFileSizeHigh) << 32 |
                                   found.nFileSizeLow);
  searchRec.Time = PackedLocalTime(found.ftLastWriteTime);
  return 0;
}

void FindClose(TSearchRec&) {
  // The search handle is closed as soon as the entry is read.
}

bool FileExists(const AnsiString& fileName) {
  if (!IsUsablePath(fileName)) return false;
  const DWORD attributes = GetFileAttributesA(fileName.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
