#include "platform/Process.h"

#include <malloc.h>
#include <unistd.h>

#include <climits>

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<size_t>(length));
}

void KeepLargeBlocksOutOfTheHeap() {
#ifdef M_MMAP_THRESHOLD
  // A fixed threshold also stops the C library raising it after such a block is freed.
  mallopt(M_MMAP_THRESHOLD, 16 * 1024);
#endif
}
