// The Qt backend of edit boxes, combo boxes and buttons.

#include "toolkit/StdCtrls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Text.h"
#include "toolkit/Forms.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/QtBridge.h"

namespace {

// A box of one line keeps the first line of a text pasted or dropped into it, as the
// system's own boxes do: from a line break before the cursor, which stands after what was
// inserted, up to the cursor goes; what the box held after the insertion stays.
void KeepFirstInsertedLine(QString& input, int& cursor) {
  const auto lineBreakFrom = [&input](qsizetype from) {
    for (qsizetype i = from; i < input.size(); ++i) {
      if (input[i] == u'\n' || input[i] == u'\r') return i;
    }
    return qsizetype{-1};
  };
  const qsizetype lineBreak = lineBreakFrom(0);
  if (lineBreak < 0) return;
  input.remove(lineBreak, std::max<qsizetype>(cursor, lineBreak) - lineBreak);
  // A text that code sets has the cursor at its end: it keeps its first line alone.
  if (const qsizetype next = lineBreakFrom(lineBreak); next >= 0) input.truncate(next);
  cursor = static_cast<int>(lineBreak);
}

// Refuses any text with a character that the code page cannot represent, so the box only
// ever holds what its 8-bit text can say; a text of more lines keeps its first.
class TCodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& cursor) const override {
    KeepFirstInsertedLine(input, cursor);
    FRefused = false;
    for (const char32_t ch : input.toUcs4()) {
      if (ch == 0 || !CodePage::System().FromUnicode(ch)) {
        FRefused = true;
        return Invalid;
      }
    }
    return Acceptable;
  }
  // Whether the text last looked at was refused, if it has not been asked since. Qt asks
  // the validator of each edit and of each text that code sets, and reports a refusal of
  // either at once.
  bool TakeRefusal() { return std::exchange(FRefused, false); }

 private:
  mutable bool FRefused = false;
};

// The edit box's widget. A character the code page lacks, typed, pasted or dropped, is
// refused with the desktop's warning sound, so that the refusal is not silent. Qt reports a
// key refused for the length limit the same way, without asking the validator, and a text
// that code sets and the validator refuses too: those stay silent.
class TEditWidget : public QLineEdit {
 public:
  TEditWidget() : FValidator(new TCodePageValidator(this)) {
    setValidator(FValidator);
    connect(this, &QLineEdit::inputRejected, this, [this] {
      if (FValidator->TakeRefusal() && !FSettingText) Beep();
    });
  }

  // Sets the text as code does.
  void SetTextFromCode(const QString& text) {
    FSettingText = true;
    setText(text);
    FSettingText = false;
  }

 private:
  TCodePageValidator* FValidator;
  bool FSettingText = false;
};

TEditWidget* LineEditOf(const TEdit* edit) { return static_cast<TEditWidget*>(WidgetOf(edit)); }

}  // namespace

void TEdit::MakeWindow() {
  auto* edit = new TEditWidget;
  edit->setFrame(true);
  QObject::connect(edit, &QLineEdit::textChanged,
                   [this] { Application->HandleErrors([this] { Changed(); }); });
  SetWidgetOf(*this, edit);
}

AnsiString TEdit::Text() const { return FromQString(LineEditOf(this)->text()); }

void TEdit::ShowText(const AnsiString& text) {
  TEditWidget* edit = LineEditOf(this);
  const QSignalBlocker quiet(edit);
  edit->SetTextFromCode(ToQString(text));
}

// ---- TButton ----

void TButton::MakeWindow() {
  auto* button = new QPushButton;
  QObject::connect(button, &QPushButton::clicked,
                   [this] { Application->HandleErrors([this] { Click(); }); });
  SetWidgetOf(*this, button);
}

void TButton::ShowCaption() {
  static_cast<QPushButton*>(WidgetOf(this))->setText(ToQString(FCaption));
}

void TButton::SetDefault(bool isDefault) {
  FDefault = isDefault;
  auto* button = static_cast<QPushButton*>(WidgetOf(this));
  button->setDefault(isDefault);
  button->setAutoDefault(isDefault);
}

// ---- TComboBox ----

