// A program the real-window tests start and always end: it dies with the test
// process (even one killed by a ctest timeout), its standard input is a pipe
// the test holds open, its standard output is read a line at a time with a
// deadline, and its standard error goes to a file.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {

// The full path of a program found on PATH; empty when none is there.
std::string FindOnPath(const std::string& program);

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> argv;           // argv[0] is the program's path
    std::map<std::string, std::string> env;  // set on top of the test's environment
    std::vector<std::string> unsetEnv;       // taken out of it
    std::filesystem::path errFile;           // standard error; empty: /dev/null
    int extraFd = -1;                        // kept open in the child under the same number
  };

  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Ends it: SIGTERM, then SIGKILL if it lingers.
  ~ChildProcess() { Stop(); }

  // False (with the reason in `error`) when it cannot be started.
  bool Start(const Options& options, std::string& error);
  bool running();

  bool WriteLine(const std::string& line);
  // The next line of its standard output, or nothing once `timeout` has passed
  // or the output has closed.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Waits up to `grace` for it to end by itself, then ends it.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(0));

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffered_;
};

}  // namespace bw::test
