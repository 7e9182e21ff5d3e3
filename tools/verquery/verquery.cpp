// verquery FILE
//
// Prints what the version step reads from FILE through the version functions:
//   size N                     the block size, 0 when there is no version resource
//   translation LLLL CCCC      the first language and code page, or "translation none"
//   Key found VALUE            for each of the ten keys in order, or "Key missing"
// VALUE is the value's text as its bytes stand. The exit status is 0 whenever FILE could be
// read, 1 when it could not, 2 for a wrong command line.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "about/FileFacts.h"
#include "about/VersionQuery.h"
#include "platform/VersionInfo.h"
#include "platform/linux/WinResources.h"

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
  bool read = size > 0 && FillVersionBlock(resource, size, block.data()) && HasRootBlock(block);
  std::optional<TTranslation> translation;
  if (read) translation = FirstTranslation(block);
  if (translation)
    std::printf("translation %04X %04X\n", unsigned(translation->Language),
                unsigned(translation->CodePage));
  else
    std::printf("translation none\n");

  for (const char* key : VersionKeys) {
    std::optional<std::string> text;
    // The whole value, where the about box cuts a long one: the tool shows what is there.
    if (translation)
      text = VersionValueText(block, StringSubBlock(*translation, key), std::string::npos);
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
