#include "toolkit/RichTextFormats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/CodePage.h"
#include "platform/Text.h"

namespace {

constexpr std::array<TRichTextMimeType, 6> MimeTypes = {{
    {"text/richtext", TRichTextFormat::Rtf},
    {"text/rtf", TRichTextFormat::Rtf},
    {"application/rtf", TRichTextFormat::Rtf},
    {"text/html", TRichTextFormat::Html},
    {"text/plain;charset=utf-8", TRichTextFormat::PlainText},
    {"text/plain", TRichTextFormat::PlainText},
}};

// The size to write in points, or nothing for the reader's default size.
std::optional<int> WrittenPointSize(int size) {
  if (size == 0) return std::nullopt;
  const long long points = std::llabs(static_cast<long long>(size));
  return static_cast<int>(std::min<long long>(points, RichTextMaxPointSize));
}

enum class TextPiece { Character, Tab, LineBreak };

// Walks the text the way every rich format takes it (see the header): one call per
// character, tab or line break; other control codes are skipped.
template <typename Sink>
void ForEachTextPiece(const AnsiString& text, Sink&& sink) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\t') {
      sink(TextPiece::Tab, byte);
    } else if (byte == '\r' || byte == '\n') {
      if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      sink(TextPiece::LineBreak, byte);
    } else if (byte >= 0x20) {
      sink(TextPiece::Character, byte);
    }
  }
}

std::string HexDigits(unsigned value, int digits) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = Hex[value & 0xF];
  return text;
}

// ---- RTF

// The \fcharset that makes readers decode \'xx with the same code page as \ansicpg; nothing
// for a code page without one, where \ansicpg alone applies.
std::optional<int> RtfCharsetOf(int codePageNumber) {
  switch (codePageNumber) {
    case 1252:
      return 0;
    case 1250:
      return 238;
    case 1251:
      return 204;
    case 1253:
      return 161;
    case 1254:
      return 162;
    case 1255:
      return 177;
    case 1256:
      return 178;
    case 1257:
      return 186;
    case 1258:
      return 163;
    case 874:
      return 222;
    case 932:
      return 128;
    case 936:
      return 134;
    case 949:
      return 129;
    case 950:
      return 136;
    default:
      return std::nullopt;
  }
}

void AppendRtfByte(std::string& rtf, unsigned char byte) {
  rtf += "\\'";
  rtf += HexDigits(byte, 2);
}

// \uN takes a signed 16-bit value and, under \uc1, one fallback character for readers
// without Unicode.
void AppendRtfUnicodeUnit(std::string& rtf, unsigned unit) {
  rtf += "\\u";
  rtf += std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit)));
}

// A character in its Unicode form, the code page's byte as the fallback. Characters beyond
// 16 bits go as a surrogate pair, each half with "?" as its fallback.
void AppendRtfUnicode(std::string& rtf, char32_t ch, unsigned char fallback) {
  if (ch > 0x10FFFF) ch = 0xFFFD;
  if (ch <= 0xFFFF) {
    AppendRtfUnicodeUnit(rtf, ch);
    AppendRtfByte(rtf, fallback);
    return;
  }
  const char32_t offset = ch - 0x10000;
  AppendRtfUnicodeUnit(rtf, 0xD800 + (offset >> 10));
  rtf += '?';
  AppendRtfUnicodeUnit(rtf, 0xDC00 + (offset & 0x3FF));
  rtf += '?';
}

// A printable ASCII character as itself (the three RTF syntax characters escaped), anything
// else in its Unicode form.
void AppendRtfCharacter(std::string& rtf, unsigned char byte, const CodePage& codePage) {
  const char32_t ch = codePage.ToUnicode(byte);
  if (ch == byte && byte >= 0x20 && byte < 0x7F) {
    if (byte == '\\' || byte == '{' || byte == '}') rtf += '\\';
    rtf += static_cast<char>(byte);
  } else {
    AppendRtfUnicode(rtf, ch, byte);
  }
}

// A face name (UTF-8) in the font table, where ";" ends the name and so goes as its byte:
// printable ASCII as itself, every other character in its Unicode form with the code page's
// byte, or "?", as the fallback.
void AppendRtfFaceName(std::string& rtf, std::string_view utf8, const CodePage& codePage) {
  ForEachUtf8Character(utf8, [&](char32_t ch) {
    if (ch == ';' || ch < 0x20) {
      AppendRtfByte(rtf, static_cast<unsigned char>(ch));
    } else if (ch < 0x7F) {
      if (ch == '\\' || ch == '{' || ch == '}') rtf += '\\';
      rtf += static_cast<char>(ch);
    } else {
      AppendRtfUnicode(rtf, ch, codePage.FromUnicode(ch).value_or('?'));
    }
  });
}

// The face a reader is told, and its alternate, in UTF-8.
TCopiedFace CopiedFaceOf(const TRichCharFormat& format, const CodePage& codePage) {
  if (!format.Face.Family.empty()) return format.Face;
  return {codePage.ToUtf8(format.Name), {}};
}

void AppendRtfSwitch(std::string& rtf, const char* word, bool on) {
  rtf += '\\';
  rtf += word;
  if (!on) rtf += '0';
}

// ---- HTML

// For text and for double-quoted attribute values.
std::string HtmlEscaped(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A CSS string. Its quote is one the text lacks where it can be, since some readers (Writer
// among them) decode no escapes; UTF-8 bytes above ASCII pass as they are.
std::string CssString(const std::string& utf8) {
  const char quote =
      utf8.find('\'') != std::string::npos && utf8.find('"') == std::string::npos ? '"' : '\'';
  std::string css(1, quote);
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == quote || c == '\\') {
      css += '\\';
      css += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      css += '\\';
      css += HexDigits(byte, 2);
      css += ' ';
    } else {
      css += c;
    }
  }
  css += quote;
  return css;
}

