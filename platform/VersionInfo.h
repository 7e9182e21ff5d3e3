#pragma once
// The Windows version-information functions over the version resource (VS_VERSIONINFO) of a
// PE executable or DLL, or of an ELF executable that carries our embedded .res data
// (WinResources.h). Paths and texts are 8-bit, in the system's code page (CodePage.h), as
// the Windows "A" functions have them.
//
// The version block that GetFileVersionInfoA fills holds the resource's Unicode tree as
// read, a four-byte marker, and at the same offsets after the marker an 8-bit copy of every
// text value, each with its length in the two bytes before it. The copy is made when the
// block is filled, so VerQueryValueA only reads the block, and the pointers it gives point
// into the block and stay valid as long as the block does.

#ifdef _WIN32

// Windows' own version functions (GetFileVersionInfoSizeA, GetFileVersionInfoA,
// VerQueryValueA), over the version resource of any PE file.
#include "platform/win32/WindowsApi.h"

#else

#include <span>

// The size of the block that GetFileVersionInfoA fills: twice the resource plus four bytes,
// as Windows reports it. 0 when the file has no version resource or one whose root cannot be
// read. *handle, when given, is set to 0; Windows no longer uses it either.
unsigned long GetFileVersionInfoSizeA(const char* path, unsigned long* handle);

// Fills data, len bytes long, with the version block of the file; handle is not used.
// Fails, writing nothing, when the file has no usable version resource or when len is
// smaller than the block (GetFileVersionInfoSizeA's size is always large enough). Never
// writes past len.
bool GetFileVersionInfoA(const char* path, unsigned long handle, unsigned long len, void* data);

// Looks up a value of a version block filled by GetFileVersionInfoA. subBlock is a path of
// names separated by backslashes, matched without regard to case:
//   "\"                              the fixed file information (VS_FIXEDFILEINFO)
//   "\VarFileInfo\Translation"       the language and code-page pairs, 16 bits each
//   "\StringFileInfo\040C04E4\Key"   a text value in the 8-bit code page
// On success *buffer points to the value inside block and *len (when len is given) is its
// length: in characters for a text, its terminating zero counted when the resource counts
// it, and in bytes for binary data. False, with *buffer null, when the path is not there.
bool VerQueryValueA(const void* block, const char* subBlock, void** buffer, unsigned* len);

// GetFileVersionInfoSizeA and GetFileVersionInfoA for a version resource already read
// (ReadVersionResource in WinResources.h).
unsigned long VersionBlockSize(std::span<const unsigned char> resource);
bool FillVersionBlock(std::span<const unsigned char> resource, unsigned long len, void* data);

#endif
