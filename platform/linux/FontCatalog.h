#pragma once
// What fontconfig knows of the installed families: their names as the platform reports them,
// and the fonts that a family name stands for. Private to the platform's font functions.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One font file (or one font in a collection) of a family.
struct CatalogFont {
  std::string file;
  int index = 0;
  std::string family;  // UTF-8, the font's own spelling of the family's name
  std::int32_t weight = 400;
  bool italic = false;
};

namespace FontCatalog {

// Loads fontconfig's configuration, then starts reading the installed families on a thread
// of its own, so that the reading overlaps whatever the caller does next; the functions here
// take its result, waiting for it where they need it first. `andThen` follows the reading
// on that thread. Calling it again does nothing.
void StartReading(const std::function<void()>& andThen = {});

// Each family once, as FontFamilyNames describes it.
std::vector<std::string> ReportedFamilies();

// A family name in the form the platform reports it: code-page bytes, whole, or cut on a
// character boundary to MaxFaceNameLength bytes when it is longer.
std::string ReportedName(std::string_view utf8);

// The fonts of the family that a name (code-page bytes) stands for, in the order of their
// files and their index in the file. An empty name stands for the family of fontconfig's
// default match. A name that no family bears is looked up among the reported names, so that
// a name cut to MaxFaceNameLength bytes, or with "?" for letters the code page lacks, still
// finds its family.
std::vector<CatalogFont> FontsNamed(std::string_view name);

// The font's own spelling (UTF-8) of the family that a name (code-page bytes) stands for, as
// FontsNamed finds it, or empty when no family bears the name.
std::string FamilySpelling(std::string_view name);

// The family that fontconfig draws a family name (UTF-8) in, its aliases and default family
// applied: the name itself for an installed family, a substitute for any other; empty when
// fontconfig has no font at all.
std::string MatchedFamily(std::string_view utf8);

}  // namespace FontCatalog
