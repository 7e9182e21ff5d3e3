// The about box: what Windows's version API reads, shown; Enter and Escape closing it; the web
// link's cursor and its look while the pointer is over it.

#include <span>
#include <vector>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "about/FileFacts.h"
#include "platform/Dib.h"
#include "platform/Process.h"
#include "tests/win32/MainFormFixture.h"
#include "toolkit/Backend.h"

// What the about box showed while it was open.
struct TAboutSeen {
  bool visible = false;
  std::vector<AnsiString> texts;
  // Pixels of the box, with the place they were read at.
  struct TPixel {
    int x, y;
    COLORREF colour;
  };
  std::vector<TPixel> pixels;
};
TAboutSeen AboutSeen;

TEST_CASE_FIXTURE(TMainFormFixture, "the about box shows what Windows's version API reads") {
  Form1->Show();
  AboutSeen = {};
  // Runs inside the about box's modal loop: looks, then presses OK.
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND about = AboutForm->Handle();
    AboutSeen.visible = IsWindowVisible(about);
    AboutSeen.texts = ChildTexts(about);
    RedrawWindow(about, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(about);
    // The top left corners of the banner and of the labels over it, and the button face.
    for (const TControl* control :
         {static_cast<TControl*>(AboutForm->Image2), static_cast<TControl*>(AboutForm->Label1),
          static_cast<TControl*>(AboutForm->Label2)}) {
      const int x = control->Left() + 1;
      const int y = control->Top() + 1;
      AboutSeen.pixels.push_back({x, y, GetPixel(dc, x, y)});
    }
    AboutSeen.pixels.push_back(
        {2, AboutForm->ClientHeight() - 2, GetPixel(dc, 2, AboutForm->ClientHeight() - 2)});
    ReleaseDC(about, dc);
    SendMessageA(AboutForm->Button1->Handle(), BM_CLICK, 0, 0);
  });
  ClickToolButton(Form1->ToolButton4);
  CHECK(errors.empty());
  CHECK(AboutSeen.visible);
  CAPTURE(AboutSeen.texts.size());
  CHECK(Contains(AboutSeen.texts, "Version 1.0 (Build 1.0.0.0)"));
  CHECK(Contains(AboutSeen.texts, "Glyphane"));
  // The file line: the date and size that the system gives.
  const AnsiString program = ExecutablePath();
  CHECK(Contains(AboutSeen.texts, DateTimeToStr(FileDateOf(program)) + " (" +
                                      FormatByteSize(FileSizeOf(program)) + ")"));
  CHECK(FileSizeOf(program) > 0);
  // In the user's own format: the test program's size has decimals, with the locale's mark.
  char decimal[8] = {};
  REQUIRE(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof decimal) > 0);
  CAPTURE(decimal);
  CHECK(FormatByteSize(FileSizeOf(program)).find(decimal) != AnsiString::npos);

  // The banner is drawn, and the transparent labels over it show it through.
  const std::string banner = ProgramResource("resources/images/banner.bmp").value_or("");
  const DibPicture picture = ReadBitmapFile(std::span<const unsigned char>(
      reinterpret_cast<const unsigned char*>(banner.data()), banner.size()));
  REQUIRE(AboutSeen.pixels.size() == 4);
  for (size_t i = 0; i < 3; ++i) {
    const auto [x, y, colour] = AboutSeen.pixels[i];
    CAPTURE(x);
    CAPTURE(y);
    REQUIRE(x < picture.width);
    REQUIRE(y < picture.height);
    const std::uint32_t argb = picture.pixels[static_cast<size_t>(y * picture.width + x)];
    CHECK(colour == RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF));
    CHECK(colour != AboutSeen.pixels[3].colour);
  }
  CHECK(AboutSeen.pixels[3].colour == GetSysColor(COLOR_BTNFACE));
  // A label that sizes itself is as wide as its caption in its font.
  TLabel* link = AboutForm->URLLink1;
  CHECK(link->Width() == link->Canvas()->TextWidth(link->Caption()));
  CHECK_FALSE(IsWindowVisible(AboutForm->Handle()));
  CHECK(IsWindowEnabled(Form1->Handle()));
  Form1->Hide();
}

// A clipboard format's bytes, up to their first zero byte.

TEST_CASE_FIXTURE(TMainFormFixture, "Enter and Escape close the about box") {
  for (const WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_RETURN}}) {
    CAPTURE(key);
    Form1->Show();
    AboutSeen = {};
    static WPARAM pressed;
    static UINT_PTR guard;
    pressed = key;
    guard = 0;
    // Inside the about box's loop: the key goes through it as the keyboard's would.
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      AboutSeen.visible = IsWindowVisible(AboutForm->Handle());
      PostMessageA(GetFocus(), WM_KEYDOWN, pressed, 0);
      // Should the key be lost, the box still closes and the test does not hang.
      guard = SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR later, DWORD) {
        KillTimer(nullptr, later);
        if (IsWindowVisible(AboutForm->Handle())) AboutForm->Close();
        AboutSeen.texts.push_back("closed by the test");
      });
    });
    ClickToolButton(Form1->ToolButton4);
    if (guard != 0) KillTimer(nullptr, guard);
    CHECK(AboutSeen.visible);
    CHECK_FALSE(Contains(AboutSeen.texts, "closed by the test"));
    CHECK_FALSE(IsWindowVisible(AboutForm->Handle()));
    Form1->Hide();
  }
  CHECK(errors.empty());
}

// What the colour dialog's answer is to be, given inside its own loop.

TEST_CASE_FIXTURE(TMainFormFixture, "the web link shows the hand cursor, other labels the arrow") {
  const auto cursorOver = [](TControl& control) {
    HWND window = TControlPrivate::WindowOf(control);
    REQUIRE(window != nullptr);
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  CHECK(cursorOver(*AboutForm->URLLink1) == LoadCursorA(nullptr, IDC_HAND));
  CHECK(cursorOver(*AboutForm->Label4) == LoadCursorA(nullptr, IDC_ARROW));
}

TEST_CASE_FIXTURE(TMainFormFixture, "the web link is underlined while the pointer is over it") {
  TLabel* link = AboutForm->URLLink1;
  HWND window = TControlPrivate::WindowOf(*link);
  REQUIRE(window != nullptr);
  REQUIRE_FALSE(link->Font()->Style().Contains(fsUnderline));
  SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  CHECK(link->Font()->Style().Contains(fsUnderline));
  SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(3, 2));
  CHECK(link->Font()->Style().Contains(fsUnderline));
  SendMessageA(window, WM_MOUSELEAVE, 0, 0);
  CHECK_FALSE(link->Font()->Style().Contains(fsUnderline));
  CHECK(link->Font()->Color() == clBlue);
  CHECK(errors.empty());
}
