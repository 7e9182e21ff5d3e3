#pragma once
// The buttons that a form's Enter and Escape press, found alike by both backends.

class TButton;
class TWinControl;

// The first button among the controls of `parent`, its containers searched too, that `role`
// names (TButton::Default for Enter, TButton::Cancel for Escape) and that the user can press
// now: shown and enabled, as are the containers it is in. None when there is no such button.
TButton* ButtonFor(const TWinControl& parent, bool (TButton::*role)() const);
