#pragma once
// Facts about the running program.

#include <string>

// The full path of the running program's executable file, as the system names it (bytes
// of the file system); empty when the system cannot tell.
std::string ExecutablePath();
