#include "platform/linux/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <memory>

namespace {

struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FaceHandle = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// 26.6 fixed point to whole pixels, to the nearest.
std::int32_t Pixels(FT_Pos value) { return static_cast<std::int32_t>((value + 32) >> 6); }

bool HasSymbolCharMap(FT_Face face) {
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) return true;
  }
  return false;
}

// What a strike and an outline face share: pitch, character set, and a height that ascent and
// descent make up.
void FillCommon(FT_Face face, bool outline, TEXTMETRIC& metric) {
  metric.tmPitchAndFamily = FT_IS_FIXED_WIDTH(face) ? 0 : TMPF_FIXED_PITCH;
  if (outline) metric.tmPitchAndFamily |= TMPF_VECTOR | TMPF_TRUETYPE;
  metric.tmCharSet = HasSymbolCharMap(face) ? SYMBOL_CHARSET : ANSI_CHARSET;
  metric.tmDescent = metric.tmHeight - metric.tmAscent;
  metric.tmWeight = FW_NORMAL;
}

// One bitmap strike, in pixels: the cell height, and the em height that the strike was
// designed at (its pixel size).
MeasuredFace MeasureStrike(FT_Face face, FT_Int strike) {
  MeasuredFace measured;
  measured.fontType = RASTER_FONTTYPE;
  TEXTMETRIC& metric = measured.metric;
  const FT_Bitmap_Size& size = face->available_sizes[strike];
  metric.tmHeight = size.height;
  metric.tmInternalLeading = size.height - Pixels(size.y_ppem);
  metric.tmAveCharWidth = size.width;
  if (FT_Select_Size(face, strike) == 0) {
    const FT_Size_Metrics& scaled = face->size->metrics;
    metric.tmAscent = std::clamp(Pixels(scaled.ascender), 0, std::max(0, metric.tmHeight));
    metric.tmExternalLeading = std::max(0, Pixels(scaled.height) - metric.tmHeight);
    metric.tmMaxCharWidth = Pixels(scaled.max_advance);
  } else {
    metric.tmAscent = std::max(0, metric.tmHeight);
  }
  FillCommon(face, false, metric);
  return measured;
}

// The advance of "x" in design units, for faces without an OS/2 average.
std::int32_t AdvanceOfX(FT_Face face) {
  const FT_UInt glyph = FT_Get_Char_Index(face, 'x');
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return 0;
  return static_cast<std::int32_t>(face->glyph->metrics.horiAdvance);
}

// An outline face in design units. Ascent and descent are the OS/2 table's Windows values
// where it has them, which is what decides a TrueType face's cell height on Windows.
MeasuredFace MeasureOutline(FT_Face face) {
  MeasuredFace measured;
  measured.fontType = TRUETYPE_FONTTYPE;
  TEXTMETRIC& metric = measured.metric;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool hasOs2 = os2 != nullptr && os2->version != 0xFFFF;
  if (hasOs2) {
    metric.tmAscent = os2->usWinAscent;
    metric.tmHeight = os2->usWinAscent + os2->usWinDescent;
    metric.tmAveCharWidth = os2->xAvgCharWidth;
  } else {
    metric.tmAscent = std::max<std::int32_t>(0, face->ascender);
    metric.tmHeight = metric.tmAscent + std::max<std::int32_t>(0, -face->descender);
    metric.tmAveCharWidth = AdvanceOfX(face);
  }
  metric.tmInternalLeading = metric.tmHeight - face->units_per_EM;
  metric.tmExternalLeading = std::max(0, face->height - metric.tmHeight);
  metric.tmMaxCharWidth = face->max_advance_width;
  FillCommon(face, true, metric);
  return measured;
}

}  // namespace

FontFileReader::FontFileReader() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) FLibrary = library;
}

FontFileReader::~FontFileReader() {
  if (FLibrary != nullptr) FT_Done_FreeType(FLibrary);
}

std::vector<MeasuredFace> FontFileReader::Faces(const std::string& file, int index) const {
  FT_Face opened = nullptr;
  if (FLibrary == nullptr || FT_New_Face(FLibrary, file.c_str(), index, &opened) != 0) return {};
  return Measure(opened);
}

std::vector<MeasuredFace> FontFileReader::Faces(std::span<const unsigned char> bytes,
                                                int index) const {
  FT_Face opened = nullptr;
  if (FLibrary == nullptr ||
      FT_New_Memory_Face(FLibrary, bytes.data(), static_cast<FT_Long>(bytes.size()), index,
                         &opened) != 0) {
    return {};
  }
  return Measure(opened);
}

std::vector<MeasuredFace> FontFileReader::Measure(FT_FaceRec_* opened) {
  std::vector<MeasuredFace> faces;
  const FaceHandle face(opened);
  if (FT_IS_SCALABLE(opened)) {
    faces.push_back(MeasureOutline(opened));
  } else {
    for (FT_Int strike = 0; strike < opened->num_fixed_sizes; ++strike) {
      faces.push_back(MeasureStrike(opened, strike));
    }
  }
  return faces;
}
