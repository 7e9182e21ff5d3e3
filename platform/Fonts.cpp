#include "platform/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "platform/CodePage.h"
#include "platform/FontFaces.h"

struct ScreenDeviceContext {};

namespace {

ScreenDeviceContext TheScreen;

struct FontconfigFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
  void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
  void operator()(FcChar8* text) const { FcStrFree(text); }
};
template <typename T>
using FcHandle = std::unique_ptr<T, FontconfigFree>;

using FamilyNames = std::vector<std::string>;  // UTF-8, as fontconfig holds them

const char* StringAt(FcPattern* font, const char* object, int n) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(font, object, n, &value) != FcResultMatch) return nullptr;
  return reinterpret_cast<const char*>(value);
}

// The form in which fontconfig compares family names: case folded, blanks left out.
std::string FamilyKey(std::string_view utf8) {
  const std::string copy(utf8);
  const FcHandle<FcChar8> folded(FcStrDowncase(reinterpret_cast<const FcChar8*>(copy.c_str())));
  if (!folded) return copy;
  std::string key(reinterpret_cast<const char*>(folded.get()));
  std::erase(key, ' ');
  return key;
}

// "en", or English of a territory ("en-us").
bool IsEnglish(std::string_view lang) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return lang.size() >= 2 && lower(lang[0]) == 'e' && lower(lang[1]) == 'n' &&
         (lang.size() == 2 || lang[2] == '-' || lang[2] == '_');
}

// The names a font is listed under, as Windows lists a family: each of its English names, or
// its first name where it has none in English.
FamilyNames ListedNames(FcPattern* font) {
  FamilyNames names;
  for (int n = 0; const char* family = StringAt(font, FC_FAMILY, n); ++n) {
    const char* lang = StringAt(font, FC_FAMILYLANG, n);
    if (lang != nullptr && IsEnglish(lang)) names.emplace_back(family);
  }
  if (names.empty()) {
    if (const char* first = StringAt(font, FC_FAMILY, 0)) names.emplace_back(first);
  }
  return names;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A family name as the platform reports it: in code-page bytes, cut on a character boundary
// to fit a LOGFONT's face name.
std::string ReportedName(std::string_view utf8) {
  const CodePage& codePage = CodePage::System();
  constexpr std::size_t longest = LF_FACESIZE - 1;
  std::string bytes = codePage.FromUtf8(utf8);
  if (bytes.size() <= longest) return bytes;
  bytes.clear();
  for (std::size_t start = 0; start < utf8.size();) {
    std::size_t end = start + 1;
    while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
    const std::string character = codePage.FromUtf8(utf8.substr(start, end - start));
    if (bytes.size() + character.size() > longest) break;
    bytes += character;
    start = end;
  }
  return bytes;
}

std::string ReportedKey(const std::string& reported) {
  return FamilyKey(CodePage::System().ToUtf8(reported));
}

FcHandle<FcFontSet> ListFonts(FcPattern* pattern, FcObjectSet* objects) {
  return FcHandle<FcFontSet>(FcFontList(nullptr, pattern, objects));
}

// Every font's family names and their languages.
FcHandle<FcFontSet> ListFamilies() {
  const FcHandle<FcPattern> all(FcPatternCreate());
  const FcHandle<FcObjectSet> objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr));
  if (!all || !objects) return nullptr;
  return ListFonts(all.get(), objects.get());
}

// The family that a font without a name is drawn in: the listed name of fontconfig's best
// match for an empty pattern.
FamilyNames DefaultFamily() {
  const FcHandle<FcPattern> pattern(FcPatternCreate());
  if (!pattern || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) return {};
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const FcHandle<FcPattern> match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return {};
  FamilyNames names = ListedNames(match.get());
  names.resize(std::min<std::size_t>(names.size(), 1));
  return names;
}

// The fontconfig families that a requested name (code-page bytes) stands for: the family of
// that name, or the default family for an empty name, and the families whose names were cut
// to that name.
FamilyNames FamiliesNamed(std::string_view requested) {
  if (requested.empty()) return DefaultFamily();
  const std::string utf8 = CodePage::System().ToUtf8(requested);
  FamilyNames families{utf8};
  if (requested.size() != LF_FACESIZE - 1) return families;
  const FcHandle<FcFontSet> fonts = ListFamilies();
  if (!fonts) return families;
  const std::string key = FamilyKey(utf8);
  for (int i = 0; i < fonts->nfont; ++i) {
    for (const std::string& name : ListedNames(fonts->fonts[i])) {
      if (FamilyKey(name) != key && ReportedKey(ReportedName(name)) == key &&
          std::find(families.begin(), families.end(), name) == families.end()) {
        families.push_back(name);
      }
    }
  }
  return families;
}

