#pragma once
// Windows of the desktop and the desktop's opener.

// A window of this program, or the desktop itself.
using HWND = void*;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;

// The desktop, as the parent of windows that belong to no window of this program.
HWND GetDesktopWindow();

// Shows or hides a window of this program; true when it was visible before.
bool ShowWindow(HWND window, int command);
