// The main window as a screen reader finds it through Active Accessibility: the grid as a
// table of cells named as the Linux build names them, whose one selected cell follows the
// current cell, announced as it moves; the table's lifetime, in this process and from
// another; and the names of the controls and of the tool bar's buttons.

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "tests/win32/MainFormFixture.h"
#include "toolkit/win32/Accessibility.h"
// After windows.h: Active Accessibility.
#include <oleacc.h>

namespace {

// One reference to a COM object, let go of with the holder.
template <class T>
class TRef {
 public:
  TRef() = default;
  ~TRef() { Reset(); }
  TRef(const TRef&) = delete;
  TRef& operator=(const TRef&) = delete;
  T* operator->() const { return FObject; }
  T* Get() const { return FObject; }
  void** Out() {
    Reset();
    return reinterpret_cast<void**>(&FObject);
  }
  // Lets go of the object; what it has left of references.
  ULONG Reset() {
    const ULONG left = FObject != nullptr ? FObject->Release() : 0;
    FObject = nullptr;
    return left;
  }

 private:
  T* FObject = nullptr;
};

// A COM apartment for the test's thread, as a screen reader has one.
class TApartment {
 public:
  TApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~TApartment() { CoUninitialize(); }
};

VARIANT Child(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A string of the system's as UTF-8, and freed.
std::string Utf8Of(BSTR text) {
  std::string utf8;
  if (text != nullptr) {
    const int length = SysStringLen(text);
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(std::max(0, size)));
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  }
  SysFreeString(text);
  return utf8;
}

std::string NameOf(IAccessible* object, LONG child) {
  BSTR name = nullptr;
  if (FAILED(object->get_accName(Child(child), &name))) return "(failed)";
  return Utf8Of(name);
}

std::string DescriptionOf(IAccessible* object, LONG child) {
  BSTR description = nullptr;
  if (FAILED(object->get_accDescription(Child(child), &description))) return "(failed)";
  return Utf8Of(description);
}

LONG StateOf(IAccessible* object, LONG child) {
  VARIANT state;
  VariantInit(&state);
  return SUCCEEDED(object->get_accState(Child(child), &state)) && state.vt == VT_I4 ? state.lVal
                                                                                    : -1;
}

LONG RoleOf(IAccessible* object, LONG child) {
  VARIANT role;
  VariantInit(&role);
  return SUCCEEDED(object->get_accRole(Child(child), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

// The child id that an answer names; -1 for one that names none.
LONG ChildIn(HRESULT answer, const VARIANT& child) {
  return answer == S_OK && child.vt == VT_I4 ? child.lVal : -1;
}

// The description of a window's own element, as a client asks for it.
void Describe(HWND window, TRef<IAccessible>& object) {
  REQUIRE(window != nullptr);
  REQUIRE(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                     __uuidof(IAccessible), object.Out()) == S_OK);
  REQUIRE(object.Get() != nullptr);
}

// The child id of the grid's cell of a code: 1 for code 0, row by row.
LONG CellId(int code) { return code + 1; }

void MoveTo(int code) {
  Form1->StringGrid1->SetCol(code % 16);
  Form1->StringGrid1->SetRow(code / 16);
}

// What a screen reader hears of the grid's window while the recorder lives: each event with
// the child it is about.
struct TWinEvent {
  DWORD event;
  LONG object;
  LONG child;
  bool operator==(const TWinEvent&) const = default;
};
bool Holds(const std::vector<TWinEvent>& events, const TWinEvent& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

std::vector<TWinEvent> Heard;
HWND HeardWindow = nullptr;

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (window == HeardWindow) Heard.push_back({event, object, child});
}

class TEventRecorder {
 public:
  explicit TEventRecorder(HWND window) {
    Heard.clear();
    HeardWindow = window;
    FHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, Hear,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  ~TEventRecorder() {
    if (FHook != nullptr) UnhookWinEvent(FHook);
    HeardWindow = nullptr;
  }
  bool Hooked() const { return FHook != nullptr; }
  // The events heard so far, once the messages that carry them have been taken.
  const std::vector<TWinEvent>& Events() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    return Heard;
  }

 private:
  HWINEVENTHOOK FHook = nullptr;
};

// Whether the system takes Dynamic Annotation: Wine's service refuses every annotation.
bool SystemAnnotates() {
  TApartment apartment;
  TRef<IAccPropServices> services;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, services.Out()))) {
    return false;
  }
  HWND probe = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  wchar_t text[] = L"probe";
  const bool taken =
      SUCCEEDED(services->SetHwndPropStr(probe, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, text));
  MSAAPROPID property = PROPID_ACC_NAME;
  services->ClearHwndProps(probe, OBJID_CLIENT, CHILDID_SELF, &property, 1);
  DestroyWindow(probe);
  return taken;
}

