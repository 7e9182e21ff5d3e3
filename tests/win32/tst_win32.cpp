// The Windows build under Wine: the program's own files found as the executable's
// resources, the real version API reading the version resource that resources/Glyphane.rc
// puts there, the code page's texts compared as Windows does, and the forms as windows.

#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <cstdlib>
#include <vector>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "about/VersionQuery.h"
#include "main/Unit1.h"
#include "platform/CodePage.h"
#include "platform/Process.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"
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

// The main form, made as the program makes it, with the errors that escape its handlers kept.
class TMainFormFixture {
 public:
  TMainFormFixture() {
    Application->SetOnException(
        [this](const Exception& error) { errors.push_back(error.Message()); });
    Application->Initialize();
    Application->SetTitle("Glyphane");
    if (Form1 == nullptr) Application->CreateForm(Form1);
  }

  std::vector<AnsiString> errors;
};

AnsiString WindowText(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

TEST_CASE_FIXTURE(TMainFormFixture,
                  "the main form is a window titled and sized by its description") {
  REQUIRE(Form1 != nullptr);
  CHECK(errors.empty());
  HWND window = Form1->Handle();
  REQUIRE(window != nullptr);
  CHECK(WindowText(window) == "Glyphane");
  RECT client{};
  REQUIRE(GetClientRect(window, &client));
  CHECK(client.right - client.left == 516);
  CHECK(client.bottom - client.top == 266);
  CHECK(Form1->ClientWidth() == 516);
  CHECK(Form1->ClientHeight() == 266);
  CHECK_FALSE(IsWindowVisible(window));
}

TEST_CASE_FIXTURE(TMainFormFixture, "the about form is made with the main form, hidden") {
  REQUIRE(AboutForm != nullptr);
  CHECK_FALSE(AboutForm->Visible());
  REQUIRE(AboutForm->Handle() != nullptr);
  CHECK_FALSE(IsWindowVisible(AboutForm->Handle()));
  CHECK(WindowText(AboutForm->Handle()) == AboutForm->Caption());
}

TEST_CASE_FIXTURE(TMainFormFixture, "the main form shows centred by its frame on the work area") {
  Form1->Show();
  HWND window = Form1->Handle();
  CHECK(IsWindowVisible(window));
  RECT area{};
  RECT outer{};
  REQUIRE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  REQUIRE(GetWindowRect(window, &outer));
  // An odd remainder leaves a pixel more on one side.
  CHECK(std::abs((outer.left - area.left) - (area.right - outer.right)) <= 1);
  CHECK(std::abs((outer.top - area.top) - (area.bottom - outer.bottom)) <= 1);
  Form1->Hide();
  CHECK_FALSE(IsWindowVisible(window));
}

TEST_CASE_FIXTURE(TMainFormFixture, "the grid paints its current cell apart from the others") {
  Form1->Show();
  TStringGrid* grid = Form1->StringGrid1;
  REQUIRE(grid->Handle() != nullptr);
  // Painted now, not when the window system next asks.
  grid->Repaint();
  const auto pixelIn = [grid](int col, int row) {
    const TRect rect = grid->CellRect(col, row);
    HDC dc = GetDC(grid->Handle());
    const COLORREF pixel = GetPixel(dc, rect.Left + 1, rect.Top + 1);
    ReleaseDC(grid->Handle(), dc);
    return pixel;
  };
  const int col = grid->Col();
  const int row = grid->Row();
  const int other = col == 0 ? 1 : 0;
  CAPTURE(col);
  CAPTURE(row);
  CHECK(pixelIn(col, row) != pixelIn(other, row));
  CHECK(pixelIn(other, row) == pixelIn(other, row == 0 ? 1 : 0));
  Form1->Hide();
}

TEST_CASE_FIXTURE(TMainFormFixture, "the grid's keys move its current cell") {
  TStringGrid* grid = Form1->StringGrid1;
  HWND window = grid->Handle();
  grid->SetCol(0);
  grid->SetRow(0);
  SendMessageA(window, WM_KEYDOWN, VK_RIGHT, 0);
  CHECK(grid->Col() == 1);
  SendMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
  CHECK(grid->Row() == 1);
  SendMessageA(window, WM_KEYDOWN, VK_END, 0);
  CHECK(grid->Col() == grid->ColCount() - 1);
  CHECK(grid->Row() == 1);
  SendMessageA(window, WM_KEYDOWN, VK_LEFT, 0);
  CHECK(grid->Col() == grid->ColCount() - 2);
  SendMessageA(window, WM_KEYDOWN, VK_HOME, 0);
  CHECK(grid->Col() == 0);
}
