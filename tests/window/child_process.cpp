/*
 * Runs one program with pipes on its standard input and output, talks to it line by line and reaps
 * it. Start forks and leaves the parent holding pid_, in_ and out_, where -1 stands for none.
 * ReadLine keeps bytes that came after the returned line in buffered_ for the next call. Asking
 * running() also reaps an ended child and forgets its pid, which is what ends the waits in Stop.
 */
#include "window/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace bw::test {

namespace {

using Clock = std::chrono::steady_clock;

// Inherited entries that options.env replaces are dropped first, so with DISPLAY=:0 inherited and
// :99 asked for, only DISPLAY=:99 is passed.
std::vector<std::string> ChildEnvironment(const ChildProcess::Options& options) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (options.env.contains(name) ||
        std::find(options.unsetEnv.begin(), options.unsetEnv.end(), name) != options.unsetEnv.end())
      continue;
    env.push_back(std::move(entry));
  }
  for (const auto& [name, value] : options.env) env.push_back(name + "=" + value);
  return env;
}

// The pointers reach into `texts`, which must outlive them unchanged; execve needs the closing
// null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // For "/a::/b" the ends are 2, 3 and 6; the empty middle entry has end == start and is skipped.
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = std::min(dirs.find(':', start), dirs.size());
    std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

bool ChildProcess::Start(const Options& options, std::string& error) {
  // A child that died must not take the test with it when the test writes to it.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // Close-on-exec keeps these descriptors out of the new program, while the copies dup2 makes on 0
  // and 1 stay open there.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  // Everything the child needs is made before the fork: only async-signal-safe calls after it.
  std::vector<std::string> argv = options.argv, env = ChildEnvironment(options);
  std::vector<char*> argp = Pointers(argv), envp = Pointers(env);
  const std::string errFile = options.errFile.empty() ? "/dev/null" : options.errFile.string();
  const pid_t parent = getpid();

  pid_t pid = fork();
  if (pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the test ended before the line above
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || err < 0 || dup2(err, 2) < 0) _exit(127);
    if (options.extraFd >= 0) fcntl(options.extraFd, F_SETFD, 0);
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  // If the parent kept out[1] open, ReadLine would never see the end of the output.
  close(in[0]);
  close(out[1]);
  pid_ = pid;
  in_ = in[1];
  out_ = out[0];
  return true;
}

bool ChildProcess::running() {
  if (pid_ < 0) return false;
  int status = 0;
  // Zero means still running. The pid is forgotten after any other result, so Stop cannot signal a
  // number the system has since reused.
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

bool ChildProcess::WriteLine(const std::string& line) {
  if (in_ < 0) return false;
  std::string text = line + "\n";
  // A pipe may take only part of the text, so the rest is written from where it stopped.
  for (size_t done = 0; done < text.size();) {
    ssize_t n = write(in_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (true) {
    // Buffered lines come before the deadline and closed-output checks, so lines that arrived
    // together are still handed out afterwards.
    if (size_t nl = buffered_.find('\n'); nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (out_ < 0 || left.count() <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // End of output or a read error: with out_ at -1 the next round returns nothing.
    if (n <= 0) {
      close(out_);
      out_ = -1;
      continue;
    }
    buffered_.append(chunk, static_cast<size_t>(n));
  }
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  const Clock::time_point deadline = Clock::now() + grace;
  while (running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (running()) {
    kill(pid_, SIGTERM);
    const Clock::time_point hard = Clock::now() + std::chrono::seconds(5);
    while (running() && Clock::now() < hard) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (running()) {
      // SIGKILL cannot be caught, so this wait may block without a deadline.
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  for (int* fd : {&in_, &out_})
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
}

}  // namespace bw::test
