// The Win32 backend of the tool bar and its buttons: the common controls' tool bar
// (TOOLBARCLASSNAME), flat, with the pictures of its image list and its own tool tip for the
// buttons' hints. The buttons are the bar's items, not windows; the other controls on the
// bar (combo boxes, panels) are child windows of the bar's window. The shared layout places
// every item, and the bar follows it: after each layout its buttons are given anew, in
// order, with a separator of the right width as a placeholder wherever a control or a gap
// lies between them, and a row break where the layout wraps.
//
// Not yet built: grouped buttons releasing each other.

#include "toolkit/ComCtrls.h"

#include <algorithm>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/ImgList.h"
#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/Painting.h"

namespace {

// The command id of each button; the bar's notifications name the button by it.
int NextCommandId() {
  static int next = 1000;
  return next++;
}

HWND BarWindowOf(const TToolButton& button) {
  auto* bar = dynamic_cast<TToolBar*>(button.Parent());
  return bar != nullptr ? bar->Handle() : nullptr;
}

// A tool button's part: no window of its own, but an entry of its bar's, named by a command
// id; the bar shows its state, which it keeps while the bar gives the entry anew.
class TToolBarItem : public TClickingWindow {
 public:
  explicit TToolBarItem(TToolButton& button)
      : TClickingWindow(button, BN_CLICKED), FButton(button) {}
  void StateChanged() override { FButton.UpdateImage(); }

  static TToolBarItem& Of(const TToolButton& button) {
    return static_cast<TToolBarItem&>(TControlPrivate::Of(button));
  }

  const int FCommand = NextCommandId();
  bool FChecked = false;

 private:
  TToolButton& FButton;
};

// A tool bar's window: the system's, whose commands name its buttons.
class TToolBarWindow : public TControlPrivate {
 public:
  explicit TToolBarWindow(TToolBar& bar) : TControlPrivate(bar), FBar(bar) {}
  void Created() override {
    SendMessageA(FWindow, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ToolBarArranged(FBar);
  }
  // A button's click comes as a command of the bar, named by the button's id.
  void Notified(int, int item) override {
    if (TToolButton* button = ButtonOfCommand(FBar, item)) {
      TControlPrivate::Of(*button).Notified(BN_CLICKED, 0);
    }
  }

 private:
  TToolBar& FBar;
};

TBBUTTON Separator(int width) {
  TBBUTTON entry{};
  entry.iBitmap = std::max(0, width);
  entry.fsStyle = BTNS_SEP;
  return entry;
}

}  // namespace

int CommandOf(const TToolButton& button) { return TToolBarItem::Of(button).FCommand; }

// ---- TToolButton ----

void TToolButton::MakeWindow() {
  TControlPrivate::Install(*this, std::make_unique<TToolBarItem>(*this));
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  UpdateImage();
}

bool TToolButton::Down() const {
  HWND bar = BarWindowOf(*this);
  if (bar == nullptr || SendMessageA(bar, TB_COMMANDTOINDEX, CommandOf(*this), 0) < 0) {
    return TToolBarItem::Of(*this).FChecked;
  }
  return SendMessageA(bar, TB_ISBUTTONCHECKED, CommandOf(*this), 0) != 0;
}

void TToolButton::SetDown(bool down) {
  TToolBarItem::Of(*this).FChecked = down;
  if (HWND bar = BarWindowOf(*this)) {
    SendMessageA(bar, TB_CHECKBUTTON, CommandOf(*this), MAKELPARAM(down ? TRUE : FALSE, 0));
  }
}

void TToolButton::UpdateImage() {
  if (auto* bar = dynamic_cast<TToolBar*>(Parent())) ToolBarArranged(*bar);
}

// ---- TToolBar ----

void TToolBar::MakeWindow() {
  TControlPrivate::DefineWindow(*this, std::make_unique<TToolBarWindow>(*this), TOOLBARCLASSNAMEA,
                                CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT |
                                    TBSTYLE_TOOLTIPS | TBSTYLE_TRANSPARENT);
}

TToolButton* ButtonOfCommand(TToolBar& bar, int id) {
  for (int i = 0; i < bar.ControlCount(); ++i) {
    auto* button = dynamic_cast<TToolButton*>(bar.Controls(i));
    if (button != nullptr && CommandOf(*button) == id) return button;
  }
  return nullptr;
}

void ToolBarArranged(TToolBar& bar) {
  HWND window = bar.Handle();
  // A bar being read is arranged once, when it is loaded.
  if (window == nullptr || bar.Loading()) return;
  std::vector<TControl*> items;
  for (int i = 0; i < bar.ControlCount(); ++i) {
    TControl* item = bar.Controls(i);
    if (auto* button = dynamic_cast<TToolButton*>(item)) {
      // The state the user gave the button outlives its entry.
      if (SendMessageA(window, TB_COMMANDTOINDEX, CommandOf(*button), 0) >= 0) {
        TToolBarItem::Of(*button).FChecked =
            SendMessageA(window, TB_ISBUTTONCHECKED, CommandOf(*button), 0) != 0;
      }
    }
    if (item->Visible()) items.push_back(item);
  }
  // In the layout's order: by row, then from the left.
  std::stable_sort(items.begin(), items.end(), [](const TControl* a, const TControl* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });

  std::vector<TBBUTTON> entries;
  int x = 0;
  int rowTop = items.empty() ? 0 : items.front()->Top();
  for (TControl* item : items) {
    if (item->Top() != rowTop && !entries.empty()) {
      entries.back().fsState |= TBSTATE_WRAP;
      x = 0;
      rowTop = item->Top();
    }
    if (item->Left() > x) entries.push_back(Separator(item->Left() - x));
    auto* button = dynamic_cast<TToolButton*>(item);
    if (button != nullptr && !button->IsSeparator()) {
      TBBUTTON entry{};
      entry.iBitmap = button->ImageIndex() >= 0 ? button->ImageIndex() : I_IMAGENONE;
      entry.idCommand = CommandOf(*button);
      entry.fsState = static_cast<BYTE>((button->Enabled() ? TBSTATE_ENABLED : 0) |
                                        (TToolBarItem::Of(*button).FChecked ? TBSTATE_CHECKED : 0));
      entry.fsStyle = button->Style() == tbsCheck ? BTNS_CHECK : BTNS_BUTTON;
      entries.push_back(entry);
    } else {
      // A separator, or the place of a control that lies on the bar.
      entries.push_back(Separator(item->Width()));
    }
    x = item->Left() + item->Width();
  }

  while (SendMessageA(window, TB_BUTTONCOUNT, 0, 0) > 0)
    SendMessageA(window, TB_DELETEBUTTON, 0, 0);
  if (TImageList* images = bar.Images()) {
    SendMessageA(window, TB_SETBITMAPSIZE, 0, MAKELPARAM(images->Width(), images->Height()));
    SendMessageA(window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ImageListOf(*images)));
  }
  SendMessageA(window, TB_SETBUTTONSIZE, 0, MAKELPARAM(bar.ButtonWidth(), bar.ButtonHeight()));
  if (!entries.empty()) {
    SendMessageA(window, TB_ADDBUTTONSA, entries.size(), reinterpret_cast<LPARAM>(entries.data()));
  }
}
