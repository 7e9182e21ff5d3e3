#pragma once
// Answers a modal window from inside its own event loop. A check that fails in there returns
// early and would leave the window open, so that the test waits for ever on a loop nobody
// ends; the window is closed whatever the answer did, and the failure shows when the test
// goes on.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ModalAnswerDetail {

// Looks for the window every few milliseconds while events run, for as long as the test
// function (and data row) that asked is running: an answer whose window never came must not
// answer another test's window.
inline void Poll(std::function<void(QWidget*)> answer, QByteArray test, QByteArray row) {
  if (test != QTest::currentTestFunction() || row != QTest::currentDataTag()) return;
  QWidget* window = QApplication::activeModalWidget();
  if (window == nullptr || !window->isVisible()) {
    QTimer::singleShot(10, [answer = std::move(answer), test, row] { Poll(answer, test, row); });
    return;
  }
  const QPointer<QWidget> kept(window);
  answer(window);
  if (kept && kept->isVisible()) kept->close();
}

}  // namespace ModalAnswerDetail

// Once a modal window is up, calls answer(window); then closes the window if the answer
// left it open. Call just before the code that shows the window, and check afterwards that
// the answer ran.
inline void AnswerNextModal(std::function<void(QWidget* window)> answer) {
  const QByteArray test = QTest::currentTestFunction();
  const QByteArray row = QTest::currentDataTag();
  QTimer::singleShot(
      0, [answer = std::move(answer), test, row] { ModalAnswerDetail::Poll(answer, test, row); });
}
