#pragma once
// The desktop's opener: a document or a web address handed to the program that the user's
// desktop opens it with.

#ifdef _WIN32

// Windows' own ShellExecute: "open" goes to the program that the user's system opens the
// target with.
#include "platform/win32/WindowsApi.h"

#else

#include <functional>
#include <string>

#include "platform/Shell.h"

// Results of 32 and below are errors, numbered as Windows numbers them.
inline constexpr int ERROR_FILE_NOT_FOUND = 2;
inline constexpr int SE_ERR_NOASSOC = 31;

// Performs `operation` on `file`, a path or an address in the system's 8-bit code page.
// The one operation is "open" (in any case; nullptr means it too): the target goes,
// unchanged and as one argument, to the desktop's opener (xdg-open), which is started
// directly and never through a shell, so that no character of the target is interpreted
// on the way. This returns once the opener has started, without waiting for it.
//
// `parameters` and `directory` are for starting programs, which this never does, and
// `parent` and `showCommand` concern a window that the opener makes itself: none of them is
// used.
//
// Returns a value greater than 32 when the opener was started; ERROR_FILE_NOT_FOUND for a
// missing or empty `file`; SE_ERR_NOASSOC for another operation or when the opener could not
// be started.
int ShellExecute(HWND parent, const char* operation, const char* file, const char* parameters,
                 const char* directory, int showCommand);

// What starts the opener: it receives the target in UTF-8 and tells whether it started.
using TShellOpener = std::function<bool(const std::string& target)>;

// Replaces the opener, so that tests can record the targets instead of opening them; an
// empty function puts the desktop's opener back.
void SetShellOpener(TShellOpener opener);

#endif
