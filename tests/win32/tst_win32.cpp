// The Windows build's shared layers under Wine: the program's own files found as the
// executable's resources, the real version API reading the version resource that
// resources/Glyphane.rc puts there, and the code page's texts compared as Windows does.

#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include "about/VersionQuery.h"
#include "platform/CodePage.h"
#include "platform/Process.h"
#include "toolkit/private/Backend.h"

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
