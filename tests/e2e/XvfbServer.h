#pragma once
// A private X server for the end-to-end tests: Xvfb on the first free display from :90,
// reachable through its local socket only, with no authorisation to set up. It is started
// before the test application connects and stopped when the object goes, and it dies with
// the test process should that end abruptly.

#include <sys/types.h>

#include <string>

class TXvfbServer {
 public:
  TXvfbServer() = default;
  TXvfbServer(const TXvfbServer&) = delete;
  TXvfbServer& operator=(const TXvfbServer&) = delete;
  ~TXvfbServer();

  // Starts a server with one screen of the given size in 24-bit colour and waits, within a
  // few seconds, until it takes connections. False, with the reason in Failure(), when no
  // server could be started.
  bool Start(int width, int height);

  // For a test program's main(), before its application object connects: starts a server
  // and points DISPLAY and Qt's platform at it, or Qt at the offscreen platform where no
  // server starts (the tests then skip), and gives the programs a private runtime directory
  // that goes with the object. True when the server runs.
  bool StartForTests(int width, int height);

  // The display name for DISPLAY, ":90" for example; empty until started.
  const std::string& Display() const { return FDisplay; }
  const std::string& Failure() const { return FFailure; }

 private:
  // Starts a server on that display; false when it ends before it takes connections,
  // because the display is taken or the server cannot run.
  bool StartOn(int display, const std::string& screen);
  void Stop();

  pid_t FPid = -1;
  std::string FRuntimeDir;
  std::string FDisplay;
  std::string FFailure;
};
