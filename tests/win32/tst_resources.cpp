// The program's own files found as the executable's resources, the real version API reading
// the version resource that resources/Glyphane.rc puts there, the code page's texts compared
// as Windows does, and file names and facts as the system gives them.

#include <doctest/doctest.h>

#include "about/FileFacts.h"
#include "about/VersionQuery.h"
#include "platform/CodePage.h"
#include "platform/Process.h"
#include "platform/win32/WindowsApi.h"
#include "toolkit/Backend.h"

TEST_CASE("the form descriptions are resources of the executable") {
  for (const char* path : {"main/Unit1.dfm", "about/AboutDlg.dfm"}) {
    CAPTURE(path);
    const std::optional<std::string> text = ProgramResource(path);
    REQUIRE(text.has_value());
    CHECK(text->starts_with("object "));
  }
  CHECK(ProgramResource("resources/images/banner.bmp").value_or("").starts_with("BM"));
  CHECK_FALSE(ProgramResource("main/Missing.dfm").has_value());
}

TEST_CASE("Windows's version API reads the executable's version resource") {
  TVersionBlock block;
  REQUIRE(ReadVersionBlock(ExecutablePath(), block) == TVersionBlockRead::Read);
  CHECK(block.Translation.Language == 0x040C);
  CHECK(block.Translation.CodePage == 1252);
  CHECK(block.Value("ProductVersion") == std::optional<std::string>("1.0"));
  CHECK(block.Value("FileVersion") == std::optional<std::string>("1.0.0.0"));
  CHECK(block.Value("ProductName") == std::optional<std::string>("Glyphane"));
  // "Affiche des fonts de caractères", the è in the system's code page.
  const std::optional<std::string> description = block.Value("FileDescription");
  REQUIRE(description.has_value());
  CHECK(CodePage::System().ToUtf8(*description) == "Affiche des fonts de caract\xC3\xA8res");
}

TEST_CASE("texts are compared without regard to case beyond ASCII") {
  const CodePage& codePage = CodePage::System();
  CHECK(SameTextIgnoringCase("Arial", "ARIAL"));
  CHECK(SameTextIgnoringCase(codePage.FromUtf8("\xC3\x89t\xC3\xA9"),
                             codePage.FromUtf8("\xC3\xA9T\xC3\x89")));
  CHECK_FALSE(SameTextIgnoringCase("Arial", "Arial Black"));
}

TEST_CASE("file names and facts follow the system's rules") {
  const AnsiString program = ExecutablePath();
  WIN32_FILE_ATTRIBUTE_DATA facts{};
  REQUIRE(GetFileAttributesExA(program.c_str(), GetFileExInfoStandard, &facts));
  CHECK(FileSizeOf(program) == static_cast<long long>(facts.nFileSizeLow));
  CHECK(FileDateOf(program) > EncodeDate(2020, 1, 1));
  CHECK(FileExists(program));
  CHECK_FALSE(FileExists(program + ".missing"));
  CHECK(FileSizeOf(program + ".missing") == -1);

  char current[MAX_PATH] = {};
  REQUIRE(GetCurrentDirectoryA(sizeof current, current) > 0);
  AnsiString base = current;
  if (base.back() != '\\') base += '\\';
  CHECK(ExpandFileName("a\\..\\b.txt") == base + "b.txt");
  CHECK(ExpandFileName("C:/x/./y") == "C:\\x\\y");
  CHECK(ExpandFileName("") == "");
}
