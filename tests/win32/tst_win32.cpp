// The Windows build under Wine: the program's own files found as the executable's
// resources, the real version API reading the version resource that resources/Glyphane.rc
// puts there, the code page's texts compared as Windows does, and the forms as windows.

#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "about/FileFacts.h"
#include "about/VersionQuery.h"
#include "main/Unit1.h"
#include "platform/CodePage.h"
#include "platform/Dib.h"
#include "platform/Process.h"
#include "toolkit/Backend.h"
#include "toolkit/ComCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"
#include "toolkit/Screen.h"
#include "toolkit/win32/ControlPrivate.h"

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

void Click(TWinControl* control) { SendMessageA(control->Handle(), BM_CLICK, 0, 0); }

int CommandOf(TToolButton* button) { return TControlPrivate::Of(*button).FItemId; }

// A click on a tool button: the mouse pressed and released over it on the bar.
void ClickToolButton(TToolButton* button) {
  HWND bar = Form1->ToolBar1->Handle();
  RECT place{};
  REQUIRE(SendMessageA(bar, TB_GETRECT, CommandOf(button), reinterpret_cast<LPARAM>(&place)));
  const LPARAM centre = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageA(bar, WM_LBUTTONUP, 0, centre);
}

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
  // The program's icon, at the title bar's and the task bar's sizes.
  for (const auto& [kind, size] : {std::pair{ICON_SMALL, 16}, std::pair{ICON_BIG, 32}}) {
    auto* icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, kind, 0));
    REQUIRE(icon != nullptr);
    ICONINFO info{};
    REQUIRE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectA(info.hbmColor, sizeof colour, &colour);
    CHECK(colour.bmWidth == size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

TEST_CASE_FIXTURE(TMainFormFixture, "the tool bar is the common controls' own, with the pictures") {
  HWND bar = Form1->ToolBar1->Handle();
  char className[64] = {};
  GetClassNameA(bar, className, sizeof className);
  CHECK(AnsiString(className) == TOOLBARCLASSNAMEA);
  auto* images = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0));
  REQUIRE(images != nullptr);
  CHECK(ImageList_GetImageCount(images) == 6);
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(images, &width, &height);
  CHECK(width == 16);
  CHECK(height == 16);
  for (TToolButton* button : {Form1->BoldButton, Form1->ItalicButton, Form1->UnderlineButton,
                              Form1->CopyCharButton, Form1->CopyFontButton, Form1->ToolButton4}) {
    CAPTURE(button->Name());
    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_IMAGE | TBIF_STYLE;
    REQUIRE(SendMessageA(bar, TB_GETBUTTONINFOA, CommandOf(button),
                         reinterpret_cast<LPARAM>(&info)) >= 0);
    CHECK(info.iImage == button->ImageIndex());
    CHECK((info.fsStyle & BTNS_CHECK) == (button->Style() == tbsCheck ? BTNS_CHECK : 0));
    // Where the layout put it.
    RECT place{};
    REQUIRE(SendMessageA(bar, TB_GETRECT, CommandOf(button), reinterpret_cast<LPARAM>(&place)));
    CHECK(place.left == button->Left());
  }
  // Bold, italic and underline stay down once pressed, as check buttons.
  ClickToolButton(Form1->BoldButton);
  CHECK(Form1->BoldButton->Down());
  CHECK(Form1->StringGrid1->Font()->Style().Contains(fsBold));
  ClickToolButton(Form1->BoldButton);
  CHECK_FALSE(Form1->BoldButton->Down());
  CHECK_FALSE(Form1->StringGrid1->Font()->Style().Contains(fsBold));
  CHECK(errors.empty());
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