// The main form, and its grid's table as a screen reader holds it.
class TGridTableFixture : public TMainFormFixture {
 public:
  TGridTableFixture() { Describe(Form1->StringGrid1->Handle(), table); }

  TApartment apartment;
  TRef<IAccessible> table;
};

}  // namespace

TEST_CASE_FIXTURE(TGridTableFixture, "the grid is a table of cells named by character and code") {
  REQUIRE(CodePage::System().Number() == 1252);  // the test environment's locales
  LONG count = 0;
  CHECK(table->get_accChildCount(&count) == S_OK);
  CHECK(count == 256);
  CHECK(RoleOf(table.Get(), CHILDID_SELF) == ROLE_SYSTEM_TABLE);
  CHECK(NameOf(table.Get(), CHILDID_SELF) == "Characters");
  // The table's place among the windows is the system's: its parent is the grid's window
  // object.
  TRef<IDispatch> parent;
  CHECK(table->get_accParent(reinterpret_cast<IDispatch**>(parent.Out())) == S_OK);
  CHECK(parent.Get() != nullptr);

  // Cells are simple children: child ids without objects of their own.
  TRef<IDispatch> cell;
  CHECK(table->get_accChild(Child(CellId(65)), reinterpret_cast<IDispatch**>(cell.Out())) ==
        S_FALSE);
  CHECK(cell.Get() == nullptr);
  CHECK(RoleOf(table.Get(), CellId(65)) == ROLE_SYSTEM_CELL);

  // The names the Linux build gives the same cells.
  const std::pair<int, const char*> cases[] = {
      {65, "A, chr(65)"},
      {48, "0, chr(48)"},
      {0, "chr(0)"},
      {9, "chr(9)"},
      {32, "space, chr(32)"},
      {127, "chr(127)"},
      {128, "\u20AC, chr(128)"},
      {129, "chr(129)"},
      {160, "no-break space, chr(160)"},
      {173, "soft hyphen, chr(173)"},
      {233, "\u00E9, chr(233)"},
      {255, "\u00FF, chr(255)"},
  };
  for (const auto& [code, name] : cases) {
    CAPTURE(code);
    CHECK(NameOf(table.Get(), CellId(code)) == name);
  }

  // Each cell is described by its hint, its code in two notations first.
  for (const int code : {65, 0, 129, 255}) {
    CAPTURE(code);
    const AnsiString hint = Form1->StringGrid1->CellHint(code % 16, code / 16);
    CHECK(DescriptionOf(table.Get(), CellId(code)) == CodePage::System().ToUtf8(hint));
  }
  CHECK(DescriptionOf(table.Get(), CellId(65)).starts_with("chr(65), 0x41\n"));
  CHECK(errors.empty());
}

TEST_CASE_FIXTURE(TGridTableFixture, "the table refuses child ids out of the grid") {
  for (const LONG id : {257L, -1L, 1000000L, LONG_MIN}) {
    CAPTURE(id);
    BSTR name = nullptr;
    CHECK(table->get_accName(Child(id), &name) == E_INVALIDARG);
    CHECK(name == nullptr);
    VARIANT state;
    CHECK(table->get_accState(Child(id), &state) == E_INVALIDARG);
    LONG left = 0, top = 0, width = 0, height = 0;
    CHECK(table->accLocation(&left, &top, &width, &height, Child(id)) == E_INVALIDARG);
  }
  // A child named otherwise than by number.
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"66");
  BSTR name = nullptr;
  CHECK(table->get_accName(text, &name) == E_INVALIDARG);
  VariantClear(&text);
  CHECK(table->get_accName(Child(CellId(65)), nullptr) == E_POINTER);
  // The last cell is still one.
  CHECK(NameOf(table.Get(), CellId(255)) == "\u00FF, chr(255)");
}

