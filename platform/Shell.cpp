#include "platform/Shell.h"

#include <QWidget>

#include "platform/WinResources.h"

struct IconImage {
  std::vector<unsigned char> fileBytes;
};

namespace {

// Stands for the desktop, which this program never draws on.
char Desktop;

}  // namespace

HWND GetDesktopWindow() { return &Desktop; }

bool ShowWindow(HWND window, int command) {
  if (window == nullptr || window == GetDesktopWindow()) return false;
  auto* widget = static_cast<QWidget*>(window);
  const bool wasVisible = widget->isVisible();
  widget->setVisible(command != SW_HIDE);
  return wasVisible;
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
