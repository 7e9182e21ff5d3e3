#pragma once
// The built program running on the test display, and its main window as the X server
// shows it: found by its title, measured, and driven with keys, clicks and sizes through
// xdotool, as a user would drive it. Every step is bounded in time.

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TProgramWindow {
 public:
  TProgramWindow() = default;
  TProgramWindow(const TProgramWindow&) = delete;
  TProgramWindow& operator=(const TProgramWindow&) = delete;
  ~TProgramWindow();  // ends the program

  // Starts the program without arguments on the display, in the code page 1252 locale with
  // a private runtime directory, and waits for a shown window titled exactly `title`.
  // False, with the reason in Failure(), when it does not come.
  bool Start(const QString& program, const QString& display, const QString& title);

  bool Running() const { return FProcess.state() == QProcess::Running; }
  const QString& Failure() const { return FFailure; }

  // The window on the screen. With no window manager there is no frame: this is the
  // client area. Empty when it cannot be read.
  QRect Geometry() const;

  // Gives the window the keyboard focus.
  bool Focus() const;
  // Presses and releases keys one after the other, by their X names ("Tab", "ctrl+End",
  // "eacute").
  bool Keys(const QStringList& keys) const;
  // Clicks the left button at a point of the screen, then takes the pointer off the window
  // so that no tooltip stays over it.
  bool Click(QPoint screenPoint) const;
  // Asks for a new window size, as a user dragging its border would.
  bool Resize(QSize size) const;

 private:
  QProcess FProcess;
  QTemporaryDir FRuntimeDir;
  QString FWindow;  // the X window id, as xdotool writes it
  QString FFailure;
};

// Runs a tool such as xdotool with the arguments, within a few seconds; false when it
// fails. Its standard output goes to `output` when given.
bool RunTool(const QString& tool, const QStringList& arguments, QString* output = nullptr);
