// glyphane.exe itself, started as a user starts it.

#include <algorithm>
#include <cstdlib>

#include "tests/win32/MainFormFixture.h"

AnsiString ProgramPath() {
  const char* path = std::getenv("GLYPHANE_EXE");
  REQUIRE(path != nullptr);
  AnsiString windows = "Z:";
  windows += path;
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

// Starts the program with `arguments`, its standard output into a pipe.
struct TStartedProgram {
  PROCESS_INFORMATION process{};
  HANDLE output = nullptr;

  explicit TStartedProgram(const AnsiString& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE write = nullptr;
    REQUIRE(CreatePipe(&output, &write, &inherit, 0));
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    AnsiString command = "\"";
    command += ProgramPath();
    command += "\" ";
    command += arguments;
    const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(write);
    REQUIRE(started);
  }
  ~TStartedProgram() {
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process.hProcess, 9);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(output);
  }
  TStartedProgram(const TStartedProgram&) = delete;
  TStartedProgram& operator=(const TStartedProgram&) = delete;

  // Its exit status once it ends within `milliseconds`; -1 if it runs on.
  long ExitStatus(DWORD milliseconds) {
    if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<long>(status);
  }
  std::string Output() {
    std::string text;
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(output, buffer, sizeof buffer, &read, nullptr) && read > 0)
      text.append(buffer, read);
    return text;
  }
};

// The top-level window of the process titled `title` (of any process but this one when
// `processId` is 0), waited for up to 20 s.
HWND WindowOfProcess(DWORD processId, const char* title) {
  struct TSearch {
    DWORD processId;
    const char* title;
    HWND found;
  } search{processId, title, nullptr};
  for (int tries = 0; tries < 200 && search.found == nullptr; ++tries) {
    EnumWindows(
        [](HWND window, LPARAM data) {
          auto* wanted = reinterpret_cast<TSearch*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          const bool theirs =
              wanted->processId == 0 ? owner != GetCurrentProcessId() : owner == wanted->processId;
          if (theirs && IsWindowVisible(window) && WindowText(window) == wanted->title) {
            wanted->found = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) Sleep(100);
  }
  return search.found;
}

TEST_CASE("glyphane.exe opens its window titled Glyphane with the grid, and closes") {
  TStartedProgram program("");
  HWND window = WindowOfProcess(program.process.dwProcessId, "Glyphane");
  REQUIRE(window != nullptr);
  HWND grid = FindWindowExA(window, nullptr, "TGlyphaneGrid", nullptr);
  REQUIRE(grid != nullptr);
  CHECK(IsWindowVisible(grid));
  PostMessageA(window, WM_CLOSE, 0, 0);
  CHECK(program.ExitStatus(10000) == 0);
}

TEST_CASE("glyphane.exe --version reads its version resource") {
  TStartedProgram program("--version");
  CHECK(program.ExitStatus(10000) == 0);
  // Text written on Windows ends its lines with CR LF.
  CHECK(program.Output() == "Glyphane 1.0 (Build 1.0.0.0)\r\n");
}

TEST_CASE("glyphane.exe --help says what this build takes") {
  TStartedProgram program("--help");
  CHECK(program.ExitStatus(10000) == 0);
  const std::string help = program.Output();
  CHECK(help.starts_with("Usage: glyphane [--help | --version]\r\n"));
  CHECK(help.find("Other arguments are ignored.") != std::string::npos);
  // Qt's options mean nothing to this build.
  CHECK(help.find("Qt") == std::string::npos);
}

// The program as a user installed it (tests/win32/check-installer.sh runs this case in the
// Wine prefix it installed the package into, with the shortcut's and the program's Windows
// paths): the shell starts it from its Start menu shortcut, and the about box shows the path
// it was installed at. Skipped in the suite, where nothing is installed.
TEST_CASE("the installed program starts from its shortcut and shows its path" * doctest::skip()) {
  const char* shortcut = std::getenv("GLYPHANE_SHORTCUT");
  const char* installed = std::getenv("GLYPHANE_INSTALLED_EXE");
  REQUIRE(shortcut != nullptr);
  REQUIRE(installed != nullptr);
  // The shell gives no process for a shortcut that it opens: the program is known by its
  // window, the only one titled so in the prefix.
  REQUIRE(reinterpret_cast<INT_PTR>(
              ShellExecuteA(nullptr, "open", shortcut, nullptr, nullptr, SW_SHOWNORMAL)) > 32);
  HWND window = WindowOfProcess(0, "Glyphane");
  REQUIRE(window != nullptr);
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  // Ended however the case ends.
  struct TProcess {
    HANDLE handle;
    ~TProcess() {
      if (WaitForSingleObject(handle, 0) == WAIT_TIMEOUT) TerminateProcess(handle, 9);
      CloseHandle(handle);
    }
  } process{
      OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)};
  REQUIRE(process.handle != nullptr);

  char image[MAX_PATH] = {};
  DWORD length = sizeof image;
  REQUIRE(QueryFullProcessImageNameA(process.handle, 0, image, &length));
  CHECK(AnsiString(image) == installed);

  // F1, which the main window takes before its controls.
  PostMessageA(window, WM_KEYDOWN, VK_F1, 0);
  PostMessageA(window, WM_KEYUP, VK_F1, 0xC0000000);
  HWND about = WindowOfProcess(id, "A Propos");
  REQUIRE(about != nullptr);
  const std::vector<AnsiString> texts = ChildTexts(about);
  CAPTURE(texts.size());
  CHECK(Contains(texts, installed));
  CHECK(Contains(texts, "Quervane"));

  PostMessageA(about, WM_CLOSE, 0, 0);
  PostMessageA(window, WM_CLOSE, 0, 0);
  DWORD status = 1;
  REQUIRE(WaitForSingleObject(process.handle, 10000) == WAIT_OBJECT_0);
  GetExitCodeProcess(process.handle, &status);
  CHECK(status == 0);
}
