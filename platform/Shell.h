#pragma once
// Windows of the desktop, and the icons that files carry.

#include <vector>

// A window of this program, or the desktop itself.
using HWND = void*;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;

// The desktop, as the parent of windows that belong to no window of this program.
HWND GetDesktopWindow();

// Shows or hides a window of this program; true when it was visible before.
bool ShowWindow(HWND window, int command);

// An icon taken from a file; whoever holds it gives it back with DestroyIcon.
struct IconImage;
using HICON = IconImage*;

// The icon at `index` among the icons of a file (a Windows executable, or a program of ours
// carrying its resources), or nullptr when the file has none there.
HICON ExtractIcon(HWND owner, const char* path, unsigned index);
bool DestroyIcon(HICON icon);

// The icon as the bytes of a .ico file, for drawing it.
const std::vector<unsigned char>& IconFileBytes(HICON icon);