namespace {

// Some styles open a drop-down list as a menu over the box, as high as its entries need up
// to the screen's height; this one opens it below the box, DropDownCount entries high.
class TListBelowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// The Qt box under TComboBox. Qt's own editable box completes the text while it is typed,
// puts the entry that matches it in its place when the focus leaves or Enter is pressed, and
// steps and opens its list from the entry it last selected. This one leaves the text as the
// user typed it, and steps and opens from the entry that matches the text.
class TComboWidget : public QComboBox {
 public:
  explicit TComboWidget(TComboBox& box) : FBox(box) {
    setInsertPolicy(QComboBox::NoInsert);  // Enter neither adds the text nor picks an entry
    // The box's size is the form's, and every entry is one line of its font: Qt's own box
    // would measure each entry at the first show and at each layout of its list (thousands
    // of font families).
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
    connect(this, &QComboBox::activated, this, [this] { Picked(); });
  }

  // Qt makes a new line edit each time the box becomes editable.
  void TakeLineEdit() {
    QLineEdit* edit = lineEdit();
    if (edit == nullptr) return;
    setCompleter(nullptr);  // and Qt deletes its inline completer
    // Qt's box answers the focus leaving and Enter by selecting the entry that matches the
    // text, which puts the entry's spelling in its place and reports a pick.
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    edit->setValidator(new TCodePageValidator(edit));
    connect(edit, &QLineEdit::textEdited, this, [this] { Changed(); });
  }

  // Selects the entry (-1 for none) and raises nothing. The editable box then shows the
  // entry's text, or keeps its own.
  void Select(int index, bool keepText) {
    const QSignalBlocker block(this);
    const QString text = currentText();
    setCurrentIndex(index);
    if (!isEditable()) return;
    const QString wanted = keepText ? text : itemText(index);
    if (currentText() != wanted) setEditText(wanted);
  }

  void showPopup() override {
    Select(MatchingIndex(), true);
    FOpenedAt = Selection{currentIndex(), currentText()};
    QComboBox::showPopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    FOpenedAt.reset();
    if (!isEditable() && PicksByTyping(*event)) return;
    int step = 0;
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_PageUp:
        step = -1;
        break;
      case Qt::Key_Down:
      case Qt::Key_PageDown:
        step = 1;
        break;
      default:
        break;
    }
    // With Alt or Ctrl the keys are Qt's: Alt+Down opens the list.
    if (step != 0 && (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == 0) {
      event->accept();
      Step(step);
      return;
    }
    QComboBox::keyPressEvent(event);
  }

  void wheelEvent(QWheelEvent* event) override {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (!style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &option, this)) {
      QComboBox::wheelEvent(event);
      return;
    }
    event->accept();
    if (const int delta = event->angleDelta().y(); delta != 0) Step(delta > 0 ? -1 : 1);
  }

 private:
  struct Selection {
    int index;
    QString text;
    bool operator==(const Selection&) const = default;
  };

  // A character typed on the drop-down list: the typed text so far picks its entry. Qt's
  // own list takes each key alone and opens on Space.
  bool PicksByTyping(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
      return false;
    }
    if (!FTypedTimer.isValid() || FTypedTimer.elapsed() > QApplication::keyboardInputInterval()) {
      FTyped.clear();
    }
    FTypedTimer.start();
    FTyped += text;
    for (int i = 0; i < count(); ++i) {
      if (!itemText(i).startsWith(FTyped, Qt::CaseInsensitive)) continue;
      if (i != currentIndex()) {
        Select(i, false);
        Changed();
      }
      break;
    }
    return true;
  }

  int MatchingIndex() const {
    const int selected = currentIndex();
    if (selected >= 0 && itemText(selected).compare(currentText(), Qt::CaseInsensitive) == 0) {
      return selected;
    }
    return FBox.Items()->IndexOf(FBox.Text());
  }

  void Step(int step) {
    const int to = MatchingIndex() + step;
    if (to < 0 || to >= count()) return;
    Select(to, false);
    if (QLineEdit* edit = lineEdit()) edit->selectAll();
    Changed();
  }

  // An entry picked from the open list, or reached by Qt's own keys on the list box (which
  // report only a move to another entry).
  void Picked() {
    const bool unchanged = FOpenedAt && *FOpenedAt == Selection{currentIndex(), currentText()};
    FOpenedAt.reset();
    if (!unchanged) Changed();
  }

  void Changed() {
    Application->HandleErrors([this] { FBox.UserChanged(); });
  }

  TComboBox& FBox;
  // What the list opened at, until an entry is picked or the box takes a key.
  std::optional<Selection> FOpenedAt;
  // What was typed on the drop-down list in quick succession, and since when.
  QString FTyped;
  QElapsedTimer FTypedTimer;
};

