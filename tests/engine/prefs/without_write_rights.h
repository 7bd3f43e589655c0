// Runs a test body in a child process that may not write what others own: as
// "nobody" when the tests run as root (who may write anything), else as the
// user. For the cases of a save or a folder the game may read but not write.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// True when the body's expectations all held (its failures print in the child).
inline bool RunWithoutWriteRights(const std::function<void()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    body();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
