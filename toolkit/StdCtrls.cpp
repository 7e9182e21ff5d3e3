#include "toolkit/StdCtrls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "platform/CodePage.h"
#include "toolkit/Forms.h"
#include "toolkit/private/QtBridge.h"

namespace {

// Refuses any text with a character that the code page cannot represent, so the box only
// ever holds what its 8-bit text can say.
class TCodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (const char32_t ch : input.toUcs4()) {
      if (ch == 0 || !CodePage::System().FromUnicode(ch)) return Invalid;
    }
    return Acceptable;
  }
};

AnsiString UpToNul(const AnsiString& text) { return text.substr(0, text.find('\0')); }

}  // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner), FEdit(new QLineEdit) {
  FEdit->setValidator(new TCodePageValidator(FEdit));
  FEdit->setFrame(true);
  QObject::connect(FEdit, &QLineEdit::textChanged, [this] { Guarded([this] { Changed(); }); });
  SetWidget(FEdit);
  SetTabStop(true);
  SetColor(clWindow);
  SetWidth(121);
  SetHeight(21);
}

AnsiString TEdit::Text() const { return FromQString(FEdit->text()); }

void TEdit::SetText(const AnsiString& text) {
  const QString wanted = ToQString(UpToNul(text));
  if (wanted == FEdit->text()) return;
  FEdit->setText(wanted);  // raises textChanged, and so OnChange, right here
}

void TEdit::SetMaxLength(int maxLength) {
  FMaxLength = maxLength;
  FEdit->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

void TEdit::Changed() {
  if (FOnChange) FOnChange(this);
}

bool TEdit::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  if (name == "Text") {
    SetText(value.AsString());
  } else if (name == "MaxLength") {
    SetMaxLength(value.AsInteger());
  } else if (name == "OnChange") {
    SetOnChange(reader.Method<TNotifyEvent>(value));
  } else {
    return TWinControl::SetPublished(name, value, reader);
  }
  return true;
}

// ---- TButton ----

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  auto* button = new QPushButton;
  QObject::connect(button, &QPushButton::clicked, [this] { Guarded([this] { Click(); }); });
  SetWidget(button);
  SetTabStop(true);
  SetWidth(75);
  SetHeight(25);
}

void TButton::SetCaption(const AnsiString& caption) {
  FCaption = caption;
  static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
}

void TButton::SetDefault(bool isDefault) {
  FDefault = isDefault;
  auto* button = static_cast<QPushButton*>(Widget());
  button->setDefault(isDefault);
  button->setAutoDefault(isDefault);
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

bool TButton::SetPublished(const AnsiString& name, const TPropertyValue& value,
                           TFormReader& reader) {
  if (name == "Caption") {
    SetCaption(value.AsString());
  } else if (name == "Default") {
    SetDefault(value.AsBoolean());
  } else if (name == "ModalResult") {
    SetModalResult(value.AsInteger());
  } else {
    return TWinControl::SetPublished(name, value, reader);
  }
  return true;
}

// ---- TComboBox ----

// The entries, kept in step with the widget's list without raising the box's OnChange.
class TComboBox::TComboItems : public TStrings {
 public:
  explicit TComboItems(TComboBox& box) : FBox(box) {}

  void Add(const AnsiString& text) override { Insert(Count(), text); }

  void Insert(int index, const AnsiString& text) override {
    TStrings::Insert(index, text);
    const QSignalBlocker block(FBox.FCombo);
    const QString edit = FBox.FCombo->currentText();
    const int selected = FBox.FCombo->currentIndex();
    FBox.FCombo->insertItem(index, ToQString(text));
    // Qt selects the first entry put into an empty list; the box selects nothing by itself.
    if (selected == -1) FBox.FCombo->setCurrentIndex(-1);
    if (FBox.FCombo->isEditable()) FBox.FCombo->setEditText(edit);
  }

  void Delete(int index) override {
    TStrings::Delete(index);
    const QSignalBlocker block(FBox.FCombo);
    FBox.FCombo->removeItem(index);
  }

  void Clear() override {
    TStrings::Clear();
    const QSignalBlocker block(FBox.FCombo);
    const QString edit = FBox.FCombo->currentText();
    FBox.FCombo->clear();
    if (FBox.FCombo->isEditable()) FBox.FCombo->setEditText(edit);
  }

 private:
  TComboBox& FBox;
};

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FCombo(new QComboBox), FItems(std::make_unique<TComboItems>(*this)) {
  FCombo->setInsertPolicy(QComboBox::NoInsert);
  FCombo->setMaxVisibleItems(20);
  QObject::connect(FCombo, &QComboBox::activated, [this] { Guarded([this] { UserChanged(); }); });
  SetWidget(FCombo);
  SetTabStop(true);
  SetColor(clWindow);
  SetWidth(145);
  SetHeight(21);
  FStyle = csDropDownList;  // so that the next line makes the box editable
  SetStyle(csDropDown);
}

TComboBox::~TComboBox() = default;

TStrings* TComboBox::Items() { return FItems.get(); }

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  const QSignalBlocker block(FCombo);
  FCombo->setEditable(style == csDropDown);
  if (QLineEdit* edit = FCombo->lineEdit()) {
    edit->setValidator(new TCodePageValidator(edit));
    QObject::connect(edit, &QLineEdit::textEdited, [this] { Guarded([this] { UserChanged(); }); });
  }
}

int TComboBox::ItemIndex() const { return FCombo->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
  const QSignalBlocker block(FCombo);
  FCombo->setCurrentIndex(index >= 0 && index < FItems->Count() ? index : -1);
}

AnsiString TComboBox::Text() const { return FromQString(FCombo->currentText()); }

void TComboBox::SetText(const AnsiString& text) {
  const QSignalBlocker block(FCombo);
  if (FCombo->isEditable()) {
    FCombo->setEditText(ToQString(UpToNul(text)));
  } else {
    FCombo->setCurrentIndex(FCombo->findText(ToQString(text), Qt::MatchFixedString));
  }
}

void TComboBox::UserChanged() {
  if (FOnChange) FOnChange(this);
}

bool TComboBox::SetPublished(const AnsiString& name, const TPropertyValue& value,
                             TFormReader& reader) {
  if (name == "Style") {
    SetStyle(value.AsEnum<TComboBoxStyle>(
        {{"csDropDown", csDropDown}, {"csDropDownList", csDropDownList}}));
  } else if (name == "Text") {
    SetText(value.AsString());
  } else if (name == "ItemHeight") {
    value.AsInteger();  // the desktop's item height serves
  } else if (name == "ItemIndex") {
    SetItemIndex(value.AsInteger());
  } else if (name == "OnChange") {
    SetOnChange(reader.Method<TNotifyEvent>(value));
  } else {
    return TWinControl::SetPublished(name, value, reader);
  }
  return true;
}

TPersistent* TComboBox::PublishedObject(const AnsiString& name) {
  if (name == "Items") return FItems.get();
  return TWinControl::PublishedObject(name);
}
