#include "about/FileFacts.h"

#include <optional>

namespace {

// The directory entry of the file, or nothing when the search finds none or fails.
std::optional<TSearchRec> FindEntry(const AnsiString& path) {
  try {
    TSearchRec searchRec;
    if (FindFirst(ExpandFileName(path), faAnyFile, searchRec) != 0) return std::nullopt;
    FindClose(searchRec);
    return searchRec;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

AnsiString FormatByteSize(long long size) {
  // The largest power of ten below 2^63 is 10^18, so the digit count stops at i = 18.
  int digitCount = 0;
  long long power = 10;  // 10 to the power digitCount + 1
  while (digitCount < 18 && size >= power) {
    ++digitCount;
    if (digitCount < 18) power *= 10;
  }
  const int unit = digitCount / 3;
  const long double value =
      static_cast<long double>(size) / static_cast<long double>(1LL << (10 * unit));
  const int decimals = digitCount % 3 == 2 ? 1 : 2;
  return FloatToStrF(value, ffNumber, 18, decimals) + SizeUnits[unit];
}

long long FileSizeOf(const AnsiString& path) {
  const std::optional<TSearchRec> entry = FindEntry(path);
  return entry ? entry->Size : -1;
}

TDateTime FileDateOf(const AnsiString& path) {
  const std::optional<TSearchRec> entry = FindEntry(path);
  if (!entry) return 0;
  try {
    return FileDateToDateTime(entry->Time);
  } catch (const EConvertError&) {
    return 0;  // a packed time that is no date
  }
}
