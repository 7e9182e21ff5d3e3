// Times building the screen's font list (FontFamilyNames, then SortedFontList) over a
// generated font directory of 100, 1 000 and 5 000 bitmap families, beside a yardstick run on
// the same fonts: fontconfig's own listing of the families. Prints the times, the ratio to the
// yardstick, and each time divided by n log n, which must not grow with n.
//
// The fonts are written into a temporary directory that is removed afterwards; the names are
// sorted in the English (United States) collation.

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BdfFont.h"
#include "platform/Fonts.h"
#include "toolkit/Screen.h"

namespace {

constexpr int Runs = 7;

// Family names in no order, of mixed case, each distinct: a few syllables and a serial.
std::string FamilyName(int serial) {
  static const char* const syllables[] = {"lor", "Em", "ip", "SUM", "do", "lo",  "Rit", "am",
                                          "et",  "co", "Ns", "ec",  "te", "tur", "Ad",  "pi"};
  std::uint32_t state = static_cast<std::uint32_t>(serial) * 2654435761u + 12345u;
  std::string name = "Bench ";
  for (int i = 0; i < 3; ++i) {
    state = state * 1664525u + 1013904223u;
    name += syllables[(state >> 24) % 16];
  }
  name += ' ';
  for (int rest = serial;; rest /= 26) {
    name += static_cast<char>('a' + rest % 26);
    if (rest < 26) break;
  }
  return name;
}

bool WriteFonts(const QString& dir, int count) {
  if (!QDir(dir).mkpath(QStringLiteral("fonts"))) return false;
  BdfStrike strike;
  strike.pixelSize = 10;
  strike.ascent = 9;
  strike.descent = 2;
  strike.characters = {U' ', U'A'};
  for (int serial = 0; serial < count; ++serial) {
    strike.family = FamilyName(serial);
    const std::string path = dir.toStdString() + "/fonts/bench-" + std::to_string(serial) + ".bdf";
    if (!WriteIfChanged(path, BdfText(strike))) return false;
  }
  return true;
}

// Makes the directory's fonts, and only those, what fontconfig lists, with the cache beside
// them.
bool UseOnly(const QString& dir) {
  const QByteArray xml = QStringLiteral(
                             "<fontconfig><dir>%1/fonts</dir><cachedir>%1/cache</cachedir>"
                             "</fontconfig>")
                             .arg(dir.toHtmlEscaped())
                             .toUtf8();
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  const bool loaded = FcConfigParseAndLoadFromMemory(
                          config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue) &&
                      FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration keeps its own reference
  return loaded;
}

// The median of several runs, in milliseconds.
double MedianMilliseconds(const std::function<void()>& work) {
  std::vector<double> times;
  for (int run = 0; run < Runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    times.push_back(elapsed.count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void FontconfigFamilyListing() {
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, all, objects);
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
}

}  // namespace

int main() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  std::printf("%7s %12s %12s %12s %12s %8s %14s\n", "n", "fontconfig", "names", "sort", "list",
              "ratio", "list/nlogn");
  double firstPerNLogN = 0;
  for (const int count : {100, 1000, 5000}) {
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteFonts(dir.path(), count) || !UseOnly(dir.path())) {
      std::fprintf(stderr, "cannot set up %d generated families\n", count);
      return 1;
    }
    const std::size_t found = FontFamilyNames().size();
    if (found != static_cast<std::size_t>(count)) {
      std::fprintf(stderr, "fontconfig lists %zu of %d generated families\n", found, count);
      return 1;
    }

    const double yardstick = MedianMilliseconds(FontconfigFamilyListing);
    const double names = MedianMilliseconds([] { FontFamilyNames(); });
    const std::vector<std::string> families = FontFamilyNames();
    const double sort = MedianMilliseconds([&] { SortedFontList(families); });
    const double list = MedianMilliseconds([] { SortedFontList(FontFamilyNames()); });

    const double perNLogN = list / (count * std::log2(count));
    if (firstPerNLogN == 0) firstPerNLogN = perNLogN;
    std::printf("%7d %10.2fms %10.2fms %10.2fms %10.2fms %7.1fx %13.2f\n", count, yardstick, names,
                sort, list, list / yardstick, perNLogN / firstPerNLogN);
  }
  std::printf(
      "list: FontFamilyNames then SortedFontList, as Screen->Fonts() builds it; ratio: "
      "list / fontconfig; list/nlogn: relative to n = 100, to stay near 1\n");
  return 0;
}
