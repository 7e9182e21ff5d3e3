#pragma once
// Small facts about 8-bit text that every layer shares.

#include <string_view>

// The text up to its first zero character, which ends a text wherever the system hands texts
// over as zero-terminated strings; the whole text when it holds none.
constexpr std::string_view UpToFirstNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}
