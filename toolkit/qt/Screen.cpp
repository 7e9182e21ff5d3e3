// The Qt backend of the screen's font list.

#include "toolkit/Screen.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <future>
#include <numeric>

#include "platform/Fonts.h"
#include "toolkit/Forms.h"
#include "toolkit/Graphics.h"
#include "toolkit/qt/QtBridge.h"

namespace {

TScreen TheScreen;

// The font list, when it is being made ahead (SortFontListAhead).
std::future<std::vector<AnsiString>>& FontListAhead() {
  static std::future<std::vector<AnsiString>> list;
  return list;
}

}  // namespace

TScreen* const Screen = &TheScreen;

void SortFontListAhead() {
  static std::promise<std::vector<AnsiString>> made;
  if (FontListAhead().valid()) return;
  FontListAhead() = made.get_future();
  StartReadingFonts([] {
    try {
      made.set_value(SortedFontList(FontFamilyNames()));
    } catch (...) {
      made.set_exception(std::current_exception());
    }
  });
}

const std::vector<AnsiString>& TScreen::Fonts() {
  if (!FFonts) {
    std::future<std::vector<AnsiString>>& ahead = FontListAhead();
    FFonts = ahead.valid() ? ahead.get() : SortedFontList(FontFamilyNames());
    // Every character would show as a box, and nothing on screen would say why: the list
    // holds "Default" alone.
    if (FFonts->size() <= 1) {
      std::fprintf(stderr, "%s: the font system lists no fonts; no text can be drawn.\n",
                   Application->Title().empty() ? "glyphane" : Application->Title().c_str());
    }
  }
  return *FFonts;
}

std::vector<AnsiString> SortedFontList(const std::vector<AnsiString>& families) {
  std::vector<AnsiString> names{DefaultFontName};
  std::vector<QString> texts{ToQString(DefaultFontName)};
  names.reserve(families.size() + 1);
  texts.reserve(families.size() + 1);
  for (const AnsiString& family : families) {
    QString text = ToQString(family);
    if (text.compare(texts.back(), Qt::CaseInsensitive) == 0) continue;
    names.push_back(family);
    texts.push_back(std::move(text));
  }

  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return collator.compare(texts[a], texts[b]) < 0;
  });

  std::vector<AnsiString> sorted;
  sorted.reserve(order.size());
  for (std::size_t index : order) sorted.push_back(std::move(names[index]));
  return sorted;
}
