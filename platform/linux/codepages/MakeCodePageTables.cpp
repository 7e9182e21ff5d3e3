// Writes the byte-to-character tables of the code pages that the platform knows, as C++
// source, from the converters of the build machine's Qt (ICU). The program then needs no
// converter, and none of ICU's data, at run time.
//
//   make_code_page_tables <output file>

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <cstdio>

namespace {

struct Known {
  int number;
  const char* converter;
};

// The converter names by which ICU knows each Windows code page.
constexpr Known KnownCodePages[] = {
    {874, "windows-874"},   {932, "Shift_JIS"},     {936, "GBK"},           {949, "windows-949"},
    {950, "Big5"},          {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"},
    {1257, "windows-1257"}, {1258, "windows-1258"},
};

// The character of one byte read alone, or 0 when it has none of its own: a lead byte of a
// double-byte code page, an unassigned slot, or a C1 control that stands in for one.
char32_t CharacterOf(const char* converter, int byte) {
  if (byte == 0) return 0;
  QStringDecoder decoder(converter, QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return 0;
  const char one = static_cast<char>(byte);
  const QString decoded = decoder.decode(QByteArrayView(&one, 1));
  if (decoded.size() != 1 || decoder.hasError() || decoded.at(0) == QChar::ReplacementCharacter ||
      (byte >= 0x80 && decoded.at(0).unicode() < 0x20)) {
    return 0;
  }
  return decoded.at(0).unicode();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_code_page_tables <output file>\n");
    return 2;
  }
  QByteArray text =
      "// Made at build time by make_code_page_tables from the converters of Qt (ICU).\n"
      "// Each entry: the code page's number, then the character of each byte, 0 where the\n"
      "// byte has none of its own (byte 0 is the character 0 in every code page).\n";
  for (const Known& known : KnownCodePages) {
    if (!QStringDecoder(known.converter).isValid()) {
      std::fprintf(stderr, "make_code_page_tables: no converter %s\n", known.converter);
      return 1;
    }
    text += "{" + QByteArray::number(known.number) + ", {";
    for (int byte = 0; byte < 256; ++byte) {
      if (byte % 8 == 0) text += "\n    ";
      text += "0x" + QByteArray::number(static_cast<uint>(CharacterOf(known.converter, byte)), 16) +
              ",";
    }
    text += "}},\n";
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
    std::fprintf(stderr, "make_code_page_tables: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
