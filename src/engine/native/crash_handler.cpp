#include "engine/native/crash_handler.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "engine/replay/recorder.h"

namespace bw::engine {

namespace {

// Fixed storage: the handler may not allocate.
char notePath[1024];
// A stack overflow leaves the handler no stack of its own: it runs on this one.
alignas(16) char alternateStack[64 * 1024];
bool isInstalled = false;
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

void WriteText(int fd, const char* text) {
  size_t len = std::strlen(text);
  while (len > 0) {
    // write may accept only part of the text, so the loop resumes from what is left and gives up
    // on an error.
    ssize_t n = write(fd, text, len);
    if (n <= 0) return;
    text += n;
    len -= static_cast<size_t>(n);
  }
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    default:
      return "signal";
  }
}

void OnFatalSignal(int sig) {
  const char* line = SignalName(sig);
  WriteText(STDERR_FILENO, "beltworks crashed: ");
  WriteText(STDERR_FILENO, line);
  WriteText(STDERR_FILENO, "\n");
  if (notePath[0]) {
    int fd = open(notePath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      WriteText(fd, "crash: ");
      WriteText(fd, line);
      WriteText(fd, "\n");
      // The session's recording, to replay what led here.
      if (Recorder::active()) {
        WriteText(fd, "recording: ");
        WriteText(fd, Recorder::path().c_str());
        WriteText(fd, "\n");
      }
      close(fd);
    }
  }
  Recorder::WriteOutAtCrash();
  // Default action: the process dies with the signal, as the platform expects.
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

bool CrashHandler::Install(const std::string& path) {
  std::strncpy(notePath, path.c_str(), sizeof(notePath) - 1);
  notePath[sizeof(notePath) - 1] = '\0';
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof(alternateStack);
  bool ok = sigaltstack(&stack, nullptr) == 0;
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (int sig : kSignals) ok = sigaction(sig, &action, nullptr) == 0 && ok;
  isInstalled = ok;
  return ok;
}

bool CrashHandler::installed() { return isInstalled; }

}  // namespace bw::engine
