// libFuzzer target for the code pages: each input is taken as 8-bit text and as UTF-8 text in
// every code page the platform knows. Text made from bytes must be valid UTF-8, and text made
// from UTF-8 has one byte for each character it held.

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const int number :
       {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
    const CodePage page = CodePage::ForNumber(number);
    const std::string utf8 = page.ToUtf8(input);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.toUtf8().toStdString() != utf8) __builtin_trap();
    if (static_cast<std::size_t>(text.toUcs4().size()) != input.size()) __builtin_trap();
    const std::string bytes = page.FromUtf8(input);
    const QString typed = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
    if (bytes.size() != static_cast<std::size_t>(typed.toUcs4().size())) __builtin_trap();
  }
  return 0;
}
