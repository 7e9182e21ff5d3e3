#pragma once
// The Windows API, as every unit of the Windows build sees it: the "A" functions over
// code-page text (the program's text is 8-bit, AnsiString), no min and max macros, and the
// names that Windows defines as macros but that the toolkit uses for its own members
// (TCanvas::TextOut, the RGB colour function) taken back.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif

#include <windows.h>
// The shell's functions need the types that windows.h declares.
#include <shellapi.h>

#undef RGB
#undef TextOut
