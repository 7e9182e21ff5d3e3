// libFuzzer target for the resource readers: each input is read as a whole file (PE, ELF
// with embedded .res data, or neither) and as a version resource on its own. Blocks are
// allocated at exactly the size asked for, so that AddressSanitizer sees any overrun.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/VersionInfo.h"
#include "platform/linux/WinResources.h"

namespace {

// Reads every byte of a value, which must lie inside its block.
void Touch(const std::vector<unsigned char>& block, const void* value, unsigned length) {
  const auto* at = static_cast<const unsigned char*>(value);
  if (at < block.data() || length > block.size() ||
      at - block.data() > std::ptrdiff_t(block.size() - length))
    __builtin_trap();
  volatile unsigned sum = 0;
  for (unsigned i = 0; i < length; ++i) sum = sum + at[i];
}

void Query(const std::vector<unsigned char>& block, const std::string& path) {
  void* value = nullptr;
  unsigned length = 0;
  if (VerQueryValueA(block.data(), path.c_str(), &value, &length)) Touch(block, value, length);
}

void ExerciseVersion(std::span<const unsigned char> resource) {
  unsigned long size = VersionBlockSize(resource);
  if (size == 0) return;
  // Whether a smaller block is refused or not, nothing may be written past its end.
  std::vector<unsigned char> small(size - 1);
  FillVersionBlock(resource, small.size(), small.data());
  std::vector<unsigned char> block(size);
  if (!FillVersionBlock(resource, size, block.data())) __builtin_trap();

  Query(block, "\\");
  Query(block, "\\VarFileInfo\\Translation");
  Query(block, "\\\\StringFileInfo\\\\");
  void* table = nullptr;
  unsigned length = 0;
  if (VerQueryValueA(block.data(), "\\varfileinfo\\translation", &table, &length) && length >= 4) {
    const auto* pair = static_cast<const unsigned char*>(table);
    char name[10];
    std::snprintf(name, sizeof name, "%02X%02X%02X%02X", pair[1], pair[0], pair[3], pair[2]);
    for (const char* key : {"CompanyName", "ProductName", "FileDescription", "ProductVersion",
                            "FileVersion", "LegalCopyright", "Comments", "InternalName",
                            "OriginalFilename", "LegalTrademarks", "companyname\\deeper"})
      Query(block, std::string("\\StringFileInfo\\") + name + "\\" + key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const unsigned char> bytes(data, size);
  MemorySource file(bytes);
  ExerciseVersion(ReadVersionResource(file));
  ReadFirstIcon(file);
  ExerciseVersion(bytes);
  return 0;
}
