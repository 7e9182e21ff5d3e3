#include "platform/CharacterNames.h"

#include <unicode/uchar.h>

// ICU's extended names are the Unicode names with, for code points that have none, the label
// "<control-0001>", "<unassigned-0378>" or "<lead surrogate-D800>".
std::string CharacterName(char32_t ch) {
  if (ch > 0x10FFFF) return {};
  char name[128];  // the longest name in the database has 88 letters
  UErrorCode error = U_ZERO_ERROR;
  const int32_t length =
      u_charName(static_cast<UChar32>(ch), U_EXTENDED_CHAR_NAME, name, sizeof name, &error);
  if (U_FAILURE(error) || length <= 0 || length >= static_cast<int32_t>(sizeof name)) return {};
  return std::string(name, static_cast<size_t>(length));
}
