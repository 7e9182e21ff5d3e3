#include "platform/linux/PageBlocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

std::size_t PageSize() {
  static const std::size_t size = [] {
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : std::size_t{4096};
  }();
  return size;
}

}  // namespace

std::size_t PageBlockSize(std::size_t bytes) {
  const std::size_t page = PageSize();
  if (bytes > SIZE_MAX - page) return SIZE_MAX;  // no system has room for it
  return (bytes + page - 1) / page * page;
}

void* TakePageBlock(std::size_t bytes) {
  if (bytes == 0 || PageBlockSize(bytes) == SIZE_MAX) return nullptr;
  void* block = mmap(nullptr, PageBlockSize(bytes), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void GivePageBlockBack(void* block, std::size_t bytes) {
  if (block != nullptr) munmap(block, PageBlockSize(bytes));
}
