#include "platform/linux/FontCatalog.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <algorithm>
#include <future>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/CodePage.h"
#include "platform/Fonts.h"

namespace {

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
  std::string key = folded ? std::string(reinterpret_cast<const char*>(folded.get())) : copy;
  std::erase(key, ' ');
  return key;
}

std::string ReportedKey(std::string_view reported) {
  return FamilyKey(CodePage::System().ToUtf8(reported));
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

FcHandle<FcFontSet> List(FcPattern* pattern, FcObjectSet* objects) {
  return FcHandle<FcFontSet>(FcFontList(nullptr, pattern, objects));
}

// Every font's family names and their languages, its file and its face's weight and slant.
FcHandle<FcFontSet> ListFonts() {
  const FcHandle<FcPattern> all(FcPatternCreate());
  const FcHandle<FcObjectSet> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr));
  if (!all || !objects) return nullptr;
  return List(all.get(), objects.get());
}

// fontconfig's best match for a pattern that asks for the family (UTF-8), or for no family
// when it is empty.
FcHandle<FcPattern> BestMatch(std::string_view family) {
  FcHandle<FcPattern> pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  const std::string name(family);
  if (!name.empty() && !FcPatternAddString(pattern.get(), FC_FAMILY,
                                           reinterpret_cast<const FcChar8*>(name.c_str()))) {
    return nullptr;
  }
  if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) return nullptr;
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return FcHandle<FcPattern>(FcFontMatch(nullptr, pattern.get(), &result));
}

