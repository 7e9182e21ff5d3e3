#include "platform/Shell.h"

#include "platform/linux/WinResources.h"

struct IconImage {
  std::vector<unsigned char> fileBytes;
};

namespace {

// Stands for the desktop, which this program never shows or hides.
class TDesktopHandle : public TWindowHandle {
 public:
  bool SetShown(bool) override { return true; }
};

TDesktopHandle Desktop;

}  // namespace

HWND GetDesktopWindow() { return &Desktop; }

bool ShowWindow(HWND window, int command) {
  if (window == nullptr || window == GetDesktopWindow()) return false;
  return window->SetShown(command != SW_HIDE);
}

HICON ExtractIcon(HWND, const char* path, unsigned index) {
  if (path == nullptr || index != 0) return nullptr;
  std::vector<unsigned char> bytes = ReadFirstIconA(path);
  if (bytes.empty()) return nullptr;
  return new IconImage{std::move(bytes)};
}

bool DestroyIcon(HICON icon) {
  delete icon;
  return icon != nullptr;
}

const std::vector<unsigned char>& IconFileBytes(HICON icon) {
  static const std::vector<unsigned char> none;
  return icon != nullptr ? icon->fileBytes : none;
}