// One font of a family: where it is, and what fontconfig knows of its style.
struct FamilyFont {
  std::string file;
  int index = 0;
  std::string faceName;  // the family's name as the font spells it, reported form
  std::int32_t weight = FW_NORMAL;
  bool italic = false;

  bool operator<(const FamilyFont& other) const {
    return std::tie(file, index) < std::tie(other.file, other.index);
  }
  bool operator==(const FamilyFont& other) const {
    return file == other.file && index == other.index;
  }
};

// The font's own spelling of the family name that matched, falling back on the request.
std::string SpellingIn(FcPattern* font, const std::string& family) {
  const std::string key = FamilyKey(family);
  for (int n = 0; const char* name = StringAt(font, FC_FAMILY, n); ++n) {
    if (FamilyKey(name) == key) return name;
  }
  return family;
}

std::int32_t WeightOf(FcPattern* font) {
  double weight = 0;
  if (FcPatternGetDouble(font, FC_WEIGHT, 0, &weight) != FcResultMatch) return FW_NORMAL;
  const double openType = FcWeightToOpenTypeDouble(weight);
  return openType > 0 ? static_cast<std::int32_t>(openType + 0.5) : FW_NORMAL;
}

bool IsItalic(FcPattern* font) {
  int slant = FC_SLANT_ROMAN;
  return FcPatternGetInteger(font, FC_SLANT, 0, &slant) == FcResultMatch && slant != FC_SLANT_ROMAN;
}

void AppendFontsOf(const std::string& family, std::vector<FamilyFont>& fonts) {
  const FcHandle<FcPattern> pattern(FcPatternCreate());
  const FcHandle<FcObjectSet> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr));
  if (!pattern || !objects ||
      !FcPatternAddString(pattern.get(), FC_FAMILY,
                          reinterpret_cast<const FcChar8*>(family.c_str()))) {
    return;
  }
  const FcHandle<FcFontSet> set = ListFonts(pattern.get(), objects.get());
  if (!set) return;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    const char* file = StringAt(font, FC_FILE, 0);
    if (file == nullptr) continue;
    FamilyFont entry;
    entry.file = file;
    FcPatternGetInteger(font, FC_INDEX, 0, &entry.index);
    entry.faceName = ReportedName(SpellingIn(font, family));
    entry.weight = WeightOf(font);
    entry.italic = IsItalic(font);
    fonts.push_back(std::move(entry));
  }
}

// The fonts of the families, each once, in the order of their files.
std::vector<FamilyFont> FontsOf(const FamilyNames& families) {
  std::vector<FamilyFont> fonts;
  for (const std::string& family : families) AppendFontsOf(family, fonts);
  std::stable_sort(fonts.begin(), fonts.end());
  fonts.erase(std::unique(fonts.begin(), fonts.end()), fonts.end());
  return fonts;
}

LOGFONT LogicalFont(const FamilyFont& font, const TEXTMETRIC& metric) {
  LOGFONT logFont;
  logFont.lfHeight = metric.tmHeight;
  logFont.lfWidth = metric.tmAveCharWidth;
  logFont.lfWeight = metric.tmWeight;
  logFont.lfItalic = metric.tmItalic;
  logFont.lfCharSet = metric.tmCharSet;
  logFont.lfPitchAndFamily =
      (metric.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0 ? VARIABLE_PITCH : FIXED_PITCH;
  const std::size_t length = std::min<std::size_t>(font.faceName.size(), LF_FACESIZE - 1);
  std::memcpy(logFont.lfFaceName, font.faceName.data(), length);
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
  const std::vector<FamilyFont> fonts =
      FontsOf(FamiliesNamed(familyName != nullptr ? familyName : ""));
  if (fonts.empty()) return 0;
  const FontFileReader reader;
  int last = 0;
  for (const FamilyFont& font : fonts) {
    for (MeasuredFace& face : reader.Faces(font.file, font.index)) {
      face.metric.tmWeight = font.weight;
      face.metric.tmItalic = font.italic ? 1 : 0;
      const LOGFONT logFont = LogicalFont(font, face.metric);
      last = proc(&logFont, &face.metric, face.fontType, data);
      if (last == 0) return 0;
    }
  }
  return last;
}

std::vector<std::string> FontFamilyNames() {
  std::vector<std::string> names;
  const FcHandle<FcFontSet> fonts = ListFamilies();
  if (!fonts) return names;
  std::unordered_set<std::string> seen;
  for (int i = 0; i < fonts->nfont; ++i) {
    for (const std::string& name : ListedNames(fonts->fonts[i])) {
      std::string reported = ReportedName(name);
      // An empty name would ask for the default family, not for this one.
      if (reported.empty()) continue;
      if (seen.insert(ReportedKey(reported)).second) names.push_back(std::move(reported));
    }
  }
  return names;
}
