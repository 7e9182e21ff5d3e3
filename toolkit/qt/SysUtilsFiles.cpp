// The file functions of SysUtils over the POSIX file system (the Qt build's); the Windows
// build has its own in toolkit/win32/SysUtilsFiles.cpp.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/FileNames.h"
#include "toolkit/SysUtils.h"

namespace {

// A text with a zero byte inside cannot name a file; the system would read only its
// first part.
bool IsUsablePath(const AnsiString& path) {
  return !path.empty() && path.find('\0') == AnsiString::npos;
}

AnsiString CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() >= 65536) return {};
    buffer.resize(buffer.size() * 2);
  }
  return FileNameFromSystem(buffer.data());
}

// Local time in the packed form; 0 where the form cannot hold it.
int PackedLocalTime(time_t time) {
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return 0;
  const int year = local.tm_year + 1900;
  if (year < 1980 || year > 2107) return 0;
  const int second = std::min(local.tm_sec, 59);  // a leap second has no packed form
  const std::uint32_t packed = static_cast<std::uint32_t>(year - 1980) << 25 |
                               static_cast<std::uint32_t>(local.tm_mon + 1) << 21 |
                               static_cast<std::uint32_t>(local.tm_mday) << 16 |
                               static_cast<std::uint32_t>(local.tm_hour) << 11 |
                               static_cast<std::uint32_t>(local.tm_min) << 5 |
                               static_cast<std::uint32_t>(second / 2);
  return static_cast<int>(packed);
}

AnsiString LastComponent(const AnsiString& path) {
  const size_t end = path.find_last_not_of('/');
  if (end == AnsiString::npos) return {};
  const size_t slash = path.rfind('/', end);
  return path.substr(slash == AnsiString::npos ? 0 : slash + 1,
                     end - (slash == AnsiString::npos ? 0 : slash + 1) + 1);
}

}  // namespace

AnsiString ExpandFileName(const AnsiString& fileName) {
  if (fileName.empty()) return {};
  AnsiString full = fileName;
  if (fileName[0] != '/') {
    const AnsiString current = CurrentDirectory();
    if (current.empty()) return fileName;
    full = current + "/" + fileName;
  }

  std::vector<std::string_view> components;
  std::string_view rest(full);
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view component = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (!components.empty()) components.pop_back();
      continue;
    }
    components.push_back(component);
  }

  AnsiString expanded;
  for (std::string_view component : components) {
    expanded += '/';
    expanded += component;
  }
  if (expanded.empty() || fileName.back() == '/') expanded += '/';
  return expanded;
}

int FindFirst(const AnsiString& path, int attr, TSearchRec& searchRec) {
  if (!IsUsablePath(path)) return ENOENT;
  struct stat status {};
  if (stat(FileNameToSystem(path).c_str(), &status) != 0) return errno != 0 ? errno : ENOENT;

  const AnsiString name = LastComponent(path);
  int attributes = 0;
  if (S_ISDIR(status.st_mode))
    attributes |= faDirectory;
  else if (!S_ISREG(status.st_mode))
    attributes |= faSysFile;  // devices, pipes and sockets
  if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= faHidden;
  if ((status.st_mode & S_IWUSR) == 0) attributes |= faReadOnly;
  if ((attributes & (faHidden | faSysFile | faDirectory) & ~attr) != 0) return ENOENT;

  searchRec.Name = name;
  searchRec.Attr = attributes;
  searchRec.Size = S_ISDIR(status.st_mode) ? 0 : static_cast<long long>(status.st_size);
  searchRec.Time = PackedLocalTime(status.st_mtime);
  return 0;
}

void FindClose(TSearchRec&) {
  // The lookup keeps no system handle open, so there is nothing to release.
}

bool FileExists(const AnsiString& fileName) {
  struct stat status {};
  return IsUsablePath(fileName) && stat(FileNameToSystem(fileName).c_str(), &status) == 0 &&
         S_ISREG(status.st_mode);
}
