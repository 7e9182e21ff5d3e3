#pragma once
// File names as the program's text holds them, in code-page bytes as the Windows "A"
// functions take them, and as the file system spells them (UTF-8 here). Every name crosses
// between the two here, and nowhere else, so that it is converted exactly once each way.
//
// A name that the code page cannot spell (a Greek folder under code page 1252) comes out
// with "?" for each character the code page lacks, as Windows shows such a name. The system's
// spelling of each such name handed out is remembered, so that the name, or a path below it,
// still reaches the same file when it comes back.

#include <string>
#include <string_view>

// The code-page text of a name that the file system spells `systemName`.
std::string FileNameFromSystem(std::string_view systemName);

// The file system's spelling of a code-page name: the remembered spelling of the longest
// name handed out that it equals or lies below, the rest converted character by character.
// The running program's own name, once handed out by ExecutableFileName, is spelt as the
// name that reaches its image.
std::string FileNameToSystem(std::string_view name);

// The code-page text of the running program's own path (ExecutablePath), empty when the
// system cannot tell. The name reads the program's own file, as Windows keeps it in place,
// also once the file at that path has been replaced or removed while the program runs.
std::string ExecutableFileName();