TEST_CASE_FIXTURE(TGridTableFixture, "a cell's place on the screen finds the cell again") {
  Form1->Show();
  TStringGrid* grid = Form1->StringGrid1;
  VARIANT at;
  for (const int code : {65, 0, 255}) {
    CAPTURE(code);
    const TRect painted = grid->CellRect(code % 16, code / 16);
    POINT origin{painted.Left, painted.Top};
    ClientToScreen(grid->Handle(), &origin);
    LONG left = 0, top = 0, width = 0, height = 0;
    REQUIRE(table->accLocation(&left, &top, &width, &height, Child(CellId(code))) == S_OK);
    CHECK(left == origin.x);
    CHECK(top == origin.y);
    CHECK(width == painted.Width());
    CHECK(height == painted.Height());
    CHECK(ChildIn(table->accHitTest(left + width / 2, top + height / 2, &at), at) == CellId(code));
    CHECK(ChildIn(table->accHitTest(left, top, &at), at) == CellId(code));
    CHECK(ChildIn(table->accHitTest(left + width - 1, top + height - 1, &at), at) == CellId(code));
  }
  // On the border, the table itself.
  RECT outer{};
  GetWindowRect(grid->Handle(), &outer);
  CHECK(ChildIn(table->accHitTest(outer.left, outer.top, &at), at) == CHILDID_SELF);
  // Outside the window, nothing of the table's.
  CHECK(table->accHitTest(outer.right + 5, outer.bottom + 5, &at) == S_FALSE);
  CHECK(at.vt == VT_EMPTY);
  CHECK((StateOf(table.Get(), CellId(65)) & STATE_SYSTEM_INVISIBLE) == 0);
  CHECK((StateOf(table.Get(), CellId(65)) & STATE_SYSTEM_OFFSCREEN) == 0);
  Form1->Hide();
  CHECK((StateOf(table.Get(), CellId(65)) & STATE_SYSTEM_INVISIBLE) != 0);
}

// From the table its first and last cells; from a cell its neighbours, which stop at the
// grid's edges, and the cells before and after it in reading order.
TEST_CASE_FIXTURE(TGridTableFixture, "a screen reader walks the cells by their neighbours") {
  struct TCase {
    LONG from;
    LONG direction;
    LONG to;  // -1: none
  };
  const TCase cases[] = {
      {CHILDID_SELF, NAVDIR_FIRSTCHILD, CellId(0)},
      {CHILDID_SELF, NAVDIR_LASTCHILD, CellId(255)},
      {CellId(65), NAVDIR_LEFT, CellId(64)},
      {CellId(65), NAVDIR_RIGHT, CellId(66)},
      {CellId(65), NAVDIR_UP, CellId(49)},
      {CellId(65), NAVDIR_DOWN, CellId(81)},
      {CellId(65), NAVDIR_PREVIOUS, CellId(64)},
      {CellId(65), NAVDIR_NEXT, CellId(66)},
      {CellId(15), NAVDIR_RIGHT, -1},
      {CellId(15), NAVDIR_NEXT, CellId(16)},
      {CellId(16), NAVDIR_LEFT, -1},
      {CellId(0), NAVDIR_UP, -1},
      {CellId(0), NAVDIR_PREVIOUS, -1},
      {CellId(255), NAVDIR_DOWN, -1},
      {CellId(255), NAVDIR_NEXT, -1},
  };
  for (const TCase& step : cases) {
    CAPTURE(step.from);
    CAPTURE(step.direction);
    VARIANT end;
    const HRESULT answer = table->accNavigate(step.direction, Child(step.from), &end);
    CHECK(ChildIn(answer, end) == step.to);
    if (step.to == -1) CHECK(answer == S_FALSE);
  }
  VARIANT end;
  CHECK(table->accNavigate(NAVDIR_FIRSTCHILD, Child(CellId(65)), &end) == E_INVALIDARG);
  CHECK(table->accNavigate(NAVDIR_NEXT, Child(CellId(256)), &end) == E_INVALIDARG);
}

TEST_CASE_FIXTURE(TGridTableFixture, "the current cell is the table's selection and its focus") {
  Form1->Show();
  TStringGrid* grid = Form1->StringGrid1;
  const auto selection = [&] {
    VARIANT selected;
    return ChildIn(table->get_accSelection(&selected), selected);
  };
  const auto focus = [&] {
    VARIANT focused;
    return ChildIn(table->get_accFocus(&focused), focused);
  };
  constexpr LONG cellStates = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;

  struct TCase {
    const char* what;
    bool gridFocused;
    int code;
  };
  for (const TCase& move : {TCase{"moved with the focus elsewhere", false, 65},
                            TCase{"moved in the focused grid", true, 233}}) {
    CAPTURE(move.what);
    MoveTo(0);
    if (move.gridFocused) {
      grid->SetFocus();
    } else {
      Form1->Edit1->SetFocus();
    }
    REQUIRE(grid->Focused() == move.gridFocused);
    MoveTo(move.code);
    const LONG id = CellId(move.code);
    CHECK(selection() == id);
    CHECK(focus() == (move.gridFocused ? id : -1));
    const LONG expected =
        cellStates | STATE_SYSTEM_SELECTED | (move.gridFocused ? STATE_SYSTEM_FOCUSED : 0);
    CHECK(StateOf(table.Get(), id) == expected);
    CHECK(StateOf(table.Get(), CellId(0)) == cellStates);
  }
  // A key moves it as well.
  grid->SetFocus();
  PressKey(VK_RIGHT);
  CHECK(selection() == CellId(234));
  CHECK(focus() == CellId(234));
  MoveTo(0);
  Form1->Hide();
}

