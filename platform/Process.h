#pragma once
// Facts about the running program.

#include <string>

// The full path of the running program's executable file, as the system names it (bytes
// of the file system), however long; also once the file has been replaced or removed while
// the program runs, as a package upgrade does. Empty when the system cannot tell.
std::string ExecutablePath();

#ifndef _WIN32
// A name of the file system under which the running program's own image can be read for as
// long as it runs, whatever has become of the file at its path: the system's own link to it.
// Windows keeps a running program's file in place, so its path serves there.
std::string ExecutableImage();
#endif

// Gives the program the console of the program that started it for its standard output and
// error, where it has none of its own: a window program on Windows started from a console.
// Elsewhere, and where they go somewhere already, they are left as they are.
void WriteToStartingConsole();

// Has blocks of 16 kB and more taken from the system on their own and given back as soon as
// they are freed. A long session makes and drops many pictures of that size (a glyph at 72
// points is some 40 kB); from the shared heap they would leave holes that keep the heap at
// its largest. Costs one system call for each such block.
void KeepLargeBlocksOutOfTheHeap();
