/*
 * Runs Xvfb as a child process and ties its life to one object. Starting walks a range of display
 * numbers, forks a server for each candidate and waits on a pipe until that server reports itself
 * ready; the first that does is kept. The process id is stored only at that point, so stopping
 * acts on a ready server alone, while a failed attempt is ended and reaped on the spot. The test
 * entry point also changes this process's environment, which programs started later inherit.
 */
#include "tests/e2e/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int FirstDisplay = 90;
constexpr int DisplaysToTry = 30;
constexpr int ReadyTimeoutMs = 10000;
constexpr int StopTimeoutMs = 5000;

bool ExecutableOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  const std::string dirs = path;
  // With no colon left, find gives npos, which min turns into the length. For "/bin:/usr/bin" (13
  // characters) start goes 0, 5, 14 and the loop ends.
  for (size_t start = 0; start <= dirs.size();) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Waits at most the given time for the child to end; true once it is reaped.
bool Reap(pid_t pid, int timeoutMs) {
  for (int waited = 0;; waited += 10) {
    int status = 0;
    const pid_t result = waitpid(pid, &status, WNOHANG);
    // An error other than an interruption, such as no such child, also counts as gone, since
    // waiting longer would change nothing.
    if (result == pid || (result < 0 && errno != EINTR)) return true;
    if (waited >= timeoutMs) return false;
    usleep(10 * 1000);
  }
}

// Asks politely first, then kills; with both waits used up this takes about ten seconds.
void Terminate(pid_t pid) {
  kill(pid, SIGTERM);
  if (!Reap(pid, StopTimeoutMs)) {
    kill(pid, SIGKILL);
    Reap(pid, StopTimeoutMs);
  }
}

// Reads the display number that Xvfb writes when it takes connections; false when the
// server ends or stays silent.
bool WaitForReady(int fd) {
  std::string line;
  for (int waited = 0; waited < ReadyTimeoutMs;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, 100);
    if (polled < 0 && errno != EINTR) return false;
    if (polled <= 0) {
      // Only silent polls count towards the limit, so 100 of them in a row make up the ten
      // seconds.
      waited += 100;
      continue;
    }
    char buffer[16];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    // Zero means end of file: the server exited and its end of the pipe closed with it.
    if (count <= 0) return false;
    line.append(buffer, static_cast<size_t>(count));
    if (line.find('\n') != std::string::npos) return true;
    if (line.size() > 64) return false;
  }
  return false;
}

}  // namespace

TXvfbServer::~TXvfbServer() {
  Stop();
  std::error_code ignored;
  if (!FRuntimeDir.empty()) std::filesystem::remove_all(FRuntimeDir, ignored);
}

bool TXvfbServer::Start(int width, int height) {
  if (!ExecutableOnPath("Xvfb")) {
    FFailure = "Xvfb is not installed (Debian package xvfb)";
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int display = FirstDisplay; display < FirstDisplay + DisplaysToTry; ++display) {
    // A lock file marks a display in use; the server would refuse it anyway.
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    if (access(lock.c_str(), F_OK) == 0) continue;
    if (StartOn(display, screen)) {
      FDisplay = ":" + std::to_string(display);
      return true;
    }
  }
  FFailure = "Xvfb started on none of the displays :" + std::to_string(FirstDisplay) +
             " to :" + std::to_string(FirstDisplay + DisplaysToTry - 1);
  return false;
}

bool TXvfbServer::StartOn(int display, const std::string& screen) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  // Everything the child needs is made before the fork.
  const std::string displayName = ":" + std::to_string(display);
  const std::string readyFd = std::to_string(pipeEnds[1]);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return false;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no death signal would ever come, so the child
    // checks for itself.
    if (getppid() != parent) _exit(1);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull >= 0) {
      dup2(devNull, STDIN_FILENO);
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    // The pipe was made close-on-exec; this end must survive execlp for Xvfb to write to it.
    fcntl(pipeEnds[1], F_SETFD, 0);
    execlp("Xvfb", "Xvfb", displayName.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-displayfd", readyFd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held this end open, a server that dies would never show as end of file.
  close(pipeEnds[1]);
  const bool ready = WaitForReady(pipeEnds[0]);
  close(pipeEnds[0]);
  if (!ready) {
    Terminate(pid);
    return false;
  }
  FPid = pid;
  return true;
}

void TXvfbServer::Stop() {
  // kill with -1 would signal every process it may reach, so an unset id must stop here.
  if (FPid <= 0) return;
  Terminate(FPid);
  FPid = -1;
  FDisplay.clear();
}

bool TXvfbServer::StartForTests(int width, int height) {
  std::string runtimeDir =
      (std::filesystem::temp_directory_path() / "glyphane-e2e-XXXXXX").string();
  // mkdtemp fills in the X's in place. If it fails, FRuntimeDir stays empty and the destructor
  // removes nothing.
  if (mkdtemp(runtimeDir.data()) != nullptr) {
    FRuntimeDir = runtimeDir;
    setenv("XDG_RUNTIME_DIR", FRuntimeDir.c_str(), 1);
  }
  const bool started = Start(width, height);
  if (started) {
    setenv("DISPLAY", FDisplay.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  return started;
}
