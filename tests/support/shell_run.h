// Runs a shell command and keeps what it prints on standard output, for tests
// of the game as a process (redirect standard error in the command as needed).
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace bw::test {

struct ShellRun {
  int exitCode = -1;
  std::string out;
};

inline ShellRun RunShell(const std::string& command) {
  ShellRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace bw::test
