// The character and the font controls: both copies read back from the clipboard, a typed
// character, GDI's family and size lists, and the font colour chosen in the system's dialog.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "about/FileFacts.h"
#include "platform/CodePage.h"
#include "tests/win32/MainFormFixture.h"
#include "toolkit/Screen.h"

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

// The clipboard's UTF-16 text, as UTF-8.
std::optional<std::string> ClipboardUnicodeText() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> utf8;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      const int length = static_cast<int>(wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
      std::string bytes(static_cast<size_t>(length) * 4, '\0');
      bytes.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(),
                                                           static_cast<int>(bytes.size()), nullptr,
                                                           nullptr)));
      utf8 = bytes;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return utf8;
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
    CHECK(ClipboardUnicodeText() == std::optional<std::string>("G"));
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
    CHECK(ClipboardUnicodeText() == std::optional<std::string>("\u00E9"));
    // The HTML, with its header's offsets pointing at the document and at the fragment.
    const std::string html = ClipboardBytes(RegisterClipboardFormatA("HTML Format")).value_or("");
    CAPTURE(html);
    const auto offset = [&html](const char* key) -> size_t {
      const size_t at = html.find(key);
      return at == std::string::npos ? 0
                                     : std::strtoul(html.c_str() + at + strlen(key), nullptr, 10);
    };
    REQUIRE(html.starts_with("Version:0.9\r\n"));
    CHECK(html.substr(offset("StartHTML:"), 6) == "<html>");
    CHECK(offset("EndHTML:") == html.size());
    const size_t start = offset("StartFragment:");
    const size_t end = offset("EndFragment:");
    REQUIRE(start < end);
    const std::string fragment = html.substr(start, end - start);
    CHECK(fragment.starts_with("<span style="));
    CHECK(fragment.ends_with("\u00E9</span>"));
    CHECK(fragment.find("Tahoma") != std::string::npos);
    CHECK(fragment.find("font-weight:bold") != std::string::npos);
    CHECK(html.substr(end).starts_with("<!--EndFragment-->"));
  }
  CHECK(errors.empty());
}

TEST_CASE_FIXTURE(TMainFormFixture, "the tool bar's keys work from the family box") {
  const UINT richText = RegisterClipboardFormatA("Rich Text Format");
  Form1->Show();
  Form1->Edit1->SetText("G");
  HWND familyBox = Form1->ComboBox1->Handle();
  HWND familyText =
      GetWindow(familyBox, GW_CHILD) != nullptr ? GetWindow(familyBox, GW_CHILD) : familyBox;
  SetFocus(familyText);
  SendMessageA(familyText, EM_SETSEL, 0, 0);  // nothing selected, for the box's own Ctrl+C
  REQUIRE(FocusedControl() == "ComboBox1");

  // Ctrl+B presses the bold button, as a click does.
  PressKeyWith({VK_CONTROL}, 'B');
  CHECK(Form1->BoldButton->Down());
  CHECK(Form1->StringGrid1->Font()->Style().Contains(fsBold));
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'C');
  const std::string rtf = ClipboardBytes(richText).value_or("");
  CAPTURE(rtf);
  CHECK(rtf.find("\\b\\") != std::string::npos);
  PressKeyWith({VK_CONTROL}, 'B');
  CHECK_FALSE(Form1->BoldButton->Down());
  CHECK_FALSE(Form1->StringGrid1->Font()->Style().Contains(fsBold));
  // The family list has no text to copy: Ctrl+C is Copy Char there.
  ClickToolButton(Form1->CopyFontButton);
  PressKeyWith({VK_CONTROL}, 'C');
  CHECK(ClipboardBytes(CF_TEXT) == std::optional<std::string>("G"));
  CHECK_FALSE(IsClipboardFormatAvailable(richText));
  // The size box keeps its own Ctrl+C: it copies its selected text.
  HWND sizeBox = Form1->ComboBox2->Handle();
  SetFocus(sizeBox);
  REQUIRE(FocusedControl() == "ComboBox2");
  SendMessageA(sizeBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  PressKeyWith({VK_CONTROL}, 'C');
  CHECK(ClipboardBytes(CF_TEXT) == std::optional<std::string>(WindowText(sizeBox)));
  CHECK(WindowText(sizeBox) != "G");

  // F1 opens the about box.
  static bool aboutShown;
  aboutShown = false;
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    aboutShown = IsWindowVisible(AboutForm->Handle()) != 0;
    AboutForm->Close();
  });
  PressKey(VK_F1);
  CHECK(aboutShown);
  CHECK(errors.empty());
  Form1->Hide();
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

// Characters typed on the keyboard come through the message queue: the loops must hand the box
// each one whole, so that one the code page lacks is refused rather than taken as a '?' (or as
// the look-alike letter a best-fit conversion picks).
TEST_CASE_FIXTURE(TMainFormFixture, "a typed character reaches the box whole through the loop") {
  Form1->Show();
  HWND edit = Form1->Edit1->Handle();
  SetFocus(edit);
  struct Typed {
    wchar_t unit;
    const char* what;
  };
  // Ж and ω are in no Western code page, é is in 1252 and not in 1251, Ж the other way round.
  for (const Typed typed : {Typed{L'A', "a letter of every code page"}, Typed{0x00E9, "é"},
                            Typed{0x0416, "Ж"}, Typed{0x03C9, "ω"}, Typed{0x20AC, "€"}}) {
    const std::string what = typed.what;
    CAPTURE(what);
    Form1->Edit1->SetText("!");
    SendMessageA(edit, EM_SETSEL, 0, -1);
    const unsigned char expected = CodePage::System().FromUnicode(typed.unit).value_or('!');
    PostMessageW(edit, WM_CHAR, typed.unit, 1);
    DispatchWaitingMessages();
    CHECK(WindowText(edit) == AnsiString(1, static_cast<char>(expected)));
    CHECK(Form1->StringGrid1->Row() * 16 + Form1->StringGrid1->Col() == expected);
  }
  CHECK(errors.empty());
  Form1->Hide();
}

TEST_CASE_FIXTURE(TMainFormFixture, "the family list drops DropDownCount entries") {
  Form1->Show();
  HWND box = Form1->ComboBox1->Handle();
  const auto entry = static_cast<int>(SendMessageA(box, CB_GETITEMHEIGHT, 0, 0));
  REQUIRE(SendMessageA(box, CB_GETCOUNT, 0, 0) > 8);
  // The entries that the open list shows whole.
  const auto dropped = [box, entry] {
    SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    RECT list{};
    if (GetComboBoxInfo(box, &info)) GetClientRect(info.hwndList, &list);
    SendMessageA(box, CB_SHOWDROPDOWN, FALSE, 0);
    return (list.bottom - list.top) / entry;
  };
  CHECK(dropped() == 8);
  Form1->ComboBox1->SetDropDownCount(12);
  CHECK(dropped() == 12);
  Form1->ComboBox1->SetDropDownCount(8);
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
