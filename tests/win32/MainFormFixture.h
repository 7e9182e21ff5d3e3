#pragma once
// The main form made as the program makes it, and the ways the Windows tests drive it: a
// tool button clicked on its bar, a key pressed through the message queue, the control that
// has the focus, a window's text and its child windows' texts, a text among others.

#include <doctest/doctest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "main/Unit1.h"
#include "toolkit/ComCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/win32/ControlPrivate.h"

// The main form, made as the program makes it, with the errors that escape its handlers kept.
class TMainFormFixture {
 public:
  TMainFormFixture() {
    Application->SetOnException(
        [this](const Exception& error) { errors.push_back(error.Message()); });
    Application->Initialize();
    Application->SetTitle("Glyphane");
    if (Form1 == nullptr) Application->CreateForm(Form1);
  }

  std::vector<AnsiString> errors;
};

inline void Click(TWinControl* control) { SendMessageA(control->Handle(), BM_CLICK, 0, 0); }

inline int CommandOf(TToolButton* button) { return CommandOf(*button); }

// A click on a tool button: the mouse pressed and released over it on the bar.
inline void ClickToolButton(TToolButton* button) {
  HWND bar = Form1->ToolBar1->Handle();
  RECT place{};
  REQUIRE(SendMessageA(bar, TB_GETRECT, CommandOf(button), reinterpret_cast<LPARAM>(&place)));
  const LPARAM centre = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageA(bar, WM_LBUTTONUP, 0, centre);
}

inline AnsiString WindowText(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// A key pressed where the focus is, through the message queue as the keyboard's are.
inline void PressKey(WPARAM key) {
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
  PostMessageA(GetFocus(), WM_KEYUP, key, 0xC0000000);
  DispatchWaitingMessages();
}

// A key pressed with modifiers held (VK_CONTROL, VK_SHIFT), as PressKey does.
inline void PressKeyWith(std::initializer_list<BYTE> modifiers, WPARAM key) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  BYTE held[256];
  std::copy(std::begin(state), std::end(state), std::begin(held));
  for (const BYTE modifier : modifiers) held[modifier] |= 0x80;
  SetKeyboardState(held);
  PressKey(key);
  SetKeyboardState(state);
}

// The texts of a window's child windows, in any process's window.
inline std::vector<AnsiString> ChildTexts(HWND window) {
  std::vector<AnsiString> texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<AnsiString>*>(list)->push_back(WindowText(child));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// The control that has the focus, by name.
inline AnsiString FocusedControl() {
  TWinControl* control = Form1->ActiveControl();
  return control != nullptr && control->Handle() != nullptr &&
                 (GetFocus() == control->Handle() || IsChild(control->Handle(), GetFocus()))
             ? control->Name()
             : AnsiString("(none)");
}

// Whether `texts` holds `text`.
inline bool Contains(const std::vector<AnsiString>& texts, const AnsiString& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
