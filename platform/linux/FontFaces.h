#pragma once
// The faces that one font file holds, measured with FreeType: what EnumFontFamilies reports
// for each of them. Private to the platform's font functions.

#include <span>
#include <string>
#include <vector>

#include "platform/Fonts.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

// One face as the enumeration reports it. The metrics carry everything that FreeType knows;
// the weight and slant come from fontconfig, which has read them already.
struct MeasuredFace {
  unsigned long fontType = 0;  // RASTER_FONTTYPE or TRUETYPE_FONTTYPE
  TEXTMETRIC metric;
};

// Opens font files with one FreeType library for as long as it lives.
class FontFileReader {
 public:
  FontFileReader();
  ~FontFileReader();
  FontFileReader(const FontFileReader&) = delete;
  FontFileReader& operator=(const FontFileReader&) = delete;

  // The faces of the font at index in file: one per bitmap strike of a font without outlines,
  // one outline face otherwise. Nothing for a file that FreeType cannot read.
  std::vector<MeasuredFace> Faces(const std::string& file, int index) const;
  // The same for a font file's bytes, which must outlive the call.
  std::vector<MeasuredFace> Faces(std::span<const unsigned char> bytes, int index) const;

 private:
  // The faces of an opened font, which it closes.
  static std::vector<MeasuredFace> Measure(FT_FaceRec_* opened);

  FT_LibraryRec_* FLibrary = nullptr;
};
