#pragma once
// The built program running on the test display, and its main window as the X server
// shows it: found by its title, measured, and driven with keys, clicks and sizes through
// xdotool, as a user would drive it. Every step is bounded in time.

#include <QMap>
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

  // Starts the program without arguments on the display, in the test's own locale (C.UTF-8
  // where LC_ALL is not set) with a private runtime directory, and waits for a shown window
  // titled exactly `title`. `environment` adds to or replaces the variables it starts with.
  // False, with the reason in Failure(), when it does not come.
  bool Start(const QString& program, const QString& display, const QString& title,
             const QMap<QString, QString>& environment = {});

  bool Running() const { return FProcess.state() == QProcess::Running; }
  // Waits a few seconds for the program to end of itself; true when it did, with exit status
  // 0.
  bool EndsCleanly();
  const QString& Failure() const { return FFailure; }

  // The window's client area on the screen, inside the frame that a window manager adds.
  // Empty when it cannot be read.
  QRect Geometry() const;

  // A shown window of the display titled exactly `title`, once it comes within a few
  // seconds: its X window id, or empty.
  QString WaitForWindow(const QString& title) const;
  // Whether a shown window of the display is titled exactly `title` now.
  bool ShowsWindow(const QString& title) const;
  // The client area of that window on the screen.
  QRect GeometryOf(const QString& window) const;
  // The text of an X property of the window as xprop prints it after "=", without quotes
  // for a string; empty when the window has none.
  QString Property(const QString& window, const QString& property) const;
  // The main window's outer frame, as the window manager says it draws it around the
  // client area (_NET_FRAME_EXTENTS); the client area where there is no window manager.
  QRect FrameGeometry() const;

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
  // Why no window of the title shows: whether one exists unmapped, and the program's
  // threads' stacks where gdb is installed.
  QString WhyNoWindow(const QString& title) const;

  QProcess FProcess;
  QTemporaryDir FRuntimeDir;
  QString FWindow;  // the X window id, as xdotool writes it
  QString FFailure;
};

// Runs a tool such as xdotool with the arguments, within a few seconds; false when it
// fails. Its standard output goes to `output` when given.
bool RunTool(const QString& tool, const QStringList& arguments, QString* output = nullptr);