// A combo box as assistive technologies see it: called by its own name ("Font family") whatever
// it shows, as the desktops' own boxes are, with the entry or the typed text as its value; its
// list, and its text box where it has one, are its children; Press opens the list.
class TComboAccessible : public QAccessibleWidget {
 public:
  explicit TComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override { return Combo()->lineEdit() != nullptr ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->lineEdit() != nullptr) {
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) Combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DescribeCombo(const QString&, QObject* object) {
  auto* combo = dynamic_cast<TComboWidget*>(object);
  return combo != nullptr ? new TComboAccessible(combo) : nullptr;
}

TComboWidget* ComboWidgetOf(const TComboBox& box) {
  return static_cast<TComboWidget*>(WidgetOf(box));
}

}  // namespace

// The entries, kept in step with the widget's list without raising the box's OnChange.
class TComboBox::TComboItems : public TStrings {
 public:
  explicit TComboItems(TComboBox& box) : FBox(box) {}

  void Insert(int index, const AnsiString& text) override {
    TStrings::Insert(index, text);
    TComboWidget* combo = ComboWidgetOf(FBox);
    const QSignalBlocker block(combo);
    const QString edit = combo->currentText();
    const int selected = combo->currentIndex();
    combo->insertItem(index, ToQString(text));
    // Qt selects the first entry put into an empty list; the box selects nothing by itself.
    if (selected == -1) combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(edit);
  }

  void Delete(int index) override {
    TStrings::Delete(index);
    const QSignalBlocker block(ComboWidgetOf(FBox));
    ComboWidgetOf(FBox)->removeItem(index);
  }

  void Clear() override {
    TStrings::Clear();
    TComboWidget* combo = ComboWidgetOf(FBox);
    const QSignalBlocker block(combo);
    const QString edit = combo->currentText();
    combo->clear();
    if (combo->isEditable()) combo->setEditText(edit);
  }

 private:
  TComboBox& FBox;
};

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TComboItems>(*this)) {
  InstallAccessibleFactory(DescribeCombo);
  auto* combo = new TComboWidget(*this);
  static TListBelowStyle* const listBelow = new TListBelowStyle;
  combo->setStyle(listBelow);
  combo->setMaxVisibleItems(FDropDownCount);
  SetWidgetOf(*this, combo);
  SetTabStop(true);
  SetColor(clWindow);
  SetWidth(145);
  SetHeight(21);
  FStyle = csDropDownList;  // so that the next line makes the box editable
  SetStyle(csDropDown);
}

TComboBox::~TComboBox() = default;

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  TComboWidget* combo = ComboWidgetOf(*this);
  const QSignalBlocker block(combo);
  combo->setEditable(style == csDropDown);
  combo->TakeLineEdit();
}

void TComboBox::ShowDropDownCount() { ComboWidgetOf(*this)->setMaxVisibleItems(FDropDownCount); }

int TComboBox::ItemIndex() const { return ComboWidgetOf(*this)->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
  ComboWidgetOf(*this)->Select(index >= 0 && index < FItems->Count() ? index : -1, false);
}

AnsiString TComboBox::Text() const { return FromQString(ComboWidgetOf(*this)->currentText()); }

void TComboBox::SetText(const AnsiString& text) {
  TComboWidget* combo = ComboWidgetOf(*this);
  const QSignalBlocker block(combo);
  if (combo->isEditable()) {
    combo->setEditText(ToQString(UpToFirstNul(text)));
  } else {
    combo->setCurrentIndex(combo->findText(ToQString(text), Qt::MatchFixedString));
  }
}

void TEdit::SetMaxLength(int maxLength) {
  FMaxLength = maxLength;
  LineEditOf(this)->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

TStrings* TComboBox::Items() { return FItems.get(); }
