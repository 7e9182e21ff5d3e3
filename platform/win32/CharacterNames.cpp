// The characters' names on Windows.
//
// Not yet built: Windows has no documented API for the Unicode names, and ICU is not part
// of the Windows build; every character is nameless, so that tooltips show its code alone.

#include "platform/CharacterNames.h"

std::string CharacterName(char32_t) { return {}; }
