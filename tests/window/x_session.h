// A virtual X display of the test's own (Xvfb on the first free display
// number) and real X11 input into it (xdotool), for the real-window tests.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "window/child_process.h"

namespace bw::test {

class XSession {
 public:
  // What is missing of Xvfb and xdotool on PATH; empty when both are there.
  static std::string MissingTools();

  // Starts Xvfb and waits until it takes connections; false with the reason.
  bool Start(const std::filesystem::path& logFile, std::string& error);
  // ":N"
  const std::string& display() const { return display_; }

  // The id of the first visible window whose title matches, polled until `timeout`.
  std::optional<std::string> FindWindow(const std::string& title, std::chrono::milliseconds timeout) const;
  // Moves the pointer to (x, y) of the window (pixels from its top-left) and clicks the left button there.
  bool Click(const std::string& window, int x, int y) const;

 private:
  ChildProcess server_;
  std::string display_;
};

}  // namespace bw::test
