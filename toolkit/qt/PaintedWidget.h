#pragma once
// The widget of a control that paints itself: to assistive technologies a label, whose
// text is the control's caption.

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/Forms.h"
#include "toolkit/qt/QtBridge.h"

template <class TPainted>
class TPaintedWidget : public QLabel {
 public:
  explicit TPaintedWidget(TPainted* control) : FControl(control) { setTextFormat(Qt::PlainText); }
  TPainted* Control() const { return FControl; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TCanvasPainter canvasPainter{painter};
    Application->HandleErrors([&] { FControl->Paint(canvasPainter); });
  }

 private:
  TPainted* FControl;
};
