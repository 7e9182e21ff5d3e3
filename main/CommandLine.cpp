#include "main/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "about/VersionQuery.h"
#include "platform/Process.h"
#include "toolkit/Forms.h"

namespace {

const char* const HelpText =
    "Usage: glyphane [--help | --version]\n"
    "\n"
    "Glyphane shows the 256 characters of the system's 8-bit code page in a 16 by 16 grid,\n"
    "in any installed font, size, style and colours, and copies the chosen character to the\n"
    "clipboard as plain text or as formatted text in that very font.\n"
    "\n"
    "  --help      print this text and exit\n"
    "  --version   print the program's name and version and exit\n";

// The help: the text above, then what else the command line may hold.
AnsiString Help() {
  AnsiString help = HelpText;
  help += "\n";
  if (const AnsiString options = TApplication::WindowingOptionsHelp(); !options.empty()) {
    help += options + "\n";
  }
  help += "Other arguments are ignored.";
  return help;
}

// Answers with `text` on the standard output: status 0, or 1 when it could not be written,
// which is said on the standard error as the standard tools say it.
int Answer(const AnsiString& text) {
  if (WriteLn(text)) return 0;
  const int error = errno;
  std::fprintf(stderr, "glyphane: write error: %s\n", std::strerror(error));
  return 1;
}

}  // namespace

std::optional<AnsiString> VersionLine(const AnsiString& fileName) {
  TVersionBlock version;
  if (ReadVersionBlock(fileName, version) != TVersionBlockRead::Read) return std::nullopt;
  const auto value = [&](const char* key) { return version.Value(key).value_or(AnsiString()); };
  return value("ProductName") + " " + value("ProductVersion") + " (Build " + value("FileVersion") +
         ")";
}

std::optional<int> AnswerCommandLine() {
  for (int i = 1; i <= ParamCount(); ++i) {
    const AnsiString argument = ParamStr(i);
    if (argument != "--help" && argument != "--version") continue;
    // Started from a console, a window program has no standard output of its own.
    WriteToStartingConsole();
    if (argument == "--help") return Answer(Help());
    const AnsiString exeName = Application->ExeName();
    const std::optional<AnsiString> line = VersionLine(exeName);
    if (!line) {
      std::fprintf(stderr, "glyphane: no version information in %s\n", exeName.c_str());
      return 1;
    }
    return Answer(*line);
  }
  return std::nullopt;
}
