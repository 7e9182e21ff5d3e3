#pragma once
// The names that the Unicode Character Database gives characters.

#include <string>

// The character's Unicode name, "LATIN SMALL LETTER E WITH ACUTE" for U+00E9. A code point
// that has none (a control character, an unassigned one, a surrogate) gets the label that
// Unicode gives it in place of a name, such as "<control-0001>": the standard's name aliases
// for control characters are not in the character data this reads. Beyond U+10FFFF, empty.
std::string CharacterName(char32_t ch);
