#include "platform/ShellExecute.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cctype>
#include <cstring>
#include <string_view>

#include "platform/FileNames.h"

namespace {

// Any value above 32 tells the caller that the operation was started.
constexpr int Started = 33;

bool StartDesktopOpener(const std::string& target) {
  return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(target)});
}

TShellOpener& Opener() {
  static TShellOpener opener = StartDesktopOpener;
  return opener;
}

bool IsOpen(const char* operation) {
  if (operation == nullptr) return true;
  constexpr std::string_view open = "open";
  if (std::strlen(operation) != open.size()) return false;
  for (size_t i = 0; i < open.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(operation[i])) != open[i]) return false;
  }
  return true;
}

}  // namespace

int ShellExecute(HWND, const char* operation, const char* file, const char*, const char*, int) {
  if (!IsOpen(operation)) return SE_ERR_NOASSOC;
  if (file == nullptr || *file == '\0') return ERROR_FILE_NOT_FOUND;
  return Opener()(FileNameToSystem(file)) ? Started : SE_ERR_NOASSOC;
}

void SetShellOpener(TShellOpener opener) {
  Opener() = opener ? std::move(opener) : TShellOpener(StartDesktopOpener);
}
