#pragma once
// A control's implementation: the Qt widget that shows it. The toolkit's sources reach a
// control's widget through here, never through the control's public class.

#include <QWidget>

#include "toolkit/Controls.h"

class TControlPrivate {
 public:
  explicit TControlPrivate(TControl& control) : FControl(control) {}

  static TControlPrivate& Of(const TControl& control) { return *control.d; }

  QWidget* Widget() const { return FWidget; }
  // Makes `widget` the control's widget, in the control's place, with its geometry and font.
  // Set once by each control's constructor (a tool button makes its widget anew when its
  // style changes).
  void SetWidget(QWidget* widget);
  // The widget carries the control's name as its object name, so that the widget tree names
  // each control as its form does.
  void ShowName();
  // A left-button press and release inside the control is a click (for controls whose
  // widget has no click of its own).
  void SetClickOnMouseRelease(bool clicks) { FClickOnMouseRelease = clicks; }
  // The control's click, as the user's: OnClick runs.
  static void RaiseClick(TControl& control) { control.Click(); }
  // The widget shows: the control settles its bounds, and the widget takes the control's font
  // if it waits for it.
  void WidgetShown();
  // The theme changed: a system colour of the control's font takes the new theme's value.
  void ThemeChanged() { FControl.ShowFontColour(); }

 private:
  friend class TControl;
  friend class TWinControl;
  friend class TControlEvents;

  TControl& FControl;
  QWidget* FWidget = nullptr;
  bool FClickOnMouseRelease = false;
  bool FFontPending = false;  // the widget takes the control's font when it shows
};

// The widget that shows `control`, or nullptr when it has none.
inline QWidget* WidgetOf(const TControl& control) { return TControlPrivate::Of(control).Widget(); }
inline QWidget* WidgetOf(const TControl* control) { return WidgetOf(*control); }

// Makes `widget` the control's widget.
inline void SetWidgetOf(TControl& control, QWidget* widget) {
  TControlPrivate::Of(control).SetWidget(widget);
}
