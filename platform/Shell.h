#pragma once
// Windows of the desktop, and the icons that files carry.

#ifdef _WIN32

#include "platform/win32/WindowsApi.h"

// Windows' own window handles, ShowWindow, GetDesktopWindow, DestroyIcon and ExtractIcon.
// The toolkit's controls keep a TWindowHandle only where the platform has no windows of its
// own; under Windows a control's handle is its window.
class TWindowHandle {
 public:
  virtual ~TWindowHandle() = default;
  virtual bool SetShown(bool shown) = 0;
};

// The icon at `index` among the icons of a file, asked for with the window that will show
// it, as on every platform: the shell's own ExtractIconA wants the module that the window
// belongs to. It stands for the shell's ExtractIcon name, which names ExtractIconA.
#undef ExtractIcon
inline HICON ExtractIcon(HWND owner, LPCSTR path, UINT index) {
  const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
  return ExtractIconA(module != nullptr ? module : GetModuleHandleA(nullptr), path, index);
}

#else

#include <vector>

// A window of this program, or the desktop itself, as the platform sees it: whoever makes
// the windows (the toolkit) gives each one a handle that knows how to show and hide it.
class TWindowHandle {
 public:
  virtual ~TWindowHandle() = default;
  // Shows or hides the window; true when it was visible before.
  virtual bool SetShown(bool shown) = 0;
};
using HWND = TWindowHandle*;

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

#endif
