#include "platform/Shell.h"

#include <QWidget>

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