// The family that a font without a name is drawn in: the first listed name of fontconfig's
// best match for an empty pattern.
FamilyNames DefaultFamily() {
  const FcHandle<FcPattern> match = BestMatch({});
  if (!match) return {};
  FamilyNames names = ListedNames(match.get());
  names.resize(std::min<std::size_t>(names.size(), 1));
  return names;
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

// Where a text lies in the catalogue's text.
struct Span {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
};

// One listed name of a font: its own spelling, as the platform reports it, and the keys by
// which names and reported names compare.
struct ListedFamily {
  Span name;
  Span key;
  Span reported;
  Span reportedKey;
};

// A font of the installed set: its file (the name in one of the catalogue's folders), its
// face in the file, its weight and slant.
struct StoredFont {
  std::uint32_t folder = 0;
  Span file;
  std::int32_t index = 0;
  std::int32_t weight = FW_NORMAL;
  bool italic = false;
};

// A font under one of its family names: the name's key, the name in the font's spelling.
struct NamedFont {
  Span key;
  Span family;
  std::uint32_t font;  // its place in the catalogue's fonts
};

// What fontconfig had installed when the program started, read once: the program takes the
// installed fonts as they are then. Every font, its listed names in fontconfig's order, and
// the fonts under each of their family names, ordered by the name's key, as a family-name
// listing of fontconfig finds them. The names and paths lie end to end in one text: with
// thousands of fonts, a string of each would cost more than the names themselves.
struct Catalogue {
  std::string text;
  std::vector<Span> folders;  // each with its final '/'
  std::vector<StoredFont> fonts;
  std::vector<ListedFamily> listed;
  std::vector<NamedFont> named;

  std::string_view At(Span span) const {
    return std::string_view(text).substr(span.start, span.length);
  }
  Span Keep(std::string_view kept) {
    const Span span{static_cast<std::uint32_t>(text.size()),
                    static_cast<std::uint32_t>(kept.size())};
    text += kept;
    return span;
  }
  // The fonts under the family name whose key is `key`, in fontconfig's order.
  std::span<const NamedFont> Bearers(std::string_view key) const {
    const auto [first, last] = std::equal_range(named.begin(), named.end(), key, TKeyOrder{this});
    return {first, last};
  }

  struct TKeyOrder {
    const Catalogue* catalogue;
    bool operator()(const NamedFont& a, std::string_view key) const {
      return catalogue->At(a.key) < key;
    }
    bool operator()(std::string_view key, const NamedFont& a) const {
      return key < catalogue->At(a.key);
    }
    bool operator()(const NamedFont& a, const NamedFont& b) const {
      return catalogue->At(a.key) < catalogue->At(b.key);
    }
  };
};

Catalogue ReadCatalogue() {
  Catalogue catalogue;
  const FcHandle<FcFontSet> fonts = ListFonts();
  if (!fonts) return catalogue;
  // Room for the usual font (one short name and its key, a path of some 60 bytes) at once: a
  // list that grows leaves the heap its old copies.
  const auto count = static_cast<std::size_t>(std::max(0, fonts->nfont));
  catalogue.text.reserve(count * 96);
  catalogue.fonts.reserve(count);
  catalogue.listed.reserve(count);
  catalogue.named.reserve(count);
  std::unordered_map<std::string, std::uint32_t> folderPlaces;  // a folder's place in `folders`
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    const std::size_t firstListed = catalogue.listed.size();
    for (const std::string& name : ListedNames(font)) {
      const std::string reported = FontCatalog::ReportedName(name);
      ListedFamily entry;
      entry.name = catalogue.Keep(name);
      entry.key = catalogue.Keep(FamilyKey(name));
      // Most names are reported as they are, in ASCII and short.
      const bool asIs = reported == name;
      entry.reported = asIs ? entry.name : catalogue.Keep(reported);
      entry.reportedKey = asIs ? entry.key : catalogue.Keep(ReportedKey(reported));
      catalogue.listed.push_back(entry);
    }
    const char* file = StringAt(font, FC_FILE, 0);
    if (file == nullptr) continue;
    StoredFont stored;
    const std::string_view path(file);
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    const auto [known, added] = folderPlaces.try_emplace(
        std::string(folder), static_cast<std::uint32_t>(catalogue.folders.size()));
    if (added) catalogue.folders.push_back(catalogue.Keep(folder));
    stored.folder = known->second;
    stored.file = catalogue.Keep(path.substr(folder.size()));
    FcPatternGetInteger(font, FC_INDEX, 0, &stored.index);
    stored.weight = WeightOf(font);
    stored.italic = IsItalic(font);
    const auto place = static_cast<std::uint32_t>(catalogue.fonts.size());
    catalogue.fonts.push_back(stored);
    for (int n = 0; const char* family = StringAt(font, FC_FAMILY, n); ++n) {
      const std::string key = FamilyKey(family);
      // A font that bears a name twice (in two languages' spellings) is listed once; its
      // names are the last ones kept.
      bool again = false;
      for (auto earlier = catalogue.named.rbegin();
           !again && earlier != catalogue.named.rend() && earlier->font == place; ++earlier) {
        again = catalogue.At(earlier->key) == key;
      }
      if (again) continue;
      // A listed name of the font is kept already.
      const auto listed = std::find_if(
          catalogue.listed.begin() + static_cast<std::ptrdiff_t>(firstListed),
          catalogue.listed.end(),
          [&](const ListedFamily& entry) { return catalogue.At(entry.name) == family; });
      if (listed != catalogue.listed.end()) {
        catalogue.named.push_back({listed->key, listed->name, place});
      } else {
        catalogue.named.push_back({catalogue.Keep(key), catalogue.Keep(family), place});
      }
    }
  }
  std::stable_sort(catalogue.named.begin(), catalogue.named.end(),
                   Catalogue::TKeyOrder{&catalogue});
  catalogue.text.shrink_to_fit();
  catalogue.fonts.shrink_to_fit();
  catalogue.folders.shrink_to_fit();
  catalogue.listed.shrink_to_fit();
  catalogue.named.shrink_to_fit();
  return catalogue;
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = ReadCatalogue();
  return catalogue;
}

// The families whose reported name is the given one but whose own name is not.
FamilyNames FamiliesReportedAs(std::string_view reported) {
  FamilyNames families;
  const std::string key = ReportedKey(reported);
  const Catalogue& catalogue = TheCatalogue();
  for (const ListedFamily& entry : catalogue.listed) {
    const std::string_view name = catalogue.At(entry.name);
    if (catalogue.At(entry.reportedKey) == key &&
        std::find(families.begin(), families.end(), name) == families.end()) {
      families.emplace_back(name);
    }
  }
  return families;
}

// The font's own spelling of the family name that matched, falling back on the request.
std::string SpellingIn(FcPattern* font, const std::string& family) {
  const std::string key = FamilyKey(family);
  for (int n = 0; const char* name = StringAt(font, FC_FAMILY, n); ++n) {
    if (FamilyKey(name) == key) return name;
  }
  return family;
}

