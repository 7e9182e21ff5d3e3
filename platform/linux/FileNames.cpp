#include "platform/FileNames.h"

#include <deque>
#include <mutex>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Process.h"

namespace {

// Names that did not survive the trip to the code page: a few paths, the program's own
// and its folders, are all that a run hands out.
constexpr std::size_t kRememberedNames = 32;

struct TRememberedName {
  std::string text;        // code-page bytes, with "?" where the code page lacks a character
  std::string systemName;  // the file system's spelling
};

// The names remembered, the newest first; made on first use, so that a name may cross at any
// time, static initialisation included.
struct TRemembered {
  std::mutex lock;
  std::deque<TRememberedName> names;
  std::string program;  // the running program's own name, once handed out
};

TRemembered& Remembered() {
  static TRemembered remembered;
  return remembered;
}

void Remember(std::string text, std::string systemName) {
  TRemembered& remembered = Remembered();
  const std::lock_guard lock(remembered.lock);
  std::erase_if(remembered.names, [&](const TRememberedName& name) { return name.text == text; });
  remembered.names.push_front({std::move(text), std::move(systemName)});
  if (remembered.names.size() > kRememberedNames) remembered.names.pop_back();
}

bool IsAtOrBelow(std::string_view name, std::string_view folder) {
  return name.starts_with(folder) &&
         (name.size() == folder.size() || folder.ends_with('/') || name[folder.size()] == '/');
}

}  // namespace

std::string FileNameFromSystem(std::string_view systemName) {
  const CodePage& codePage = CodePage::System();
  std::string text = codePage.FromUtf8(systemName);
  if (codePage.ToUtf8(text) != systemName) Remember(text, std::string(systemName));
  return text;
}

std::string FileNameToSystem(std::string_view name) {
  const CodePage& codePage = CodePage::System();
  TRemembered& remembered = Remembered();
  const std::lock_guard lock(remembered.lock);
  if (!remembered.program.empty() && name == remembered.program) return ExecutableImage();
  const TRememberedName* best = nullptr;
  for (const TRememberedName& entry : remembered.names) {
    if (IsAtOrBelow(name, entry.text) && (best == nullptr || entry.text.size() > best->text.size()))
      best = &entry;
  }
  if (best == nullptr) return codePage.ToUtf8(name);
  return best->systemName + codePage.ToUtf8(name.substr(best->text.size()));
}

std::string ExecutableFileName() {
  const std::string systemName = ExecutablePath();
  if (systemName.empty()) return {};
  std::string text = FileNameFromSystem(systemName);
  TRemembered& remembered = Remembered();
  const std::lock_guard lock(remembered.lock);
  remembered.program = text;
  return text;
}
