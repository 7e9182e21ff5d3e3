#pragma once
// The screen's device context and its fonts, in the shape of the Windows graphics functions
// that the application calls: fontconfig says which families and faces exist, FreeType reads
// each face's real metrics.
//
// Family names cross this interface as code-page bytes (CodePage::System()), whole up to
// MaxFaceNameLength bytes both ways: a longer name is cut to that.

#ifdef _WIN32

// On Windows these are the system's own: GDI's structures and functions, with the limits
// that Windows has (a family name of at most LF_FACESIZE - 1 = 31 bytes).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/WindowsApi.h"

inline constexpr std::size_t MaxFaceNameLength = LF_FACESIZE - 1;

// Reads the installed fonts ahead; Windows keeps its own font list, so there is nothing to do
// but `andThen`, at once.
void StartReadingFonts(const std::function<void()>& andThen = {});

// Every installed font family once, as GDI enumerates them.
std::vector<std::string> FontFamilyNames();

#else

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The longest family name with its terminating zero. Windows' font structures hold 32, which
// would cut real names ("Noto Sans Inscriptional Parthian") and make one of the families
// that share their first 31 characters; here names are kept whole up to 255 bytes, what a
// family name buffer of 256 handed to EnumFontFamilies holds.
inline constexpr int LF_FACESIZE = 256;

// The longest family name, in bytes: what fonts, the family list, the enumeration of faces and
// the rich-text editor's character format hold; a longer name is cut to this.
inline constexpr std::size_t MaxFaceNameLength = LF_FACESIZE - 1;

// Character sets of a face.
inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t SYMBOL_CHARSET = 2;

// Pitch of a logical font (low bits of lfPitchAndFamily).
inline constexpr std::uint8_t DEFAULT_PITCH = 0;
inline constexpr std::uint8_t FIXED_PITCH = 1;
inline constexpr std::uint8_t VARIABLE_PITCH = 2;

// Bits of a face's tmPitchAndFamily. Note the old inversion: TMPF_FIXED_PITCH set means the
// face is of variable pitch.
inline constexpr std::uint8_t TMPF_FIXED_PITCH = 1;
inline constexpr std::uint8_t TMPF_VECTOR = 2;
inline constexpr std::uint8_t TMPF_TRUETYPE = 4;

// Weights.
inline constexpr std::int32_t FW_NORMAL = 400;
inline constexpr std::int32_t FW_BOLD = 700;

// The font type bits that EnumFontFamilies reports with each face. A type of 0 is a vector
// font; this platform reports only raster strikes and outline faces.
inline constexpr unsigned long RASTER_FONTTYPE = 1;
inline constexpr unsigned long DEVICE_FONTTYPE = 2;
inline constexpr unsigned long TRUETYPE_FONTTYPE = 4;

// GetDeviceCaps index: the vertical pixels per logical inch.
inline constexpr int LOGPIXELSY = 90;

// The logical description of one face, as the enumeration reports it.
struct LOGFONT {
  std::int32_t lfHeight = 0;  // the face's cell height (tmHeight)
  std::int32_t lfWidth = 0;   // its average character width
  std::int32_t lfWeight = 0;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfPitchAndFamily = 0;  // FIXED_PITCH or VARIABLE_PITCH
  char lfFaceName[LF_FACESIZE] = {};  // the family name, zero-terminated
};

// The physical metrics of one face.
//
// A raster face is one bitmap strike, measured in pixels: tmHeight is its cell height and
// tmInternalLeading the cell height less the em height (its pixel size). An outline face has
// no size of its own and is measured in its design units, as if its em square were that many
// pixels high; ascent and descent are the heights that Windows uses (the OS/2 table's where
// the face has one).
struct TEXTMETRIC {
  std::int32_t tmHeight = 0;  // tmAscent + tmDescent
  std::int32_t tmAscent = 0;
  std::int32_t tmDescent = 0;
  std::int32_t tmInternalLeading = 0;
  std::int32_t tmExternalLeading = 0;
  std::int32_t tmAveCharWidth = 0;
  std::int32_t tmMaxCharWidth = 0;
  std::int32_t tmWeight = 0;          // 100 to 900, FW_NORMAL for a regular face
  std::int32_t tmOverhang = 0;        // always 0: no style is synthesised
  std::uint8_t tmItalic = 0;          // nonzero for an italic or oblique face
  std::uint8_t tmUnderlined = 0;      // always 0
  std::uint8_t tmStruckOut = 0;       // always 0
  std::uint8_t tmPitchAndFamily = 0;  // TMPF_* bits; the family nibble is left 0 (don't care)
  std::uint8_t tmCharSet = 0;         // SYMBOL_CHARSET for a symbol face, else ANSI_CHARSET
};

