#pragma once
// The windows of our own class on which the images, labels and bevels paint themselves, and
// what a control that paints only part of its rectangle stands on.

#include <memory>
#include <string>

#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/Painting.h"

// A window of a class of our own on which a control paints itself (Control::Paint), also
// into another context (WM_PRINTCLIENT), and which passes the clicks on: the images, the
// labels and the bevels, which have no window of the system's that draws them as they are
// drawn.
template <class Control>
class TPaintedWindow : public TControlPrivate {
 public:
  using TControlPrivate::TControlPrivate;
  bool DrawsItself() const override { return true; }

  static const char* ClassName() {
    static const std::string name = std::string("TGlyphane") + Control::StaticClassName();
    return name.c_str();
  }

  // Gives `control` a window of this class; it draws in the control's font itself, so the
  // window is given no GDI font of its own.
  static void DefineWindowOf(Control& control) {
    static const bool registered = RegisterOwnWindowClass(ClassName(), Proc, 0, COLOR_BTNFACE);
    (void)registered;
    DefineWindow(control, std::make_unique<TPaintedWindow>(control), ClassName(), 0);
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = dynamic_cast<Control*>(TControlPrivate::ControlOf(window));
    if (control != nullptr) {
      if (AnswerPaintMessage(window, message, wParam, lParam,
                             [control](TCanvasPainter& painter) { control->Paint(painter); })) {
        return 0;
      }
      switch (message) {
        case WM_ERASEBKGND:
          return 1;  // the paint fills every pixel
        case WM_LBUTTONUP:
          Application->HandleErrors([control] { TControlPrivate::RaiseClick(*control); });
          return 0;
        default:
          break;
      }
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

// What an image, a bevel or a transparent label stands on: its parent's colour and, over it,
// the controls laid before it among its parent's controls where they meet it, each asked to
// draw itself alone there (WM_PRINTCLIENT), so that what the control leaves undrawn or
// transparent shows them. Nothing when the paint asks for the control alone.
class TBackdrop {
 public:
  static void Paint(TCanvasPainter& painter, TControl& control);
};
