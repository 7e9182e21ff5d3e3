// File names on Windows: the "A" functions take and give them in the system's code page,
// which is the program's text already.

#include "platform/FileNames.h"

#include "platform/Process.h"

std::string FileNameFromSystem(std::string_view systemName) { return std::string(systemName); }

std::string FileNameToSystem(std::string_view name) { return std::string(name); }

std::string ExecutableFileName() { return ExecutablePath(); }
