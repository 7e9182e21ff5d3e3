// The Win32 backend of the standard controls: EDIT, BUTTON and COMBOBOX child windows.
//
// The typed text puts the list's selection on the entry that equals it, so that Down, Up and
// the opened list start there.
//
// A text box takes only the characters of the code page: it is a window of the system's
// Unicode messages, so that it sees what is typed before any conversion.

#include "toolkit/StdCtrls.h"

#include <algorithm>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Text.h"
#include "toolkit/win32/ControlPrivate.h"

// ---- TEdit ----

namespace {

// Refuses, with a beep, a typed character that the code page lacks: the system would hand
// the box a '?' in its place. The character comes as UTF-16; a character beyond it comes as
// two halves, refused with one beep.
bool RefuseCharacterOutsideCodePage(UINT message, WPARAM wParam) {
  if (message != WM_CHAR || wParam < 0x80) return false;
  const auto unit = static_cast<char32_t>(wParam);
  if (unit >= 0xDC00 && unit <= 0xDFFF) return true;
  if ((unit >= 0xD800 && unit <= 0xDBFF) || !CodePage::System().FromUnicode(unit)) {
    MessageBeep(MB_OK);
    return true;
  }
  return false;
}

// Gives the box's window the most characters it takes (0: no limit of the box's own).
void ShowMaxLength(HWND window, int maxLength) {
  SendMessageA(window, EM_SETLIMITTEXT, maxLength > 0 ? maxLength : 32767, 0);
}

// The box whose text code is setting: the change that its window tells of then is raised
// by the shared setter.
const TEdit* ShowingText = nullptr;

}  // namespace

void TEdit::MakeWindow() {
  // The system's text box, of Unicode messages; a change it tells of that code did not
  // make is the user's.
  class TEditWindow : public TControlPrivate {
   public:
    explicit TEditWindow(TEdit& edit) : TControlPrivate(edit), FEdit(edit) {}
    bool UnicodeWindow() const override { return true; }
    void Created() override { ShowMaxLength(FWindow, FEdit.MaxLength()); }
    bool Message(UINT message, WPARAM wParam, LPARAM) override {
      return RefuseCharacterOutsideCodePage(message, wParam);
    }
    void Notified(int code, int) override {
      if (code == EN_CHANGE && ShowingText != &FEdit) FEdit.Changed();
    }

   private:
    TEdit& FEdit;
  };
  TControlPrivate::DefineWindow(*this, std::make_unique<TEditWindow>(*this), "EDIT", ES_AUTOHSCROLL,
                                WS_EX_CLIENTEDGE);
}

AnsiString TEdit::Text() const { return TControlPrivate::Text(*this); }

void TEdit::ShowText(const AnsiString& text) {
  const TEdit* const before = std::exchange(ShowingText, this);
  TControlPrivate::SetText(*this, text);
  ShowingText = before;
}

void TEdit::SetMaxLength(int maxLength) {
  FMaxLength = maxLength;
  if (HWND window = TControlPrivate::WindowOf(*this)) ShowMaxLength(window, maxLength);
}

// ---- TButton ----

void TButton::MakeWindow() {
  TControlPrivate::DefineWindow(*this, std::make_unique<TClickingWindow>(*this, BN_CLICKED),
                                "BUTTON", BS_PUSHBUTTON);
}

void TButton::ShowCaption() { TControlPrivate::SetText(*this, FCaption); }

// The default button is drawn with a heavier border.
void TButton::SetDefault(bool isDefault) {
  FDefault = isDefault;
  const DWORD kind = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  TControlPrivate& d = TControlPrivate::Of(*this);
  d.FStyle = (d.FStyle & ~static_cast<DWORD>(BS_TYPEMASK)) | kind;
  if (d.FWindow != nullptr) SendMessageA(d.FWindow, BM_SETSTYLE, kind, TRUE);
}

// ---- TComboBox ----

namespace {

// Puts the list's selection on the entry that equals the typed text without regard to case,
// or on none, leaving the text as typed: Down and Up then step from it.
void SelectMatchingEntry(HWND box, const AnsiString& text) {
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (box == nullptr || !GetComboBoxInfo(box, &parts) || parts.hwndList == nullptr) return;
  const LRESULT found = SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(parts.hwndList, LB_SETCURSEL, found >= 0 ? static_cast<WPARAM>(found) : -1, 0);
}

// Shows the selected entry's text in the box.
void ShowSelectedEntry(HWND box) {
  const LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
  const LRESULT length = selected >= 0 ? SendMessageA(box, CB_GETLBTEXTLEN, selected, 0) : -1;
  if (length < 0) return;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(box, CB_GETLBTEXT, static_cast<WPARAM>(selected),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  SetWindowTextA(box, text.c_str());
}

}  // namespace

// The items, kept by TStrings and mirrored in the box's list; and, while the box has no
// window, which of them is selected, as its window would keep it.
class TComboBox::TComboItems : public TStrings {
 public:
  explicit TComboItems(TComboBox& box) : FBox(box) {}

