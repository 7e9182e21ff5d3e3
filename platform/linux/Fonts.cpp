#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/linux/FontCatalog.h"
#include "platform/linux/FontFaces.h"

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
  const std::size_t length = std::min(faceName.size(), MaxFaceNameLength);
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

int EnumFontFamilies(HDC dc, const char* familyName, FONTENUMPROC proc, LPARAM data) {
  if (dc != &TheScreen || proc == nullptr) return 0;
  // The name as a LOGFONT holds it; nothing past its end is read.
  const std::string_view name =
      familyName != nullptr ? std::string_view(familyName, strnlen(familyName, MaxFaceNameLength))
                            : std::string_view();
  const std::vector<CatalogFont> fonts = FontCatalog::FontsNamed(name);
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

void StartReadingFonts(const std::function<void()>& andThen) { FontCatalog::StartReading(andThen); }

std::vector<std::string> FontFamilyNames() { return FontCatalog::ReportedFamilies(); }

std::string FontconfigSubstitute(const std::string& utf8Family) {
  if (utf8Family.empty()) return utf8Family;
  // Qt would search its whole database and then each of fontconfig's fallbacks for a name
  // it does not have; fontconfig's own substitute is the family that search ends on.
  std::string matched = FontCatalog::MatchedFamily(utf8Family);
  return matched.empty() ? utf8Family : matched;
}

bool IsInstalledFamily(const std::string& familyName) {
  return !FontCatalog::FamilySpelling(familyName).empty();
}

std::string FontconfigFamilyName(const std::string& familyName) {
  // A substitute costs fontconfig a pass over its rules; the program takes its font list
  // once and for all at start, so each name is looked up once (on the one thread that
  // draws). The names are those of the installed families and of the form descriptions.
  static std::map<std::string, std::string> known;
  const auto found = known.find(familyName);
  if (found != known.end()) return found->second;
  std::string name = FontCatalog::FamilySpelling(familyName);
  if (name.empty()) name = FontconfigSubstitute(CodePage::System().ToUtf8(familyName));
  known.emplace(familyName, name);
  return name;
}
