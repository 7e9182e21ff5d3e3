#pragma once
// The main window opened for one test and closed after it, with every error that reaches
// the application's default handler recorded, and text typed as a keyboard layout types it.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <vector>

#include "main/Unit1.h"
#include "tests/support/WidgetNamed.h"

class TMainWindowFixture {
 public:
  // Call from init(): the window as start-up leaves it, shown.
  void Open() {
    Application->Initialize();
    Application->SetOnException([this](const Exception& e) { FErrors.push_back(e.Message()); });
    Application->CreateForm(Form1);
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetNamed("Form1")));
  }

  // Call from cleanup(): fails the test if a handler raised an error.
  void Close() {
    const std::vector<AnsiString> errors = std::move(FErrors);
    FErrors.clear();
    delete Form1;
    Form1 = nullptr;
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
  }

  // The errors that reached the application's handler since Open.
  const std::vector<AnsiString>& Errors() const { return FErrors; }
  // Closes the window whatever happened, for a test that judges the errors itself.
  void Discard() {
    FErrors.clear();
    delete Form1;
    Form1 = nullptr;
  }

  // Each character as a key press carrying its text, so that any letter can be typed.
  static void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(widget, &release);
    }
  }

 private:
  std::vector<AnsiString> FErrors;
};