TEST_CASE_FIXTURE(TMainFormFixture, "a screen reader hears the current cell move") {
  TApartment apartment;
  Form1->Show();
  TStringGrid* grid = Form1->StringGrid1;
  MoveTo(0);
  TEventRecorder recorder(grid->Handle());
  REQUIRE(recorder.Hooked());
  const TWinEvent selected65{EVENT_OBJECT_SELECTION, OBJID_CLIENT, CellId(65)};
  const TWinEvent focused65{EVENT_OBJECT_FOCUS, OBJID_CLIENT, CellId(65)};

  SUBCASE("with the focus elsewhere: the selection alone") {
    Form1->Edit1->SetFocus();
    recorder.Events();
    Heard.clear();
    MoveTo(65);
    const std::vector<TWinEvent> events = recorder.Events();
    CHECK(Holds(events, selected65));
    CHECK_FALSE(Holds(events, focused65));
  }
  SUBCASE("in the focused grid: the selection, then the focus") {
    grid->SetFocus();
    recorder.Events();
    Heard.clear();
    MoveTo(65);
    const std::vector<TWinEvent> events = recorder.Events();
    REQUIRE(Holds(events, selected65));
    REQUIRE(Holds(events, focused65));
    CHECK(std::find(events.begin(), events.end(), selected65) <
          std::find(events.begin(), events.end(), focused65));
  }
  SUBCASE("the grid gaining the focus: its current cell has it") {
    MoveTo(65);
    Form1->Edit1->SetFocus();
    recorder.Events();
    Heard.clear();
    grid->SetFocus();
    CHECK(Holds(recorder.Events(), focused65));
  }
  SUBCASE("a move to where it is: nothing") {
    grid->SetFocus();
    recorder.Events();
    Heard.clear();
    grid->SetCol(0);
    CHECK(recorder.Events().empty());
  }
  MoveTo(0);
  Form1->Hide();
}

// The table outlives its window only as an empty shell: a client that holds it is told that
// it is no longer connected, and lets go of the last reference.
TEST_CASE_FIXTURE(TMainFormFixture, "the table lets its clients go when the grid goes") {
  TApartment apartment;
  TForm form(nullptr);
  auto* grid = new TStringGrid(&form);
  grid->SetParent(&form);
  grid->SetBounds(0, 30, 200, 100);
  REQUIRE(grid->Handle() != nullptr);
  TRef<IAccessible> table;
  Describe(grid->Handle(), table);
  LONG count = 0;
  CHECK(table->get_accChildCount(&count) == S_OK);
  CHECK(count == 25);  // five columns and five rows, one of each fixed
  // A fixed cell is neither selectable nor focusable; the current cell starts past them.
  CHECK((StateOf(table.Get(), 1) & STATE_SYSTEM_SELECTABLE) == 0);
  CHECK((StateOf(table.Get(), 7) & STATE_SYSTEM_SELECTED) != 0);
  grid->SetCells(2, 3, "\x81");
  CHECK(NameOf(table.Get(), 18).empty());  // an unassigned byte reads as nothing
  grid->SetCells(2, 3, "\xE9t\xE9");
  CHECK(NameOf(table.Get(), 18) == "\u00E9t\u00E9");

  // A grid that shrinks has fewer cells at once.
  grid->SetColCount(3);
  CHECK(table->get_accChildCount(&count) == S_OK);
  CHECK(count == 15);
  BSTR name = nullptr;
  CHECK(table->get_accName(Child(16), &name) == E_INVALIDARG);

  delete grid;
  CHECK(table->get_accChildCount(&count) == CO_E_OBJNOTCONNECTED);
  CHECK(table->get_accName(Child(1), &name) == CO_E_OBJNOTCONNECTED);
  CHECK(table->get_accName(Child(CHILDID_SELF), &name) == CO_E_OBJNOTCONNECTED);
  VARIANT at;
  CHECK(table->accHitTest(0, 0, &at) == CO_E_OBJNOTCONNECTED);
  CHECK(table.Reset() == 0);
}

