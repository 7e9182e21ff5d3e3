// The members of StdCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/StdCtrls.h"

#include <algorithm>

#include "platform/Text.h"
#include "toolkit/Forms.h"

#include "toolkit/PropertyTable.h"

namespace {

// A key that types in a text box: one without Ctrl or Alt, but for the function keys.
bool TypesText(unsigned short key, TShiftState shift) {
  return !shift.Contains(ssCtrl) && !shift.Contains(ssAlt) &&
         !(key >= FunctionKey(1) && key <= FunctionKey(12));
}

// What a text box takes for itself: typing, and its editing commands.
bool IsTextBoxKey(unsigned short key, TShiftState shift) {
  if (TypesText(key, shift)) return true;
  if (shift == TShiftState{ssCtrl})
    return AnsiString("ACVXYZ").find(static_cast<char>(key)) != AnsiString::npos;
  return shift == TShiftState{ssCtrl, ssShift} && key == 'Z';  // redo
}

}  // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWindow();
  SetTabStop(true);
  SetColor(clWindow);
  SetWidth(121);
  SetHeight(21);
}

const TPropertyTable<TEdit>& TEdit::PublishedProperties() {
  static const TPropertyTable<TEdit> table{{{"Text", Setter(&TEdit::SetText)},
                                            {"MaxLength", Setter(&TEdit::SetMaxLength)},
                                            {"OnChange", Event(&TEdit::SetOnChange)}}};
  return table;
}

bool TEdit::UsesKeyItself(unsigned short key, TShiftState shift) const {
  return IsTextBoxKey(key, shift);
}

bool TEdit::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  MakeWindow();
  SetTabStop(true);
  SetWidth(75);
  SetHeight(25);
}

void TButton::SetCaption(const AnsiString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  ShowCaption();
}

const TPropertyTable<TButton>& TButton::PublishedProperties() {
  static const TPropertyTable<TButton> table{{{"Caption", Setter(&TButton::SetCaption)},
                                              {"Default", Setter(&TButton::SetDefault)},
                                              {"Cancel", Setter(&TButton::SetCancel)},
                                              {"ModalResult", Setter(&TButton::SetModalResult)}}};
  return table;
}

bool TButton::SetPublished(const AnsiString& name, const TPropertyValue& value,
                           TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

const TPropertyTable<TComboBox>& TComboBox::PublishedProperties() {
  static const TPropertyTable<TComboBox> table{
      {{"Style", Setter(&TComboBox::SetStyle, ComboBoxStyleNames)},
       {"DropDownCount", Setter(&TComboBox::SetDropDownCount)},
       {"Text", Setter(&TComboBox::SetText)},
       {"ItemIndex", Setter(&TComboBox::SetItemIndex)},
       {"OnChange", Event(&TComboBox::SetOnChange)}},
      {// The desktop's item height serves.
       {"ItemHeight", TIgnoredKind::Integer}}};
  return table;
}

bool TComboBox::SetPublished(const AnsiString& name, const TPropertyValue& value,
                             TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

void TComboBox::SetDropDownCount(int count) {
  count = std::max(count, 1);
  if (count == FDropDownCount) return;
  FDropDownCount = count;
  ShowDropDownCount();
}

bool TComboBox::UsesKeyItself(unsigned short key, TShiftState shift) const {
  return FStyle == csDropDown ? IsTextBoxKey(key, shift) : TypesText(key, shift);
}

TPersistent* TComboBox::PublishedObject(const AnsiString& name) {
  if (name == "Items") return Items();
  return TWinControl::PublishedObject(name);
}

void TEdit::SetText(const AnsiString& text) {
  const AnsiString shown = Text();
  const AnsiString wanted(UpToFirstNul(text));
  if (wanted == shown) return;
  ShowText(wanted);
  // The box may hold less than it was given (its length limit). An error in the handler
  // goes to the application, as one raised while the user types.
  if (Text() != shown) Application->HandleErrors([this] { Changed(); });
}

void TEdit::Changed() {
  if (FOnChange) FOnChange(this);
}

void TButton::Click() {
  TWinControl::Click();
  if (FModalResult != mrNone) {
    for (TWinControl* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
      if (auto* form = dynamic_cast<TForm*>(parent)) {
        form->SetModalResult(FModalResult);
        break;
      }
    }
  }
}

void TComboBox::UserChanged() {
  if (FOnChange) FOnChange(this);
}
