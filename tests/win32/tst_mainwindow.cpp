// The main window as windows: its caption, size, icon and place, the tool bar of the common
// controls, the grid's cells, painting and keys, Tab round the controls, and the hints.

#include <cstdlib>
#include <vector>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "tests/support/ToolBarDescription.h"
#include "tests/win32/MainFormFixture.h"
#include "toolkit/Backend.h"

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
  // Every button the form's description gives the bar, at its design position.
  int described = 0;
  for (const TDescribedToolButton& entry :
       DescribedToolButtons(ProgramResource("main/Unit1.dfm").value_or(""))) {
    if (entry.separator) continue;
    ++described;
    CAPTURE(entry.name);
    auto* button = dynamic_cast<TToolButton*>(Form1->FindComponent(entry.name));
    REQUIRE(button != nullptr);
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
    CHECK(place.left == entry.left);
  }
  CHECK(described == ImageList_GetImageCount(images));  // a picture of its own each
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
  // The grid and the two colour swatches; the tool bar's buttons are told by the bar's own
  // tool tip. Each command's hint names its key.
  CHECK(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0) == 3);
  CHECK(ToolButtonHint(Form1->BoldButton) == "Bold (Ctrl+B)");
  CHECK(ToolButtonHint(Form1->CopyCharButton) == "Copy Char (Ctrl+C)");
  CHECK(ToolButtonHint(Form1->CopyFontButton) == "Copy Font (Ctrl+Shift+C)");
  CHECK(ToolButtonHint(Form1->ToolButton4) == "About (F1)");
  // The grid's is the cell's under the mouse: "A" is at column 1 of row 4.
  const TRect cell = Form1->StringGrid1->CellRect(1, 4);
  POINT centre{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  ClientToScreen(Form1->StringGrid1->Handle(), &centre);
  REQUIRE(SetCursorPos(centre.x, centre.y));
  const AnsiString hint = ToolTipText(Form1->StringGrid1->Handle());
  CAPTURE(hint);
  CHECK(hint.starts_with("chr(65), 0x41\nU+0041"));
  // The pointer resting on the grid shows the tip: the grid's mouse messages reach it.
  PostMessageA(Form1->StringGrid1->Handle(), WM_MOUSEMOVE, 0,
               MAKELPARAM((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
  for (int waited = 0; waited < 3000 && !IsWindowVisible(tip); waited += 20) {
    DispatchWaitingMessages();
    Sleep(20);
  }
  CHECK(IsWindowVisible(tip));
  CHECK(errors.empty());
  Form1->Hide();
}

// A form's tool tip comes by itself once the form has been painted, with a tool for each
// control that has a hint.
TEST_CASE("a form's tool tip is made after its first paint") {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* swatch = new TPanel(&form);
  swatch->SetParent(&form);
  swatch->SetBounds(10, 10, 20, 20);
  swatch->SetHint("Swatch");
  swatch->SetShowHint(true);
  form.Show();
  HWND tip = nullptr;
  for (int waited = 0; waited < 2000 && tip == nullptr; waited += 10) {
    DispatchWaitingMessages();
    tip = static_cast<HWND>(GetPropA(form.Handle(), ToolTipProperty));
    Sleep(10);
  }
  REQUIRE(tip != nullptr);
  CHECK(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0) == 1);
}

// The program itself, glyphane.exe, beside the test's build tree (its path in the
// environment as the build machine spells it; Wine's drive Z: is that machine's root).