// The controls that the system draws carry the names of the form's description where the
// system offers Dynamic Annotation; Wine offers none, and its own naming applies.
TEST_CASE_FIXTURE(TMainFormFixture, "the controls are named for assistive technologies") {
  TApartment apartment;
  const bool annotates = SystemAnnotates();
  const std::pair<TWinControl*, const char*> named[] = {
      {Form1->ComboBox1, "Font family"}, {Form1->ComboBox2, "Font size"},
      {Form1->Edit1, "Character"},       {Form1->ToolBar1, "Font and character"},
      {Form1->Panel5, "Colours"},        {Form1->Panel2, "Background colour"},
      {Form1->Panel1, "Text colour"},
  };
  for (const auto& [control, name] : named) {
    CAPTURE(name);
    TRef<IAccessible> object;
    Describe(control->Handle(), object);
    BSTR given = nullptr;
    const HRESULT answer = object->get_accName(Child(CHILDID_SELF), &given);
    CHECK(SUCCEEDED(answer));
    if (annotates)
      CHECK(Utf8Of(given) == name);
    else
      SysFreeString(given);
  }
}

// The bar's own tool tip shows a button's hint, with its key; a screen reader hears the bare
// command, as on Linux, whatever entry the bar gives the button. Where the system has Dynamic
// Annotation, that name reaches the bar's description of the button.
TEST_CASE_FIXTURE(TMainFormFixture, "the tool bar's buttons are named by their commands") {
  HWND bar = Form1->ToolBar1->Handle();
  REQUIRE(bar != nullptr);
  const std::pair<TToolButton*, const char*> buttons[] = {
      {Form1->BoldButton, "Bold"},           {Form1->ItalicButton, "Italic"},
      {Form1->UnderlineButton, "Underline"}, {Form1->CopyCharButton, "Copy Char"},
      {Form1->CopyFontButton, "Copy Font"},  {Form1->ToolButton4, "About"},
  };
  std::vector<LONG> named;
  for (const auto& [button, name] : buttons) {
    CAPTURE(name);
    const LONG index =
        static_cast<LONG>(SendMessageA(bar, TB_COMMANDTOINDEX, CommandOf(button), 0));
    REQUIRE(index >= 0);
    CHECK(ToolBarButtonName(bar, index + 1) == name);
    CHECK(button->Hint() != name);
    named.push_back(index + 1);
  }
  // The bar's other entries (its gaps, the places of the boxes) have no name of ours; nor
  // has a child id past the bar's entries.
  const LONG entries = static_cast<LONG>(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0));
  for (LONG child = 0; child <= entries + 1; ++child) {
    CAPTURE(child);
    if (std::find(named.begin(), named.end(), child) == named.end())
      CHECK(ToolBarButtonName(bar, child).empty());
  }
  CHECK(ToolBarButtonName(Form1->Edit1->Handle(), 1).empty());

  if (SystemAnnotates()) {
    TApartment apartment;
    TRef<IAccessible> object;
    Describe(bar, object);
    for (size_t i = 0; i < named.size(); ++i)
      CHECK(NameOf(object.Get(), named[i]) == buttons[i].second);
  }
}

// Defined with the tests of the program itself (tst_program.cpp).
AnsiString ProgramPath();
HWND WindowOfProcess(DWORD processId, const char* title);

// A screen reader is a program of its own: it holds the table through COM's proxies, and the
// program's end leaves it a proxy that answers with an error.
TEST_CASE("another process reads the running program's grid") {
  TApartment apartment;
  AnsiString command = "\"";
  command += ProgramPath();
  command += "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  REQUIRE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process));
  HWND window = WindowOfProcess(process.dwProcessId, "Glyphane");
  REQUIRE(window != nullptr);
  HWND grid = FindWindowExA(window, nullptr, "TGlyphaneGrid", nullptr);
  TRef<IAccessible> table;
  Describe(grid, table);
  LONG count = 0;
  CHECK(table->get_accChildCount(&count) == S_OK);
  CHECK(count == 256);
  CHECK(NameOf(table.Get(), CHILDID_SELF) == "Characters");
  CHECK(NameOf(table.Get(), CellId(65)) == "A, chr(65)");
  CHECK(NameOf(table.Get(), CellId(233)) == "\u00E9, chr(233)");
  CHECK(RoleOf(table.Get(), CellId(65)) == ROLE_SYSTEM_CELL);
  VARIANT selected;
  CHECK(ChildIn(table->get_accSelection(&selected), selected) == CellId(0));

  PostMessageA(window, WM_CLOSE, 0, 0);
  CHECK(WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0);
  CHECK(FAILED(table->get_accChildCount(&count)));
  table.Reset();
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}
