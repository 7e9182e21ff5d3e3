#pragma once
// Facts about the running program.

#include <string>

// The full path of the running program's executable file, as the system names it (bytes
// of the file system); empty when the system cannot tell.
std::string ExecutablePath();

// Has blocks of 16 kB and more taken from the system on their own and given back as soon as
// they are freed. A long session makes and drops many pictures of that size (a glyph at 72
// points is some 40 kB); from the shared heap they would leave holes that keep the heap at
// its largest. Costs one system call for each such block.
void KeepLargeBlocksOutOfTheHeap();
