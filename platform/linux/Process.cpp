#include "platform/Process.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

namespace {

// The system's link to the running program's image: readable as long as the program runs,
// also once its file has been replaced or removed.
constexpr const char* RunningImage = "/proc/self/exe";

// What the system appends to the name of a file that has been removed, renamed over included.
constexpr std::string_view DeletedMark = " (deleted)";

// The system's list of the process's mappings holds some hundred lines; more than this is not
// a list the program could have.
constexpr std::size_t MaxMappingsBytes = 64 * 1024 * 1024;

// The link read whole, however long; empty when the system does not give it (it gives none
// for a path longer than its own buffer of 4 096 bytes).
std::string LinkTarget() {
  std::vector<char> buffer(512);
  for (;;) {
    const ssize_t length = readlink(RunningImage, buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string WholeFile(const char* path, std::size_t limit) {
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  std::string text;
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(descriptor, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || text.size() + static_cast<std::size_t>(got) > limit) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  close(descriptor);
  return text;
}

// The name of the file mapped from device `device` and inode `inode` in the process's list
// of mappings, which spells names of any length; empty when none is. The list writes a line
// break in a name as \012.
std::string MappedName(dev_t device, ino_t inode) {
  const std::string mappings = WholeFile("/proc/self/maps", MaxMappingsBytes);
  std::string_view rest(mappings);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // address range, permissions, offset, major:minor, inode, name
    std::string_view fields[5];
    bool complete = true;
    for (std::string_view& field : fields) {
      const std::size_t start = line.find_first_not_of(' ');
      const std::size_t stop = line.find(' ', start);
      if (start == std::string_view::npos || stop == std::string_view::npos) {
        complete = false;
        break;
      }
      field = line.substr(start, stop - start);
      line.remove_prefix(stop);
    }
    if (!complete) continue;
    const std::size_t colon = fields[3].find(':');
    unsigned major = 0;
    unsigned minor = 0;
    unsigned long long number = 0;
    if (colon == std::string_view::npos ||
        std::from_chars(fields[3].data(), fields[3].data() + colon, major, 16).ec != std::errc() ||
        std::from_chars(fields[3].data() + colon + 1, fields[3].data() + fields[3].size(), minor,
                        16)
                .ec != std::errc() ||
        std::from_chars(fields[4].data(), fields[4].data() + fields[4].size(), number).ec !=
            std::errc()) {
      continue;
    }
    if (makedev(major, minor) != device || number != inode) continue;
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || line[start] != '/') continue;
    std::string name;
    for (std::string_view text = line.substr(start); !text.empty();) {
      if (text.starts_with("\\012")) {
        name += '\n';
        text.remove_prefix(4);
      } else {
        name += text.front();
        text.remove_prefix(1);
      }
    }
    return name;
  }
  return {};
}

}  // namespace

std::string ExecutablePath() {
  struct stat image {};
  if (stat(RunningImage, &image) != 0) return {};
  std::string path = LinkTarget();
  if (path.empty()) path = MappedName(image.st_dev, image.st_ino);
  // A program whose file has been replaced or removed has no link left to its image; the
  // name the system then shows carries the mark, which is no part of it.
  if (image.st_nlink == 0 && path.ends_with(DeletedMark))
    path.resize(path.size() - DeletedMark.size());
  return path;
}

std::string ExecutableImage() { return RunningImage; }

// A program on Linux has the standard output of whatever started it.
void WriteToStartingConsole() {}

void KeepLargeBlocksOutOfTheHeap() {
#ifdef M_MMAP_THRESHOLD
  // A fixed threshold also stops the C library raising it after such a block is freed.
  mallopt(M_MMAP_THRESHOLD, 16 * 1024);
#endif
}
