#pragma once
// Standard controls: the one-line edit box and the push button.

#include "toolkit/Controls.h"

class QComboBox;
class QLineEdit;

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

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  void Changed();

  QLineEdit* FEdit;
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
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int result) { FModalResult = result; }

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 protected:
  void Click() override;

 private:
  AnsiString FCaption;
  bool FDefault = false;
  int FModalResult = 0;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// A list of entries with an edit text (csDropDown) or a choice among the entries only
// (csDropDownList). Setting Text or ItemIndex from code, or clearing the list, raises no
// OnChange; every change the user makes, picking an entry with the mouse or the keys or
// editing the text, raises OnChange once, after the text has changed.
class TComboBox : public TWinControl {
 public:
  static const char* StaticClassName() { return "TComboBox"; }
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle style);

  // The entries. On the editable box, clearing them keeps the edit text.
  TStrings* Items();

  int ItemIndex() const;
  void SetItemIndex(int index);
  // The edit text; on a drop-down list the selected entry, or empty.
  AnsiString Text() const;
  void SetText(const AnsiString& text);

  void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  TPersistent* PublishedObject(const AnsiString& name) override;

 private:
  class TComboItems;
  void UserChanged();

  QComboBox* FCombo;
  TComboBoxStyle FStyle = csDropDown;
  std::unique_ptr<TComboItems> FItems;
  TNotifyEvent FOnChange;
};
