// The grid as assistive technologies see it, through Active Accessibility.

#include "toolkit/win32/GridAccessible.h"

#include <atomic>
#include <climits>
#include <functional>

#include "toolkit/Forms.h"
#include "toolkit/Grids.h"

namespace {

// A VARIANT that names a child (VT_I4), as the answers that give one hold it.
void SetChild(VARIANT* out, LONG childId) {
  out->vt = VT_I4;
  out->lVal = childId;
}

// A text handed to the caller, or E_OUTOFMEMORY.
HRESULT GiveText(const AnsiString& text, BSTR* out) {
  *out = NewAccessibleText(text);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// The table that one grid's window shows; the cells are its simple children. Every answer
// reads the grid at that moment, so that nothing goes stale as the grid changes.
class TGridTable final : public IAccessible {
 public:
  // `standard` is the system's description of the window, of which the table takes its one
  // reference.
  TGridTable(TStringGrid& grid, IAccessible* standard) : FGrid(&grid), FStandard(standard) {}
  TGridTable(const TGridTable&) = delete;
  TGridTable& operator=(const TGridTable&) = delete;

  // The window is going: from now on the table answers nothing.
  void Disconnect() {
    FGrid = nullptr;
    if (FStandard != nullptr) FStandard->Release();
    FStandard = nullptr;
  }

  // ---- IUnknown ----
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --FReferences;
    if (left == 0) {
      Disconnect();
      delete this;
    }
    return left;
  }

  // ---- IDispatch: clients call the interface itself ----
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // ---- IAccessible ----
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (FGrid == nullptr) return CO_E_OBJNOTCONNECTED;
    return FStandard->get_accParent(parent);
  }

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    if (FGrid == nullptr) return CO_E_OBJNOTCONNECTED;
    *count = CellCount();
    return S_OK;
  }

  // Cells are simple children, with no object of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (known != S_OK) return FAILED(known) ? known : E_INVALIDARG;
    return S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return AnswerText(
        child, name,
        [&] {
          const AnsiString& own = TControlPrivate::Of(*FGrid).FAccessibleName;
          return own.empty() ? FStandard->get_accName(child, name) : GiveText(own, name);
        },
        [this](int col, int row) { return FGrid->CellAccessibleName(col, row); });
  }

  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return CellsHaveNone(child, value, &IAccessible::get_accValue);
  }

  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return AnswerText(
        child, description, [&] { return FStandard->get_accDescription(child, description); },
        [this](int col, int row) {
          AnsiString hint;
          Application->HandleErrors([&] { hint = FGrid->CellHint(col, row); });
          return hint;
        });
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    VariantInit(role);
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    SetChild(role, known == S_FALSE ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    VariantInit(state);
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    if (known == S_FALSE) return FStandard->get_accState(child, state);
    SetChild(state, static_cast<LONG>(CellState(col, row)));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return CellsHaveNone(child, help, &IAccessible::get_accHelp);
  }

  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    if (file == nullptr || topic == nullptr) return E_POINTER;
    *file = nullptr;
    *topic = 0;
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    return known == S_FALSE ? FStandard->get_accHelpTopic(file, child, topic) : S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return CellsHaveNone(child, shortcut, &IAccessible::get_accKeyboardShortcut);
  }

  // The focus is on the current cell while the grid has it, and nowhere in the table else.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    VariantInit(focus);
    if (FGrid == nullptr) return CO_E_OBJNOTCONNECTED;
    if (!HasFocus()) return S_FALSE;
    SetChild(focus, TGridAccessibility::ChildIdOf(*FGrid, FGrid->Col(), FGrid->Row()));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    VariantInit(selection);
    if (FGrid == nullptr) return CO_E_OBJNOTCONNECTED;
    const LONG current = TGridAccessibility::ChildIdOf(*FGrid, FGrid->Col(), FGrid->Row());
    if (current == CHILDID_SELF) return S_FALSE;
    SetChild(selection, current);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return CellsHaveNone(child, action, &IAccessible::get_accDefaultAction);
  }

  // The selection is the current cell, which only the grid moves, asking its handler first;
  // the table itself takes the focus as any window does.
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    return known == S_FALSE ? FStandard->accSelect(flags, child) : DISP_E_MEMBERNOTFOUND;
  }

  // A cell's place on the screen; a cell with no room (a column or row of no size) has none.
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
      return E_POINTER;
    *left = *top = *width = *height = 0;
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    if (known == S_FALSE) return FStandard->accLocation(left, top, width, height, child);
    const TRect cell = FGrid->CellRect(col, row);
    if (cell.Width() <= 0 || cell.Height() <= 0) return S_FALSE;
    POINT origin{cell.Left, cell.Top};
    ClientToScreen(FGrid->Handle(), &origin);
    *left = origin.x;
    *top = origin.y;
    *width = cell.Width();
    *height = cell.Height();
    return S_OK;
  }

  // From the table, its first and last cells; from a cell, its neighbours in the grid and in
  // reading order. The table's own neighbours are the system's to tell.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    VariantInit(end);
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(start, col, row);
    if (FAILED(known)) return known;
    const LONG count = CellCount();
    LONG target = CHILDID_SELF;
    if (known == S_FALSE) {
      if (direction == NAVDIR_FIRSTCHILD)
        target = count > 0 ? 1 : CHILDID_SELF;
      else if (direction == NAVDIR_LASTCHILD)
        target = count;
      else
        return FStandard->accNavigate(direction, start, end);
    } else {
      const int cols = FGrid->ColCount();
      const int rows = FGrid->RowCount();
      switch (direction) {
        case NAVDIR_LEFT:
          if (col > 0) target = start.lVal - 1;
          break;
        case NAVDIR_RIGHT:
          if (col + 1 < cols) target = start.lVal + 1;
          break;
        case NAVDIR_UP:
          if (row > 0) target = start.lVal - cols;
          break;
        case NAVDIR_DOWN:
          if (row + 1 < rows) target = start.lVal + cols;
          break;
        case NAVDIR_PREVIOUS:
          if (start.lVal > 1) target = start.lVal - 1;
          break;
        case NAVDIR_NEXT:
          if (start.lVal < count) target = start.lVal + 1;
          break;
        default:
          return E_INVALIDARG;
      }
    }
    if (target == CHILDID_SELF) return S_FALSE;
    SetChild(end, target);
    return S_OK;
  }

  // The cell under a point of the screen; the table where the point is in the window but on
  // no cell.
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* at) override {
    if (at == nullptr) return E_POINTER;
    VariantInit(at);
    if (FGrid == nullptr) return CO_E_OBJNOTCONNECTED;
    HWND window = FGrid->Handle();
    RECT bounds{};
    if (window == nullptr || !GetWindowRect(window, &bounds) || !PtInRect(&bounds, POINT{x, y}))
      return S_FALSE;
    POINT point{x, y};
    ScreenToClient(window, &point);
    int col = 0;
    int row = 0;
    const bool inClient = point.x >= 0 && point.y >= 0 && point.x < FGrid->ClientWidth() &&
                          point.y < FGrid->ClientHeight();
    SetChild(at, inClient && FGrid->MouseToCell(point.x, point.y, col, row)
                     ? TGridAccessibility::ChildIdOf(*FGrid, col, row)
                     : CHILDID_SELF);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    return known == S_FALSE ? FStandard->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
  }

  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~TGridTable() = default;

  LONG CellCount() const {
    const long long count = static_cast<long long>(FGrid->ColCount()) * FGrid->RowCount();
    return static_cast<LONG>(std::min<long long>(count, LONG_MAX));
  }

  bool HasFocus() const { return FGrid->Handle() != nullptr && GetFocus() == FGrid->Handle(); }

  // What `child` names: S_OK and its cell, S_FALSE for the table itself, E_INVALIDARG for a
  // child id out of the grid, CO_E_OBJNOTCONNECTED once the window has gone.
  HRESULT Resolve(const VARIANT& child, int& col, int& row) const {
    if (FGrid == nullptr) return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) return S_FALSE;
    return TGridAccessibility::CellOf(*FGrid, child.lVal, col, row) ? S_OK : E_INVALIDARG;
  }

  // A text that the table has as the system describes it, and cells have not.
  using TTextQuery = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  // A text property: the table's own (`ownAnswer`), a cell's (`cellText`, none where there
  // is no such function), an error for a child id that is neither.
  HRESULT AnswerText(VARIANT child, BSTR* text, const std::function<HRESULT()>& ownAnswer,
                     const std::function<AnsiString(int, int)>& cellText) {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    int col = 0;
    int row = 0;
    const HRESULT known = Resolve(child, col, row);
    if (FAILED(known)) return known;
    if (known == S_FALSE) return ownAnswer();
    return cellText ? GiveText(cellText(col, row), text) : S_FALSE;
  }

  HRESULT CellsHaveNone(VARIANT child, BSTR* text, TTextQuery query) {
    return AnswerText(child, text, [&] { return (FStandard->*query)(child, text); }, {});
  }

  DWORD CellState(int col, int row) const {
    DWORD state = 0;
    if (col >= FGrid->FixedCols() && row >= FGrid->FixedRows())
      state |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (col == FGrid->Col() && row == FGrid->Row()) {
      state |= STATE_SYSTEM_SELECTED;
      if (HasFocus()) state |= STATE_SYSTEM_FOCUSED;
    }
    HWND window = FGrid->Handle();
    if (window == nullptr || !IsWindowVisible(window)) return state | STATE_SYSTEM_INVISIBLE;
    const TRect cell = FGrid->CellRect(col, row);
    const bool shown = cell.Width() > 0 && cell.Height() > 0 && cell.Right > 0 && cell.Bottom > 0 &&
                       cell.Left < FGrid->ClientWidth() && cell.Top < FGrid->ClientHeight();
    return shown ? state : state | STATE_SYSTEM_OFFSCREEN;
  }

  TStringGrid* FGrid;
  IAccessible* FStandard;
  std::atomic<ULONG> FReferences{1};
};