void AppendFontsOf(const std::string& family, std::vector<CatalogFont>& fonts) {
  const Catalogue& catalogue = TheCatalogue();
  for (const NamedFont& named : catalogue.Bearers(FamilyKey(family))) {
    const StoredFont& stored = catalogue.fonts[named.font];
    CatalogFont entry;
    entry.file = catalogue.At(catalogue.folders[stored.folder]);
    entry.file += catalogue.At(stored.file);
    entry.index = stored.index;
    entry.family = catalogue.At(named.family);
    entry.weight = stored.weight;
    entry.italic = stored.italic;
    fonts.push_back(std::move(entry));
  }
}

// The fonts of the families, each once, in the order of their files.
std::vector<CatalogFont> FontsOf(const FamilyNames& families) {
  std::vector<CatalogFont> fonts;
  for (const std::string& family : families) AppendFontsOf(family, fonts);
  const auto place = [](const CatalogFont& font) { return std::tie(font.file, font.index); };
  std::stable_sort(fonts.begin(), fonts.end(),
                   [&](const CatalogFont& a, const CatalogFont& b) { return place(a) < place(b); });
  fonts.erase(
      std::unique(fonts.begin(), fonts.end(),
                  [&](const CatalogFont& a, const CatalogFont& b) { return place(a) == place(b); }),
      fonts.end());
  return fonts;
}

}  // namespace

namespace FontCatalog {

void StartReading(const std::function<void()>& andThen) {
  // fontconfig loads its configuration at its first call; two threads that make that first
  // call at once load it twice and can corrupt its shared state. So it is loaded here, before
  // the caller starts anything that may call fontconfig itself (Qt, or a desktop theme's
  // toolkit), and only the listing runs beside it.
  FcInit();
  // The future waits for the reading at the process's end, should it still run then.
  static const std::future<void> reading = std::async(std::launch::async, [andThen] {
    TheCatalogue();
    if (andThen) andThen();
    // The thread's own heap holds what fontconfig's listing and the caller's work left
    // behind, thousands of names: its free pages go back to the system.
    malloc_trim(0);
  });
}

std::vector<std::string> ReportedFamilies() {
  std::vector<std::string> names;
  std::unordered_set<std::string_view> seen;
  const Catalogue& catalogue = TheCatalogue();
  for (const ListedFamily& entry : catalogue.listed) {
    // An empty name would ask for the default family, not for this one.
    if (entry.reported.length == 0) continue;
    if (seen.insert(catalogue.At(entry.reportedKey)).second)
      names.emplace_back(catalogue.At(entry.reported));
  }
  return names;
}

std::string ReportedName(std::string_view utf8) {
  const CodePage& codePage = CodePage::System();
  std::string bytes = codePage.FromUtf8(utf8);
  if (bytes.size() <= MaxFaceNameLength) return bytes;
  bytes.clear();
  for (std::size_t start = 0; start < utf8.size();) {
    std::size_t end = start + 1;
    while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
    const std::string character = codePage.FromUtf8(utf8.substr(start, end - start));
    if (bytes.size() + character.size() > MaxFaceNameLength) break;
    bytes += character;
    start = end;
  }
  return bytes;
}

std::vector<CatalogFont> FontsNamed(std::string_view name) {
  if (name.empty()) return FontsOf(DefaultFamily());
  std::vector<CatalogFont> fonts = FontsOf({CodePage::System().ToUtf8(name)});
  if (fonts.empty()) fonts = FontsOf(FamiliesReportedAs(name));
  return fonts;
}

std::string FamilySpelling(std::string_view name) {
  if (name.empty()) return {};
  const std::string key = FamilyKey(CodePage::System().ToUtf8(name));
  const Catalogue& catalogue = TheCatalogue();
  for (const ListedFamily& entry : catalogue.listed) {
    if (catalogue.At(entry.key) == key) return std::string(catalogue.At(entry.name));
  }
  const FamilyNames reported = FamiliesReportedAs(name);
  return reported.empty() ? std::string() : reported.front();
}

std::string MatchedFamily(std::string_view utf8) {
  const FcHandle<FcPattern> match = BestMatch(utf8);
  // A match without a file is fontconfig's empty answer when it has no font.
  if (!match || StringAt(match.get(), FC_FILE, 0) == nullptr) return {};
  const char* family = StringAt(match.get(), FC_FAMILY, 0);
  return family != nullptr ? SpellingIn(match.get(), family) : std::string();
}

}  // namespace FontCatalog
