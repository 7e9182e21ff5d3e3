#pragma once
// The facts that the about box shows about a file: the keys of its version strings, and
// its size and last-write date as texts.

#include <array>

#include "toolkit/SysUtils.h"

// The keys of the version strings, in the order they are read. "ProductVersion" comes
// before "FileVersion" because both write the version line, the product version first.
// Roles, by index: 0 company, 1 product, 2 description, 3 product version, 4 file version
// (appended as " (Build ...)"), 5 copyright, 6 comments, 7 internal name (the web link),
// 8 original file name, 9 trademarks.
inline constexpr std::array<const char*, 10> VersionKeys = {
    "CompanyName",    "ProductName", "FileDescription", "ProductVersion",   "FileVersion",
    "LegalCopyright", "Comments",    "InternalName",    "OriginalFilename", "LegalTrademarks"};

// The unit texts of FormatByteSize, by unit index (powers of 1024). Sizes are 64-bit, so
// the units go on past " To" to " Po" and " Eo": every size then shows below 1 000 of its
// unit, and the text never needs a thousands separator.
inline constexpr std::array<const char*, 7> SizeUnits = {"    o", " Ko", " Mo", " Go",
                                                         " To",   " Po", " Eo"};

// The size with two decimals, or one for sizes of 3, 6, 9... digits, in units chosen by the
// size's digit count: under 1 000 bytes in "    o", under 1 000 000 in " Ko" and so on;
// "0,98 Ko" for 1 000 bytes with French settings. Sizes below 10, zero and negative ones
// included, count in bytes ("-1,00    o").
AnsiString FormatByteSize(long long size);

// The size in bytes of the file, -1 when it cannot be found.
long long FileSizeOf(const AnsiString& path);

// The file's last-write time in local time, to the even second below; 0 when the file
// cannot be found or its time has no packed form (before 1980).
TDateTime FileDateOf(const AnsiString& path);
