#include "toolkit/Screen.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <numeric>

#include "platform/CodePage.h"
#include "platform/Fonts.h"

namespace {

TScreen TheScreen;

QString Unicode(const AnsiString& text) {
  return QString::fromStdString(CodePage::System().ToUtf8(text));
}

}  // namespace

TScreen* const Screen = &TheScreen;

const std::vector<AnsiString>& TScreen::Fonts() {
  if (!FFonts) FFonts = SortedFontList(FontFamilyNames());
  return *FFonts;
}

std::vector<AnsiString> SortedFontList(const std::vector<AnsiString>& families) {
  std::vector<AnsiString> names{"Default"};
  std::vector<QString> texts{QStringLiteral("Default")};
  names.reserve(families.size() + 1);
  texts.reserve(families.size() + 1);
  for (const AnsiString& family : families) {
    QString text = Unicode(family);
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
