#pragma once
// Standard controls: the one-line edit box, the push button and the combo box.

#include "toolkit/Controls.h"

class TEdit : public TWinControl {
 public:
  static const char* StaticClassName() { return "TEdit"; }
  explicit TEdit(TComponent* AOwner);

  // The box's text. Setting the text it holds does nothing; setting another text replaces
  // it and raises OnChange before returning. The text ends at a character of code 0, so
  // the box can never hold that character.
  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // The most characters the user can type; 0 for no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int maxLength);

  void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

  // Typing, and the editing commands Ctrl+A, C, V, X, Y and Z (a drop-down list: typing,
  // which picks an entry).
  bool UsesKeyItself(unsigned short key, TShiftState shift) const override;
  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TEdit>& PublishedProperties();

  void Changed();
  // The backend's part: the box shows `text`, as code sets it, raising no change of its own.
  void ShowText(const AnsiString& text);

  int FMaxLength = 0;
  TNotifyEvent FOnChange;
};

class TButton : public TWinControl {
 public:
  static const char* StaticClassName() { return "TButton"; }
  explicit TButton(TComponent* AOwner);

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);
  // The default button is pressed by Enter anywhere on its form.
  bool Default() const { return FDefault; }
  void SetDefault(bool isDefault);
  // The cancel button is pressed by Escape anywhere on its form.
  bool Cancel() const { return FCancel; }
  void SetCancel(bool isCancel) { FCancel = isCancel; }
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int result) { FModalResult = result; }

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 protected:
  void Click() override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The backend's side of SetCaption.
  void ShowCaption();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TButton>& PublishedProperties();

  AnsiString FCaption;
  bool FDefault = false;
  bool FCancel = false;
  int FModalResult = 0;
};

enum TComboBoxStyle { csDropDown, csDropDownList };
inline constexpr TEnumName<TComboBoxStyle> ComboBoxStyleNames[] = {
    {"csDropDown", csDropDown}, {"csDropDownList", csDropDownList}};

// A list of entries with an edit text (csDropDown) or a choice among the entries only
// (csDropDownList).
//
// OnChange is raised once for each change the user makes, after the text has changed: each
// edit of the text, and each pick from the list or move with the keys or the wheel that
// changes the selected entry or the text. Setting Text or ItemIndex from code, changing the
// list, the focus coming or going, Enter, and opening the list raise none. The editable box
// completes nothing and corrects nothing: its text is what the user typed, until the user
// picks or moves to an entry.
//
// The entry that matches the text is the selected entry if it equals the text without
// regard to case, else the first entry that does. Up and Down (Page Up and Page Down alike)
// and the wheel move the selection from it to its neighbour, whose text the box then shows;
// from a text that matches no entry, Down moves to the first entry. Opening the list
// selects the matching entry and shows the list at it, or at its first entry when none
// matches, and leaves the text as it is.
//
// The open list shows DropDownCount entries at most, below the box (above it where the
// screen has no room below), scrolling for more. On a drop-down list, typing picks the first
// entry that begins with what was typed in quick succession, blanks included, without regard
// to case; Space is typed as any other character.
class TComboBox : public TWinControl {
 public:
  static const char* StaticClassName() { return "TComboBox"; }
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle style);
  // At least 1.
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int count);

  // The entries. On the editable box, clearing them keeps the edit text.
  TStrings* Items();

  int ItemIndex() const;
  void SetItemIndex(int index);
  // The edit text; on a drop-down list the selected entry, or empty.
  AnsiString Text() const;
  void SetText(const AnsiString& text);

  void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

  // Typing, and the editing commands Ctrl+A, C, V, X, Y and Z (a drop-down list: typing,
  // which picks an entry).
  bool UsesKeyItself(unsigned short key, TShiftState shift) const override;
  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  TPersistent* PublishedObject(const AnsiString& name) override;

  // The user typed in the box or chose an entry (reported by the backend): raises OnChange.
  void UserChanged();

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TComboBox>& PublishedProperties();

  class TComboItems;

  // The window takes DropDownCount.
  void ShowDropDownCount();

  TComboBoxStyle FStyle = csDropDown;
  int FDropDownCount = 8;
  std::unique_ptr<TComboItems> FItems;
  TNotifyEvent FOnChange;
};
