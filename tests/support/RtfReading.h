#pragma once
// A strict reader for the small RTF documents of the clipboard: it refuses anything that is
// not well formed (unbalanced groups, bytes outside printable ASCII, unknown control words or
// destinations, broken escapes, a \u without its fallback) and reads back the font table,
// the colour table, the character properties in force at the text and the text itself.

#include <QColor>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

struct RtfFont {
  std::optional<int> Charset;
  QString Name;
  QString Alternate;  // {\*\falt ...}
};

struct RtfReading {
  QString Error;  // empty when the document is well formed
  std::optional<int> AnsiCodePage;
  std::map<int, RtfFont> Fonts;
  std::vector<std::optional<QColor>> Colours;  // nothing: the automatic colour
  // Control words in force at the first character of the text (at the end of the document
  // when there is none) with their values; a switch without a value is 1, \ulnone is ul 0.
  std::map<std::string, int> Properties;
  QString Text;  // \tab as a tab, \line as U+2028, as Qt's HTML reader has them

  // The value of a property word, -1 when it is not in force.
  int Property(const std::string& word) const;
};

// \'xx is decoded with the declared \ansicpg.
RtfReading ReadRtf(const std::string& rtf);
