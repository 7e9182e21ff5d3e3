// verquery FILE
//
// Prints what the version step reads from FILE through the version functions:
//   size N                     the block size, 0 when there is no version resource
//   translation LLLL CCCC      the first language and code page, or "translation none"
//   Key found VALUE            for each of the ten keys in order, or "Key missing"
// VALUE is the value's text as its bytes stand. The exit status is 0 whenever FILE could be
// read, 1 when it could not, 2 for a wrong command line.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "about/FileFacts.h"
#include "platform/VersionInfo.h"
#include "platform/WinResources.h"

namespace {

struct Translation {
  unsigned language;
  unsigned codePage;
};

std::optional<Translation> FirstTranslation(const void* block) {
  void* value = nullptr;
  unsigned length = 0;
  if (!VerQueryValueA(block, "\\VarFileInfo\\Translation", &value, &length) || length < 4)
    return std::nullopt;
  const auto* bytes = static_cast<const unsigned char*>(value);
  return Translation{bytes[0] | unsigned(bytes[1]) << 8, bytes[2] | unsigned(bytes[3]) << 8};
}

// The value text: up to its first zero, and no longer than the length the query reports.
std::optional<std::string> ValueText(const void* block, const std::string& subBlock) {
  void* value = nullptr;
  unsigned length = 0;
  if (!VerQueryValueA(block, subBlock.c_str(), &value, &length) || length == 0) return std::nullopt;
  const char* text = static_cast<const char*>(value);
  return std::string(text, strnlen(text, length));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: verquery FILE\n");
    return 2;
  }
  FileSource file(argv[1]);
  if (!file.IsOpen()) {
    std::fprintf(stderr, "verquery: cannot read %s\n", argv[1]);
    return 1;
  }

  std::vector<unsigned char> resource = ReadVersionResource(file);
  unsigned long size = VersionBlockSize(resource);
  std::printf("size %lu\n", size);

  // As the about box does: the block 10 bytes larger than the size, filled with the size.
  std::vector<unsigned char> block(size + 10);
  void* unused = nullptr;
  bool read = size > 0 && FillVersionBlock(resource, size, block.data()) &&
              VerQueryValueA(block.data(), "\\", &unused, nullptr);
  std::optional<Translation> translation;
  if (read) translation = FirstTranslation(block.data());
  if (translation)
    std::printf("translation %04X %04X\n", translation->language, translation->codePage);
  else
    std::printf("translation none\n");

  for (const char* key : VersionKeys) {
    std::optional<std::string> text;
    if (translation) {
      char table[10];
      std::snprintf(table, sizeof table, "%04X%04X", translation->language, translation->codePage);
      text = ValueText(block.data(), std::string("\\StringFileInfo\\") + table + "\\" + key);
    }
    std::fputs(key, stdout);
    if (text) {
      std::fputs(" found ", stdout);
      std::fwrite(text->data(), 1, text->size(), stdout);
    } else {
      std::fputs(" missing", stdout);
    }
    std::fputc('\n', stdout);
  }
  return 0;
}
