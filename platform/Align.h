#pragma once
// The four-byte alignment of the Windows resource formats: .res records and their fields,
// and the nodes of a version tree, each start on a multiple of four.

#include <concepts>

// The value rounded up to a multiple of four; the value itself when it is one.
template <std::unsigned_integral T>
constexpr T AlignUp4(T value) {
  return (value + 3) & ~T(3);
}
