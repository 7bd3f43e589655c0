/*
 * Runs an Xvfb server as a child process and drives its windows through xdotool commands. Start
 * has to succeed first, because it stores the display name that FindWindow and Click pass as
 * DISPLAY. FindWindow supplies the window id that Click takes. The server is stopped when server_
 * is destroyed.
 */
#include "window/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "support/shell_run.h"

namespace bw::test {

namespace {

constexpr std::chrono::seconds kServerStart{60};

}  // namespace

std::string XSession::MissingTools() {
  std::string missing;
  for (const char* tool : {"Xvfb", "xdotool"})
    if (FindOnPath(tool).empty()) missing += std::string(missing.empty() ? "" : " and ") + tool;
  return missing;
}

bool XSession::Start(const std::filesystem::path& logFile, std::string& error) {
  // Xvfb picks a free display number itself and writes it here once it takes connections.
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    error = "pipe for Xvfb's display number";
    return false;
  }
  ChildProcess::Options options;
  options.argv = {FindOnPath("Xvfb"), "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x1024x24",
                  "-nolisten",        "tcp"};
  options.errFile = logFile;
  // The command line names this descriptor by number, so it must stay open in the child under that
  // same number.
  options.extraFd = ready[1];
  const bool started = server_.Start(options, error);
  // With the parent's copy closed, an Xvfb that dies early ends the read below at once instead of
  // using up the deadline.
  close(ready[1]);
  if (!started) {
    close(ready[0]);
    return false;
  }
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + kServerStart;
  // Reads up to the newline: "99\n" gives the display ":99". A timeout or early end clears partial
  // digits, so the empty check below reports it.
  for (char c = 0; c != '\n';) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{ready[0], POLLIN, 0};
    // The remaining time is tested first because poll takes a negative timeout as no limit.
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0 || read(ready[0], &c, 1) != 1) {
      number.clear();
      break;
    }
    if (c != '\n') number += c;
  }
  close(ready[0]);
  if (number.empty()) {
    error = "Xvfb did not say which display it took (its log: " + logFile.string() + ")";
    return false;
  }
  display_ = ":" + number;
  return true;
}

std::optional<std::string> XSession::FindWindow(const std::string& title,
                                                std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    ShellRun r =
        RunShell("DISPLAY=" + display_ + " xdotool search --onlyvisible --name '" + title + "' 2>/dev/null");
    // No match yet means another try; otherwise the first line of the output is the id.
    if (r.exitCode == 0 && !r.out.empty()) return r.out.substr(0, r.out.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool XSession::Click(const std::string& window, int x, int y) const {
  return RunShell("DISPLAY=" + display_ + " xdotool mousemove --window " + window + " " + std::to_string(x) +
                  " " + std::to_string(y) + " click 1 2>&1")
             .exitCode == 0;
}

}  // namespace bw::test
