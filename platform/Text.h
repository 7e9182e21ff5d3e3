#pragma once
// Small facts about 8-bit text that every layer shares.

#include <cstddef>
#include <string_view>

// The text up to its first zero character, which ends a text wherever the system hands texts
// over as zero-terminated strings; the whole text when it holds none.
constexpr std::string_view UpToFirstNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// Calls `each` with every character of a UTF-8 text in turn; a byte that starts no whole,
// shortest-form character of at most U+10FFFF (surrogates excluded) is U+FFFD.
template <typename Each>
void ForEachUtf8Character(std::string_view utf8, Each&& each) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    char32_t ch = length == 1   ? lead
                  : length == 2 ? lead & 0x1F
                  : length == 3 ? lead & 0x0F
                                : lead & 0x07;
    bool whole = length != 0 && i + length <= utf8.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      whole = (next & 0xC0) == 0x80;
      ch = ch << 6 | (next & 0x3F);
    }
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    whole = whole && ch >= Least[length] && ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
    each(whole ? ch : char32_t{0xFFFD});
    i += whole ? length : 1;
  }
}
