#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/CodePage.h"
#include "platform/FontCatalog.h"
#include "platform/FontFaces.h"

struct ScreenDeviceContext {};

namespace {

ScreenDeviceContext TheScreen;

LOGFONT LogicalFont(const std::string& faceName, const TEXTMETRIC& metric) {
  LOGFONT logFont;
  logFont.lfHeight = metric.tmHeight;
  logFont.lfWidth = metric.tmAveCharWidth;
  logFont.lfWeight = metric.tmWeight;
  logFont.lfItalic = metric.tmItalic;
  logFont.lfCharSet = metric.tmCharSet;
  logFont.lfPitchAndFamily =
      (metric.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0 ? VARIABLE_PITCH : FIXED_PITCH;
  const std::size_t length = std::min<std::size_t>(faceName.size(), LF_FACESIZE - 1);
  std::memcpy(logFont.lfFaceName, faceName.data(), length);
  logFont.lfFaceName[length] = '\0';
  return logFont;
}

}  // namespace

HDC GetDC(void*) { return &TheScreen; }

int ReleaseDC(void*, HDC dc) { return dc == &TheScreen ? 1 : 0; }

int GetDeviceCaps(HDC dc, int index) {
  if (dc != &TheScreen || index != LOGPIXELSY) return 0;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      return qRound(screen->logicalDotsPerInchY());
    }
  }
  return 96;
}

int EnumFontFamilies(HDC dc, const char* familyName, FONTENUMPROC proc, void* data) {
  if (dc != &TheScreen || proc == nullptr) return 0;
  const std::vector<CatalogFont> fonts =
      FontCatalog::FontsNamed(familyName != nullptr ? familyName : "");
  if (fonts.empty()) return 0;
  // Files are opened one at a time as the enumeration reaches them: a scalable family's
  // enumeration usually stops at its first face.
  const FontFileReader reader;
  int last = 0;
  for (const CatalogFont& font : fonts) {
    const std::string faceName = FontCatalog::ReportedName(font.family);
    for (MeasuredFace& face : reader.Faces(font.file, font.index)) {
      face.metric.tmWeight = font.weight;
      face.metric.tmItalic = font.italic ? 1 : 0;
      const LOGFONT logFont = LogicalFont(faceName, face.metric);
      last = proc(&logFont, &face.metric, face.fontType, data);
      if (last == 0) return 0;
    }
  }
  return last;
}

std::vector<std::string> FontFamilyNames() { return FontCatalog::ReportedFamilies(); }

std::string FontconfigFamilyName(const std::string& familyName) {
  // Looking a name up lists the font system's families; the program takes its font list
  // once and for all at start, so each name is looked up once too (on the one thread that
  // draws).
  static std::map<std::string, std::string> known;
  const auto found = known.find(familyName);
  if (found != known.end()) return found->second;
  const std::vector<CatalogFont> fonts = FontCatalog::FontsNamed(familyName);
  std::string name = fonts.empty() || familyName.empty() ? CodePage::System().ToUtf8(familyName)
                                                         : fonts.front().family;
  known.emplace(familyName, name);
  return name;
}
