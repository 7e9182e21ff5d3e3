#pragma once
// The documents that the rich-text editor puts on the clipboard for its selection: one text
// with one character format, written as RTF, as HTML and as plain text. Pure functions: the
// editor chooses what to write, the clipboard code decides where it goes.
//
// What a reader gets from the format:
// - Name: the face. An empty name writes no face, so the reader keeps its default face.
//   Where Face names a family, the reader gets that (whole, in Unicode) in Name's place, with
//   its alternate: RTF's \falt, the second family of HTML's font-family.
// - Size, in points: 0 writes no size (the reader's default size, as a font of height 0
//   asks the platform for its default); a negative size is a cell height of that many
//   points, and without the face's metrics the nearest size to write is that many points;
//   sizes are capped at RichTextMaxPointSize.
// - Bold, Italic, Underline, StrikeOut: each written explicitly on or off, so the pasted
//   text never inherits an effect from where it lands.
// - Rgb: nothing is the automatic colour (the reader's own text colour); otherwise the
//   colour 0xRRGGBB (higher bits are ignored).
//
// What a reader gets from the text (code-page bytes, usually one character, maybe empty):
// - a tab stays a tab;
// - CR, LF and the pair CR LF are each one line break;
// - other codes below 32 are no text in RTF or HTML and are left out of them; the plain
//   text keeps them, all but the zero byte, which would end the text for many readers;
// - every other byte is the character that the code page gives it.

#include <optional>
#include <span>
#include <string>

#include "toolkit/System.h"

class CodePage;

// The largest size written, in points: the largest that word processors take, and one whose
// half-points and twentieths of a point fit the signed 16-bit values of RTF.
inline constexpr int RichTextMaxPointSize = 1638;

// A face as other programs are told it, in UTF-8: the family, and the one to use where the
// reader has not that family (empty: none).
struct TCopiedFace {
  std::string Family;
  std::string Alternate;
  bool operator==(const TCopiedFace&) const = default;
};

// The character format of the editor's selection.
struct TRichCharFormat {
  AnsiString Name;   // code-page bytes
  TCopiedFace Face;  // where empty, Name is the face
  int Size = 0;      // points, signed 32-bit as the font holds it
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::optional<unsigned> Rgb;  // nothing: the automatic colour; else 0xRRGGBB
};

enum class TRichTextFormat { Rtf, Html, PlainText };

struct TRichTextMimeType {
  const char* Name;
  TRichTextFormat Format;
};

// The MIME types to offer together in one clipboard content, most faithful first. RTF goes
// under the names that word processors on Linux read ("text/richtext" and "text/rtf" for
// LibreOffice Writer, "application/rtf" for others); HTML keeps the formatting where RTF is
// not read; plain text is the alternative for everything else.
std::span<const TRichTextMimeType> RichTextMimeTypes();

// RTF in 7-bit ASCII: the code page declared, a font table holding the face with the
// matching character set, a colour table, and the text in the format. Non-ASCII characters
// are written in their Unicode form with the code page's byte as the fallback.
std::string RichTextAsRtf(const AnsiString& text, const TRichCharFormat& format,
                          const CodePage& codePage);

// An HTML document in UTF-8 holding the text in one span whose inline style carries the
// format (inline styles are the only ones that survive a paste).
std::string RichTextAsHtml(const AnsiString& text, const TRichCharFormat& format,
                           const CodePage& codePage);

// The text in UTF-8.
std::string RichTextAsPlainUtf8(const AnsiString& text, const CodePage& codePage);

// The document of one of the formats above.
std::string RichTextAs(TRichTextFormat kind, const AnsiString& text, const TRichCharFormat& format,
                       const CodePage& codePage);