std::string HtmlStyleOf(const TRichCharFormat& format, const CodePage& codePage) {
  std::string style;
  if (const TCopiedFace face = CopiedFaceOf(format, codePage); !face.Family.empty()) {
    style += "font-family:" + CssString(face.Family);
    if (!face.Alternate.empty()) style += ", " + CssString(face.Alternate);
    style += "; ";
  }
  if (const auto points = WrittenPointSize(format.Size)) {
    style += "font-size:" + std::to_string(*points) + "pt; ";
  }
  style += format.Bold ? "font-weight:bold; " : "font-weight:normal; ";
  style += format.Italic ? "font-style:italic; " : "font-style:normal; ";
  style += "text-decoration:";
  if (format.Underline) style += "underline";
  if (format.Underline && format.StrikeOut) style += ' ';
  if (format.StrikeOut) style += "line-through";
  if (!format.Underline && !format.StrikeOut) style += "none";
  style += "; ";
  if (format.Rgb) style += "color:#" + HexDigits(*format.Rgb & 0xFFFFFF, 6) + "; ";
  // Without it a lone space or tab would be collapsed away.
  style += "white-space:pre";
  return style;
}

}  // namespace

std::span<const TRichTextMimeType> RichTextMimeTypes() { return MimeTypes; }

std::string RichTextAsRtf(const AnsiString& text, const TRichCharFormat& format,
                          const CodePage& codePage) {
  const TCopiedFace face = CopiedFaceOf(format, codePage);
  const bool hasFace = !face.Family.empty();
  const std::optional<int> points = WrittenPointSize(format.Size);
  const std::string halfPoints = points ? std::to_string(*points * 2) : std::string();

  std::string rtf = "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage.Number()) + "\\uc1";
  if (hasFace) {
    rtf += "\\deff0{\\fonttbl{\\f0\\fnil";
    if (const auto charset = RtfCharsetOf(codePage.Number())) {
      rtf += "\\fcharset" + std::to_string(*charset);
    }
    rtf += ' ';
    AppendRtfFaceName(rtf, face.Family, codePage);
    if (!face.Alternate.empty()) {
      rtf += "{\\*\\falt ";
      AppendRtfFaceName(rtf, face.Alternate, codePage);
      rtf += '}';
    }
    rtf += ";}}";
  }
  // The automatic colour is the empty first entry, which \cf0 selects.
  rtf += "{\\colortbl;";
  if (format.Rgb) {
    const unsigned rgb = *format.Rgb;
    rtf += "\\red" + std::to_string((rgb >> 16) & 0xFF) + "\\green" +
           std::to_string((rgb >> 8) & 0xFF) + "\\blue" + std::to_string(rgb & 0xFF) + ";";
  }
  rtf += "}";

  // Right-to-left and East Asian text take their face, size and style from the associated
  // properties; without them such a character would land in the reader's default face.
  rtf += "\\rtlch";
  if (hasFace) rtf += "\\af0";
  if (points) rtf += "\\afs" + halfPoints;
  AppendRtfSwitch(rtf, "ab", format.Bold);
  AppendRtfSwitch(rtf, "ai", format.Italic);
  rtf += "\\ltrch";
  if (hasFace) rtf += "\\dbch\\af0\\loch\\f0";
  if (points) rtf += "\\fs" + halfPoints;
  AppendRtfSwitch(rtf, "b", format.Bold);
  AppendRtfSwitch(rtf, "i", format.Italic);
  rtf += format.Underline ? "\\ul" : "\\ulnone";
  AppendRtfSwitch(rtf, "strike", format.StrikeOut);
  rtf += format.Rgb ? "\\cf1 " : "\\cf0 ";

  ForEachTextPiece(text, [&](TextPiece piece, unsigned char byte) {
    switch (piece) {
      case TextPiece::Tab:
        rtf += "\\tab ";
        break;
      case TextPiece::LineBreak:
        rtf += "\\line ";
        break;
      case TextPiece::Character:
        AppendRtfCharacter(rtf, byte, codePage);
        break;
    }
  });
  rtf += '}';
  return rtf;
}

std::string RichTextAsHtml(const AnsiString& text, const TRichCharFormat& format,
                           const CodePage& codePage) {
  std::string body;
  ForEachTextPiece(text, [&](TextPiece piece, unsigned char byte) {
    switch (piece) {
      case TextPiece::Tab:
        body += '\t';
        break;
      case TextPiece::LineBreak:
        body += "<br>";
        break;
      case TextPiece::Character:
        body += HtmlEscaped(codePage.ToUtf8(std::string(1, static_cast<char>(byte))));
        break;
    }
  });
  // Without the declared charset readers take the bytes for Latin-1.
  return "<html><head><meta charset=\"utf-8\"></head><body><span style=\"" +
         HtmlEscaped(HtmlStyleOf(format, codePage)) + "\">" + body + "</span></body></html>";
}

std::string RichTextAsPlainUtf8(const AnsiString& text, const CodePage& codePage) {
  AnsiString kept = text;
  std::erase(kept, '\0');
  return codePage.ToUtf8(kept);
}

std::string RichTextAs(TRichTextFormat kind, const AnsiString& text, const TRichCharFormat& format,
                       const CodePage& codePage) {
  switch (kind) {
    case TRichTextFormat::Rtf:
      return RichTextAsRtf(text, format, codePage);
    case TRichTextFormat::Html:
      return RichTextAsHtml(text, format, codePage);
    case TRichTextFormat::PlainText:
      break;
  }
  return RichTextAsPlainUtf8(text, codePage);
}