  void Insert(int index, const AnsiString& text) override {
    TStrings::Insert(index, text);
    if (HWND window = TControlPrivate::WindowOf(FBox)) {
      SendMessageA(window, CB_INSERTSTRING, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.c_str()));
    } else if (FSelected >= index) {
      ++FSelected;
    }
  }

  void Delete(int index) override {
    TStrings::Delete(index);
    if (HWND window = TControlPrivate::WindowOf(FBox)) {
      SendMessageA(window, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    } else if (FSelected == index) {
      FSelected = -1;
    } else if (FSelected > index) {
      --FSelected;
    }
  }

  void Clear() override {
    TStrings::Clear();
    const AnsiString text = FBox.Text();
    FSelected = -1;
    if (HWND window = TControlPrivate::WindowOf(FBox)) {
      SendMessageA(window, CB_RESETCONTENT, 0, 0);
      if (FBox.Style() == csDropDown) SetWindowTextA(window, text.c_str());
    } else if (FBox.Style() != csDropDown) {
      TControlPrivate::SetText(FBox, "");
    }
  }

  // The list of a box whose window is made after its items were given, with the entry
  // selected until then; an editable box keeps its text.
  void Fill() {
    HWND window = TControlPrivate::WindowOf(FBox);
    const AnsiString text = FBox.Text();
    for (int i = 0; i < Count(); ++i) {
      SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>((*this)[i].c_str()));
    }
    if (FSelected >= 0) SendMessageA(window, CB_SETCURSEL, static_cast<WPARAM>(FSelected), 0);
    if (FBox.Style() == csDropDown) SetWindowTextA(window, text.c_str());
  }

  // The selection of a box without a window.
  int Selected() const { return FSelected; }
  void Select(int index) {
    FSelected = index >= 0 && index < Count() ? index : -1;
    TControlPrivate::SetText(FBox, FSelected >= 0 ? (*this)[FSelected] : AnsiString());
  }

 private:
  TComboBox& FBox;
  int FSelected = -1;
};

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TComboItems>(*this)) {
  // The system's combo box, which takes the entries held so far when it is made, and whose
  // typing and choosing are the user's changes.
  class TComboBoxWindow : public TControlPrivate {
   public:
    explicit TComboBoxWindow(TComboBox& box) : TControlPrivate(box), FBox(box) {}
    void Notified(int code, int) override {
      if (code == CBN_EDITCHANGE) SelectMatchingEntry(FWindow, FBox.Text());
      // The system tells of a new selection before its text box shows the entry's text.
      if (code == CBN_SELCHANGE && FBox.FStyle == csDropDown) ShowSelectedEntry(FWindow);
      if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE) FBox.UserChanged();
    }
    void Created() override {
      FBox.FItems->Fill();
      FEntryHeight = std::max(static_cast<int>(SendMessageA(FWindow, CB_GETITEMHEIGHT, 0, 0)), 1);
      FBox.ShowDropDownCount();
    }
    // Windows counts the dropped list in the box's height: room for DropDownCount entries.
    int ExtraHeight() const override {
      return FEntryHeight == 0 ? 0 : FBox.DropDownCount() * FEntryHeight + 2;
    }

   private:
    TComboBox& FBox;
    int FEntryHeight = 0;
  };
  TControlPrivate::DefineWindow(*this, std::make_unique<TComboBoxWindow>(*this), "COMBOBOX",
                                CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL);
  SetTabStop(true);
  SetColor(clWindow);
  SetWidth(145);
  SetHeight(21);
}

TComboBox::~TComboBox() = default;

// The version 6 box counts the entries it shows itself; the older one takes them from its
// window's height.
void TComboBox::ShowDropDownCount() {
  if (HWND window = TControlPrivate::WindowOf(*this)) {
    SendMessageA(window, CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount), 0);
  }
  ApplyGeometry();
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  // A box's style is fixed when its window is made: the window is made anew.
  TControlPrivate::Of(*this).FStyle =
      (style == csDropDown ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) | WS_VSCROLL |
      (TabStop() ? WS_TABSTOP : 0);
  const AnsiString text = Text();
  TControlPrivate::Remake(*this);
  SetText(text);
}

int TComboBox::ItemIndex() const {
  HWND window = TControlPrivate::WindowOf(*this);
  return window != nullptr ? static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0))
                           : FItems->Selected();
}

void TComboBox::SetItemIndex(int index) {
  if (HWND window = TControlPrivate::WindowOf(*this)) {
    SendMessageA(window, CB_SETCURSEL, index >= 0 && index < FItems->Count() ? index : -1, 0);
  } else {
    FItems->Select(index);
  }
}

AnsiString TComboBox::Text() const { return TControlPrivate::Text(*this); }

void TComboBox::SetText(const AnsiString& text) {
  HWND window = TControlPrivate::WindowOf(*this);
  if (FStyle == csDropDown) {
    TControlPrivate::SetText(*this, AnsiString(UpToFirstNul(text)));
  } else if (window == nullptr) {
    // A list box shows only its entries: the one that the text names.
    const int found = FItems->IndexOf(AnsiString(UpToFirstNul(text)));
    if (found >= 0) FItems->Select(found);
  } else {
    SendMessageA(window, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(text.c_str()));
  }
}

TStrings* TComboBox::Items() { return FItems.get(); }
