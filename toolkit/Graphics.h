#pragma once
// Colours, fonts, brushes and the canvas that controls paint on.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Dib.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "toolkit/Classes.h"

// A colour is either an RGB value (0x00BBGGRR) or, with the top bit set, a reference to a
// colour of the desktop's palette, resolved each time it is used (a dark theme gives dark
// system colours).
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
inline constexpr TColor clHighlight = static_cast<TColor>(0x8000000D);
inline constexpr TColor clHighlightText = static_cast<TColor>(0x8000000E);
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);

inline constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr bool IsSystemColor(TColor color) { return color < 0; }

// The RGB value of a colour, a system colour taken at its current value.
TColor ColorToRGB(TColor color);

// The colours that form descriptions name.
inline constexpr TEnumName<TColor> ColorNames[] = {
    {"clBlack", clBlack},         {"clMaroon", clMaroon},
    {"clGreen", clGreen},         {"clNavy", clNavy},
    {"clTeal", clTeal},           {"clGray", clGray},
    {"clSilver", clSilver},       {"clRed", clRed},
    {"clBlue", clBlue},           {"clWhite", clWhite},
    {"clWindow", clWindow},       {"clWindowText", clWindowText},
    {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace}};

// Parses "clWindowText", "clBlue" or a number, as a form description writes a colour.
TColor ColorFromName(const TPropertyValue& value);

struct TPoint {
  int X = 0;
  int Y = 0;
};

struct TSize {
  int cx = 0;
  int cy = 0;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
inline constexpr TEnumName<TFontStyle> FontStyleNames[] = {{"fsBold", fsBold},
                                                           {"fsItalic", fsItalic},
                                                           {"fsUnderline", fsUnderline},
                                                           {"fsStrikeOut", fsStrikeOut}};

// A set of font styles: `Style << fsBold` adds, `Style >> fsBold` removes.
class TFontStyles {
 public:
  TFontStyles() = default;
  TFontStyles& operator<<(TFontStyle style) {
    FBits |= Bit(style);
    return *this;
  }
  TFontStyles& operator>>(TFontStyle style) {
    FBits &= ~Bit(style);
    return *this;
  }
  bool Contains(TFontStyle style) const { return (FBits & Bit(style)) != 0; }
  bool Empty() const { return FBits == 0; }
  bool operator==(const TFontStyles&) const = default;