TEST_CASE_FIXTURE(TMainFormFixture, "the grid's cells follow the window's size") {
  Form1->Show();
  HWND window = Form1->Handle();
  RECT outer{};
  REQUIRE(GetWindowRect(window, &outer));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  TStringGrid* grid = Form1->StringGrid1;
  for (const int grow : {160, 0}) {
    CAPTURE(grow);
    SetWindowPos(window, nullptr, 0, 0, width + grow, height + grow,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(grid->Handle(), &client);
    // The grid fills the form below the tool bar, and its sixteen columns and rows fill it.
    CHECK(Form1->ClientWidth() == 516 + grow);
    CHECK(grid->Width() == Form1->ClientWidth());
    CHECK(grid->DefaultColWidth() == (grid->ClientWidth() - 16) / 16);
    CHECK(grid->DefaultRowHeight() == (grid->ClientHeight() - 16) / 16);
    CHECK(client.right == grid->ClientWidth());
  }
  CHECK(Form1->ClientWidth() == 516);
  CHECK(errors.empty());
  Form1->Hide();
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

// The texts of a window's children, in their order.
std::vector<AnsiString> ChildTexts(HWND window) {
  std::vector<AnsiString> texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<AnsiString>*>(list)->push_back(WindowText(child));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

bool Contains(const std::vector<AnsiString>& texts, const AnsiString& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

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
std::optional<std::string> ClipboardBytes(UINT format) {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> bytes;
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* text = static_cast<const char*>(GlobalLock(data))) {
      bytes = std::string(text, strnlen(text, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

TEST_CASE_FIXTURE(TMainFormFixture, "the copy buttons put the character on the clipboard") {
  const UINT richText = RegisterClipboardFormatA("Rich Text Format");
  Form1->StringGrid1->Font()->SetName("Tahoma");
  Form1->StringGrid1->Font()->SetSize(14);
  Form1->Edit1->SetText("G");

  SUBCASE("Copy Char: the character as plain text, alone") {
    ClickToolButton(Form1->CopyFontButton);
    ClickToolButton(Form1->CopyCharButton);
    CHECK(ClipboardBytes(CF_TEXT) == std::optional<std::string>("G"));
    CHECK_FALSE(IsClipboardFormatAvailable(richText));
  }
  SUBCASE("Copy Font: rich text in the grid's face, size, style and colour, and the text") {
    // "é", beyond ASCII in the code page.
    Form1->Edit1->SetText("\xE9");
    Form1->StringGrid1->Font()->SetStyle(TFontStyles() << fsBold);
    Form1->StringGrid1->Font()->SetColor(clRed);
    ClickToolButton(Form1->CopyCharButton);
    ClickToolButton(Form1->CopyFontButton);
    Form1->StringGrid1->Font()->SetStyle({});
    Form1->StringGrid1->Font()->SetColor(clWindowText);
    const std::string rtf = ClipboardBytes(richText).value_or("");
    CAPTURE(rtf);
    CHECK(rtf.starts_with("{\\rtf1"));
    CHECK(rtf.find("{\\f0 Tahoma;}") != std::string::npos);
    CHECK(rtf.find("\\fs28") != std::string::npos);
    CHECK(rtf.find("\\b\\") != std::string::npos);
    CHECK(rtf.find("\\red255\\green0\\blue0;") != std::string::npos);
    CHECK(rtf.find("\\'e9") != std::string::npos);
    CHECK(ClipboardBytes(CF_TEXT) == std::optional<std::string>("\xE9"));
  }
  CHECK(errors.empty());
}

TEST_CASE_FIXTURE(TMainFormFixture, "a character typed in the box becomes the current cell") {
  Form1->Show();
  HWND edit = Form1->Edit1->Handle();
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, WM_CHAR, 'z', 0);
  CHECK(WindowText(edit) == "z");
  CHECK(Form1->StringGrid1->Col() == 'z' % 16);
  CHECK(Form1->StringGrid1->Row() == 'z' / 16);
  CHECK(WindowText(Form1->Panel3->Handle()) == "chr(122)");
  // A second character is refused: the box holds one.
  SendMessageA(edit, WM_CHAR, 'y', 0);
  CHECK(WindowText(edit) == "z");
  // A character of the code page is taken as its byte; one the code page lacks (omega, or one
  // beyond UTF-16's first plane in its two halves) is refused, not made a '?'.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_CHAR, 0x00E9, 0);
  CHECK(WindowText(edit) == "\xE9");
  CHECK(WindowText(Form1->Panel3->Handle()) == "chr(233)");
  for (const WPARAM unit : {WPARAM{0x03C9}, WPARAM{0xD83D}, WPARAM{0xDE00}}) {
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, unit, 0);
    CHECK(WindowText(edit) == "\xE9");
  }
  CHECK(WindowText(Form1->Panel3->Handle()) == "chr(233)");
  // And a cell clicked becomes the box's character.
  const TRect cell = Form1->StringGrid1->CellRect(1, 4);
  SendMessageA(Form1->StringGrid1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM(cell.Left + 2, cell.Top + 2));
  SendMessageA(Form1->StringGrid1->Handle(), WM_LBUTTONUP, 0,
               MAKELPARAM(cell.Left + 2, cell.Top + 2));
  CHECK(WindowText(edit) == "A");
  CHECK(WindowText(Form1->Panel3->Handle()) == "chr(65)");
  CHECK(errors.empty());
  Form1->Hide();
}

// The items of a combo box's list.
std::vector<AnsiString> ListItems(TComboBox* box) {
  HWND window = box->Handle();
  std::vector<AnsiString> items;
  const auto count = static_cast<int>(SendMessageA(window, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[512] = {};
    if (SendMessageA(window, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text)) {
      SendMessageA(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    }
    items.push_back(text);
  }
  return items;
}

// Picks `family` in the family box as a user does: the list's selection, then its notice.
void ChooseFamily(const AnsiString& family) {
  HWND box = Form1->ComboBox1->Handle();
  const auto index = SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(family.c_str()));
  REQUIRE(index >= 0);
  SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(box));
}

TEST_CASE_FIXTURE(TMainFormFixture, "the family and size lists come from GDI") {
  const std::vector<AnsiString> families = ListItems(Form1->ComboBox1);
  CHECK(families == Screen->Fonts());
  // Wine's own fonts: a raster family and outline ones.
  CHECK(Contains(families, "MS Sans Serif"));
  CHECK(Contains(families, "Tahoma"));
  CHECK(Contains(families, "Default"));
  // The family is chosen from the list, the size typed or chosen; both lists open tall
  // enough for several entries.
  for (TComboBox* box : {Form1->ComboBox1, Form1->ComboBox2}) {
    CAPTURE(box->Name());
    const LONG_PTR kind = GetWindowLongPtrA(box->Handle(), GWL_STYLE) & 3;
    CHECK(kind == (box == Form1->ComboBox1 ? CBS_DROPDOWNLIST : CBS_DROPDOWN));
    RECT dropped{};
    SendMessageA(box->Handle(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    CHECK(dropped.bottom - dropped.top > 5 * box->Height());
    RECT shown{};
    GetWindowRect(box->Handle(), &shown);
    CHECK(std::abs((shown.right - shown.left) - box->Width()) <= 1);
  }

  SUBCASE("an outline face: the usual sizes") {
    ChooseFamily("Tahoma");
    CHECK(Form1->StringGrid1->Font()->Name() == "Tahoma");
    const std::vector<AnsiString> sizes = ListItems(Form1->ComboBox2);
    CHECK(Contains(sizes, "8"));
    CHECK(Contains(sizes, "72"));
    // Typing a size: the text stays as typed, the list's selection on the entry it begins.
    HWND box = Form1->ComboBox2->Handle();
    HWND edit = GetWindow(box, GW_CHILD);
    REQUIRE(edit != nullptr);
    // Each change the user makes is told once.
    static int changes;
    changes = 0;
    Form1->ComboBox2->SetOnChange([](TObject* sender) {
      ++changes;
      Form1->ComboBox2Change(sender);
    });
    SendMessageA(edit, EM_SETSEL, 0, -1);
    for (const char ch : {'1', '4'}) SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(ch), 0);
    CHECK(changes == 2);
    CHECK(WindowText(box) == "14");
    CHECK(Form1->StringGrid1->Font()->Size() == 14);
    const auto selected = static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0));
    REQUIRE(selected >= 0);
    CHECK(sizes[static_cast<size_t>(selected)] == "14");
    // Down steps from there to the next entry, which the box and the grid take.
    SendMessageA(edit, WM_KEYDOWN, VK_DOWN, 0);
    CHECK(changes == 3);
    Form1->ComboBox2->SetOnChange([](TObject* sender) { Form1->ComboBox2Change(sender); });
    REQUIRE(static_cast<size_t>(selected) + 1 < sizes.size());
    CHECK(WindowText(box) == sizes[static_cast<size_t>(selected) + 1]);
    CHECK(IntToStr(Form1->StringGrid1->Font()->Size()) == sizes[static_cast<size_t>(selected) + 1]);
  }
  SUBCASE("a raster face: the sizes it is drawn at, each once") {
    ChooseFamily("MS Sans Serif");
    const std::vector<AnsiString> sizes = ListItems(Form1->ComboBox2);
    CAPTURE(sizes.size());
    REQUIRE_FALSE(sizes.empty());
    CHECK_FALSE(Contains(sizes, "72"));
    std::vector<AnsiString> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    CHECK(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  }
  CHECK(errors.empty());
}

// A key pressed where the focus is, through the message queue as the keyboard's are.
void PressKey(WPARAM key) {
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
  PostMessageA(GetFocus(), WM_KEYUP, key, 0xC0000000);
  // As the message loops take them, until none waits.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
}

// The control that has the focus, by name.
AnsiString FocusedControl() {
  TWinControl* control = Form1->ActiveControl();
  return control != nullptr && control->Handle() != nullptr &&
                 (GetFocus() == control->Handle() || IsChild(control->Handle(), GetFocus()))
             ? control->Name()
             : AnsiString("(none)");
}

TEST_CASE_FIXTURE(TMainFormFixture, "Tab goes round the boxes and the grid") {
  Form1->Show();
  Form1->StringGrid1->SetFocus();
  REQUIRE(FocusedControl() == "StringGrid1");
  std::vector<AnsiString> reached;
  for (int i = 0; i < 4; ++i) {
    PressKey(VK_TAB);
    reached.push_back(FocusedControl());
  }
  CHECK(reached == std::vector<AnsiString>{"ComboBox1", "ComboBox2", "Edit1", "StringGrid1"});
  // Reached by Tab, the box's text is selected, so that a typed character replaces it.
  Form1->Edit1->SetText("A");
  Form1->ComboBox2->SetFocus();
  PressKey(VK_TAB);
  REQUIRE(FocusedControl() == "Edit1");
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(Form1->Edit1->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  CHECK(start == 0);
  CHECK(end == 1);
  // Enter and Escape press nothing in a form with no default or cancel button.
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  CHECK(IsWindowVisible(Form1->Handle()));
  CHECK(errors.empty());
  Form1->Hide();
}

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
struct TColourAnswer {
  int button = IDOK;
  bool seen = false;
};
TColourAnswer ColourAnswer;

TEST_CASE_FIXTURE(TMainFormFixture, "the font colour is chosen in the system's colour dialog") {
  Form1->Show();
  Form1->Panel1->SetColor(clBlack);
  Form1->StringGrid1->Font()->SetColor(clBlack);
  for (const int button : {IDCANCEL, IDOK}) {
    CAPTURE(button);
    ColourAnswer = {button, false};
    // Inside the dialog's loop: red 200, then the answer.
    // Fires again until the dialog is there.
    SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
      HWND dialog = FindWindowA("#32770", nullptr);
      if (dialog == nullptr || !IsWindowVisible(dialog)) return;
      KillTimer(nullptr, id);
      ColourAnswer.seen = true;
      SetDlgItemInt(dialog, 706, 200, FALSE);  // the red value's box
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(ColourAnswer.button, BN_CLICKED), 0);
    });
    HWND panel = Form1->Panel1->Handle();
    SendMessageA(GetParent(panel), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(panel), STN_CLICKED),
                 reinterpret_cast<LPARAM>(panel));
    CHECK(ColourAnswer.seen);
    const TColor expected = button == IDOK ? static_cast<TColor>(RGB(200, 0, 0)) : clBlack;
    CHECK(ColorToRGB(Form1->Panel1->Color()) == ColorToRGB(expected));
    CHECK(ColorToRGB(Form1->StringGrid1->Font()->Color()) == ColorToRGB(expected));
  }
  Form1->StringGrid1->Font()->SetColor(clBlack);
  Form1->Panel1->SetColor(clBlack);
  CHECK(errors.empty());
  Form1->Hide();
}

// The text that the form's tool tip shows for a control's window, asked as the tip asks.
AnsiString ToolTipText(HWND control) {
  NMTTDISPINFOA info{};
  info.hdr.hwndFrom = ToolTipOf(Form1->Handle());
  info.hdr.idFrom = reinterpret_cast<UINT_PTR>(control);
  info.hdr.code = TTN_GETDISPINFOA;
  info.uFlags = TTF_IDISHWND;
  SendMessageA(Form1->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  return info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACKA ? info.lpszText : "";
}

// The hint that the tool bar's tool tip shows for a button, asked as the bar asks.
AnsiString ToolButtonHint(TToolButton* button) {
  char text[128] = "(not answered)";
  NMTBGETINFOTIPA tip{};
  tip.hdr.hwndFrom = Form1->ToolBar1->Handle();
  tip.hdr.idFrom = static_cast<UINT_PTR>(CommandOf(button));
  tip.hdr.code = TBN_GETINFOTIPA;
  tip.pszText = text;
  tip.cchTextMax = sizeof text;
  tip.iItem = CommandOf(button);
  SendMessageA(GetParent(Form1->ToolBar1->Handle()), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  return text;
}

TEST_CASE_FIXTURE(TMainFormFixture, "hints show in the form's tool tip") {
  Form1->Show();
  HWND tip = ToolTipOf(Form1->Handle());
  REQUIRE(tip != nullptr);
  // The grid; the tool bar's buttons are told by the bar's own tool tip.
  CHECK(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0) == 1);
  CHECK(ToolButtonHint(Form1->CopyCharButton) == "Copy Char");
  CHECK(ToolButtonHint(Form1->CopyFontButton) == "Copy Font");
  CHECK(ToolButtonHint(Form1->ToolButton4) == "About");
  CHECK(ToolButtonHint(Form1->BoldButton) == "");
  // The grid's is the cell's under the mouse: "A" is at column 1 of row 4.
  const TRect cell = Form1->StringGrid1->CellRect(1, 4);
  POINT centre{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  ClientToScreen(Form1->StringGrid1->Handle(), &centre);
  REQUIRE(SetCursorPos(centre.x, centre.y));
  const AnsiString hint = ToolTipText(Form1->StringGrid1->Handle());
  CAPTURE(hint);
  CHECK(hint.starts_with("chr(65), 0x41\nU+0041"));
  CHECK(errors.empty());
  Form1->Hide();
}

// The program itself, glyphane.exe, beside the test's build tree (its path in the
// environment as the build machine spells it; Wine's drive Z: is that machine's root).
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

// The top-level window of the process titled `title`, waited for up to 20 s.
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
          if (owner == wanted->processId && IsWindowVisible(window) &&
              WindowText(window) == wanted->title) {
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