// ---- TGridAccessibility ----

TGridAccessibility::~TGridAccessibility() {
  if (FTable == nullptr) return;
  FTable->Disconnect();
  // Those who hold the table from another process let go of it now.
  CoDisconnectObject(FTable, 0);
  FTable->Release();
}

LRESULT TGridAccessibility::GetObject(WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT || FGrid.Handle() == nullptr ||
      !EnsureComApartment()) {
    return 0;
  }
  if (FTable == nullptr) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(FGrid.Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
      return 0;
    }
    FTable = new TGridTable(FGrid, standard);
  }
  return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(FTable));
}

void TGridAccessibility::CurrentCellChanged() {
  HWND window = FGrid.Handle();
  const LONG current = ChildIdOf(FGrid, FGrid.Col(), FGrid.Row());
  if (window == nullptr || current == CHILDID_SELF) return;
  NotifyWinEvent(EVENT_OBJECT_SELECTION, window, OBJID_CLIENT, current);
  if (GetFocus() == window) NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, current);
}

void TGridAccessibility::FocusGained() {
  HWND window = FGrid.Handle();
  const LONG current = ChildIdOf(FGrid, FGrid.Col(), FGrid.Row());
  if (window != nullptr && current != CHILDID_SELF)
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, current);
}

LONG TGridAccessibility::ChildIdOf(const TStringGrid& grid, int col, int row) {
  if (col < 0 || row < 0 || col >= grid.ColCount() || row >= grid.RowCount()) return CHILDID_SELF;
  const long long id = static_cast<long long>(row) * grid.ColCount() + col + 1;
  return id <= LONG_MAX ? static_cast<LONG>(id) : CHILDID_SELF;
}

bool TGridAccessibility::CellOf(const TStringGrid& grid, LONG childId, int& col, int& row) {
  const long long cols = grid.ColCount();
  if (childId < 1 || cols <= 0 || childId > cols * grid.RowCount()) return false;
  col = static_cast<int>((childId - 1) % cols);
  row = static_cast<int>((childId - 1) / cols);
  return true;
}