 private:
  static unsigned Bit(TFontStyle style) { return 1u << static_cast<unsigned>(style); }
  unsigned FBits = 0;
};

enum TFontPitch { fpDefault, fpVariable, fpFixed };
inline constexpr TEnumName<TFontPitch> FontPitchNames[] = {
    {"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed}};

using TFontCharset = std::uint8_t;  // ANSI_CHARSET, DEFAULT_CHARSET, ...
// The character sets that descriptions name.
inline constexpr TEnumName<TFontCharset> FontCharsetNames[] = {
    {"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}};

// The screen's vertical pixels per logical inch, as fonts convert points and pixels.
int ScreenPixelsPerInch();

// Multiplies and divides to the nearest integer, halves away from zero, in 64 bits.
long long MulDiv64(long long number, long long numerator, long long denominator);

// The resolution that form descriptions are designed at, and the one that pictures are drawn
// at pixel for pixel.
inline constexpr int DesignPixelsPerInch = 96;
// The resolutions a form is laid out at: beyond them a description's value or a window's
// report is not believed.
inline constexpr int MinPixelsPerInch = 24;
inline constexpr int MaxPixelsPerInch = 2400;

// A length of a layout at `from` pixels per inch, at `to` pixels per inch (rounded to the
// nearest pixel); from 0 it stays.
int ScaledLength(int length, int to, int from);

// `picture` at `width` x `height` pixels: each pixel of the result is the average of the
// pixels it covers, weighted by coverage (alpha premultiplied), so that a whole factor
// enlarges each pixel to a block of the same colour (crisp), and any other factor keeps the
// edges as sharp as the grid of pixels allows. Sides are bounded by MaxDibSide; an empty
// picture or size gives an empty picture.
DibPicture ScaledPicture(const DibPicture& picture, int width, int height);

// The font name that stands for the desktop's general font, whichever family that is; the
// screen's font list offers it first.
inline constexpr char DefaultFontName[] = "Default";

// The family that text in a font of this name is drawn in, as a platform family name: the
// general font's own family for DefaultFontName, the name itself for any other. What is drawn
// and what is handed to other programs (the copied rich text) name the same face by it.
AnsiString DrawnFamilyName(const AnsiString& fontName);

struct TCopiedFace;
// The face that other programs are told for text in a font of this name (the copied rich
// text): the family it is drawn in, by its own whole name, and the name as chosen for the
// alternate where the desktop draws another family in its place.
TCopiedFace CopiedFace(const AnsiString& fontName);

// The largest character height in pixels that text is drawn at, whatever a font's size
// holds: a larger glyph would take memory and time without bound, and no screen shows it.
inline constexpr int MaxDrawnPixelSize = 1000;

// The height a font of Height `height` is drawn at: the same, with neither a character
// height (negative) nor a cell height (positive) beyond MaxDrawnPixelSize pixels; 0, the
// platform's default, stays.
int DrawnFontHeight(int height);

// A font. Its size in points and its pixel height are two views of one value, converted at
// the font's resolution, PixelsPerInch (the screen's unless a form says otherwise): Height =
// -MulDiv(Size, ppi, 72). A negative height is a character height, a positive one a cell
// height with internal leading, 0 the platform's default. The value stays as set, however
// large: only drawing bounds it. A form description's Height is at the description's own
// resolution (TFormReader::DesignPixelsPerInch).
struct TDesktopFont;

class TFont : public TPersistent {
 public:
  TFont();
  ~TFont() override;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const AnsiString& Name() const { return FName; }
  // The name is kept whole up to MaxFaceNameLength bytes, a longer one cut to that; an empty
  // name leaves the name as it is.
  void SetName(const AnsiString& name);
  int Size() const { return FSize; }
  void SetSize(int size);
  int Height() const;
  void SetHeight(int height);
  // The resolution that Size and Height convert at. A new one keeps the size in points and
  // gives the height at it, as a form that moves to another screen shows the same text
  // size; a value outside MinPixelsPerInch..MaxPixelsPerInch is ignored.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int pixelsPerInch);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch pitch);

  // Copies every attribute of `source`.
  void Assign(const TFont& source);
  bool SameAs(const TFont& other) const;

  // Told after every change; a control repaints from it.
  void SetOnChange(std::function<void()> handler) { FOnChange = std::move(handler); }

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TFont>& PublishedProperties();

  // The desktop's font for this one, made by the backend once per change of what it depends
  // on (finding a family in the font system is far too slow for every cell), and kept here
  // as the font's one opaque backend part.
  friend const TDesktopFont& DesktopFontOf(const TFont& font);

  void Changed();
  // A change of what the desktop's font depends on: everything but the colour.
  void FaceChanged();

  mutable std::shared_ptr<const TDesktopFont> FDesktopFont;
  AnsiString FName;
  long long FHeight;  // wide enough for the height of any 32-bit size
  int FSize;
  int FPixelsPerInch;
  TFontStyles FStyle;
  TColor FColor;
  TFontCharset FCharset;
  TFontPitch FPitch;
  std::function<void()> FOnChange;
};

class TBrush {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }

 private:
  TColor FColor = clWhite;
};

class TCanvasPainter;

// Where a control paints: a font, a brush, and the drawing of rectangles and 8-bit text.
// Outside painting the canvas measures text but draws nothing.
class TCanvas {
 public:
  TFont* Font() { return &FFont; }
  TBrush* Brush() { return &FBrush; }

  void FillRect(const TRect& rect);
  // The width and full line height of 8-bit text in the canvas font.
  int TextWidth(const AnsiString& text);
  int TextHeight(const AnsiString& text);
  // Draws 8-bit text through the code page with its top left corner at (x, y), over the
  // brush colour, in the canvas font alone (no other font fills in missing glyphs); not
  // clipped to the cell being painted.
  void TextOut(int x, int y, const AnsiString& text);
  // Draws `text` inside `clip` only, its top left corner at (x, y).
  void TextRect(const TRect& clip, int x, int y, const AnsiString& text);
  // A dotted rectangle along the inside of `rect`, inverting the pixels it touches.
  void DrawFocusRect(const TRect& rect);

 private:
  // The grid paints its cells through its canvas.
  friend class TStringGrid;
  // The painter of the current paint event, or none; what waits is drawn as the paint ends.
  void BeginPaint(TCanvasPainter* painter) { FPainter = painter; }
  void EndPaint();
  // A cell's own background in the brush colour, and its text (none for nullptr) at (x, y)
  // within it in the canvas font, as FillRect and TextRect draw them; it waits for what is
  // drawn next, and a fill over all of it draws it never: an OnDrawCell that fills its cell
  // first leaves nothing of it to show.
  void DrawCellLater(const TRect& cell, const AnsiString* text, int x, int y);
  // Draws the cell that waits, if one does.
  void DrawWaitingCell();

  // The backend's drawing, in the painter's context: a rectangle of one colour; text over its
  // background colour, `area` (where there is one) filled with that colour first and, when
  // `clipped`, the text kept inside it; a focus rectangle.
  void PaintFill(const TRect& rect, TColor colour);
  void PaintText(TFont& font, TColor background, const TRect* area, bool clipped, int x, int y,
                 const AnsiString& text);
  void PaintFocusRect(const TRect& rect);

  TFont FFont;
  TBrush FBrush;
  TCanvasPainter* FPainter = nullptr;
  // The cell that waits (DrawCellLater), with the font and the brush colour it is drawn in,
  // or a fill that waits (no text).
  bool FCellWaiting = false;
  TRect FWaitingCell;
  TColor FWaitingBrush = clWhite;
  TFont FWaitingFont;
  std::optional<AnsiString> FWaitingText;
  int FWaitingX = 0;
  int FWaitingY = 0;
};

// An icon, holding the handle it was given until it is released or replaced.
class TIcon {
 public:
  TIcon() = default;
  ~TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  HICON Handle() const { return FHandle; }
  // Takes the handle over; the one held so far is destroyed.
  void SetHandle(HICON handle);
  // Gives the handle up without destroying it.
  HICON ReleaseHandle();

 private:
  HICON FHandle = nullptr;
};

struct TPictureData;

// What an image control shows: nothing, an icon, or a picture compiled into the program.
class TPicture {
 public:
  TPicture();
  ~TPicture();

  // Makes the picture an icon and gives access to it.
  TIcon* Icon();
  // The icon, when the picture is one.
  const TIcon* CurrentIcon() const { return FIcon.get(); }
  // A picture compiled into the program (":/resources/images/banner.bmp" is
  // "resources/images/banner.bmp"); a missing one is a read error.
  void LoadResource(const AnsiString& resourcePath);
  // Assigning nothing: the picture is empty.
  void Clear();
  // Shows the picture read from its resource enlarged (or reduced) from `from` to `to`
  // pixels per inch, by ScaledPicture; an icon is left as it is, made at the size it is
  // shown at.
  void ChangeScale(int to, int from);
  bool Empty() const;
  int Width() const;
  int Height() const;

  void SetOnChange(std::function<void()> handler) { FOnChange = std::move(handler); }

  // The pixels as the backend keeps them, for the controls that draw the picture.
  const TPictureData& Data() const { return *FData; }

 private:
  void Changed();

  std::unique_ptr<TPictureData> FData;
  std::unique_ptr<TIcon> FIcon;
  std::function<void()> FOnChange;
};
