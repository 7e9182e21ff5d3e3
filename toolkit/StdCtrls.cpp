#include "toolkit/StdCtrls.h"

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
