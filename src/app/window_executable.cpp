/*
 * Replaces the running process with the beltworks-window program from the same folder, passing
 * argv on unchanged. The folder comes from Linux's /proc/self/exe, so the working directory does
 * not matter.
 */
#include "app/window_executable.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace bw::app {

int ExecWindowExecutable(char** argv) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "beltworks: cannot find the window executable: " << ec.message() << "\n";
    return 1;
  }
  const std::string window = (self.parent_path() / "beltworks-window").string();
  // On success execv does not return, so the lines after it run only when the start failed.
  execv(window.c_str(), argv);
  std::cerr << "beltworks: cannot start " << window << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace bw::app