// A device context. Only the screen's exists.
struct ScreenDeviceContext;
using HDC = ScreenDeviceContext*;

// Called once per face; return 0 to stop the enumeration, nonzero to go on.
// The integer types of the Windows signatures below, as wide as Windows has them.
using DWORD = std::uint32_t;
using LPARAM = std::intptr_t;

using FONTENUMPROC = int (*)(const LOGFONT* logFont, const TEXTMETRIC* metric, DWORD fontType,
                             LPARAM data);

// The screen's device context, whatever window is named (every window is on the screen).
HDC GetDC(void* window);

// Gives a context back: 1 for the screen's context, 0 for anything else.
int ReleaseDC(void* window, HDC dc);

// LOGPIXELSY: the screen's logical vertical resolution, rounded, when a QGuiApplication with
// a screen runs, else 96. Any other index, or a context that is not the screen's, gives 0.
int GetDeviceCaps(HDC dc, int index);

// Calls proc once for each face of the family named familyName (code-page bytes, of which the
// first MaxFaceNameLength count, as a LOGFONT holds them), on the calling thread, until the
// faces are exhausted or proc returns 0. A raster face is one bitmap strike
// (RASTER_FONTTYPE); a font file with several strikes gives one face per strike. An outline
// face gives TRUETYPE_FONTTYPE. Family names are compared as fontconfig compares them (case
// and blanks do not count), and every name that FontFamilyNames reports finds its family,
// even one cut to fit or with "?" for letters the code page lacks; a name cut shorter than
// that, such as a long family's first 31 characters, is no family's name.
//
// Faces come in the order of their files' paths, then of their index in the file, then of
// their strikes, so that the order is the same on every run.
//
// An empty (or null) name enumerates the family that fontconfig's default match gives, the
// family a font without a name is drawn in. A name that no family bears makes no call.
// Returns the value that proc returned last, or 0 when it was never called (also for a
// context that is not the screen's, or no proc).
int EnumFontFamilies(HDC dc, const char* familyName, FONTENUMPROC proc, LPARAM data);

// Loads the font configuration, then starts reading the installed fonts on a thread of its
// own, for a caller about to spend time elsewhere (connecting to the desktop); the font
// functions wait for it where they need it. Called before anything else can use the font
// configuration. `andThen` runs on that thread once the fonts are read (the caller's own
// work on them, ahead); a second call does nothing.
void StartReadingFonts(const std::function<void()>& andThen = {});

// Every installed font family once, in no particular order, as Windows reports families:
// each name that a font carries in English, or its first name where it has none in English,
// whole; only a name longer than MaxFaceNameLength bytes is cut to that, on a character
// boundary. Names that fontconfig takes for one family (equal without regard to case and
// blanks) are reported once, in the spelling met first.
std::vector<std::string> FontFamilyNames();

// The UTF-8 name under which fontconfig, and so Qt, knows the family that a platform name
// stands for (the font's own spelling, whole), for drawing in it. A name that no family
// bears gives the family that fontconfig substitutes for it (its alias, or the default
// family), so that the font system is only ever asked for a family it has; with no font at
// all, or for an empty name, the name comes back converted as it stands.
std::string FontconfigFamilyName(const std::string& familyName);

// Whether a platform family name (code-page bytes) is an installed family's, as
// FontFamilyNames reports it (cut, or with "?", too), rather than one fontconfig substitutes.
bool IsInstalledFamily(const std::string& familyName);

// The UTF-8 name of the family that fontconfig draws a UTF-8 family name in: the family
// itself when it is installed, else its alias or the default family; the name as it stands
// when it is empty or fontconfig has no font at all.
std::string FontconfigSubstitute(const std::string& utf8Family);

#endif
