// The test and debugging console: one command per line, one answer per
// command on the output stream; a line that cannot be parsed or names nothing
// answers "error: ..." and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw::app {

// What the console needs from the runner that owns the frame loop.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  virtual void RunFrames(int64_t count) = 0;
  // One frame with the input `setInput` adds (the console's fingers): by
  // default a fresh input frame, `setInput`, then the frame; a runner that
  // fills the input from its own events each frame puts `setInput` after them.
  virtual void RunInputFrame(const std::function<void()>& setInput);
  virtual void JumpClock(double seconds) = 0;
  virtual int64_t frames() const = 0;
  // Only a runner that draws can save the picture the game shows now as PNG;
  // false when the file cannot be written.
  virtual bool Draws() const { return false; }
  virtual bool SaveScreenshot(const std::string& /*file*/) { return false; }
  // Timings for `timeframes`: one frame, or a bare one (a clear and a swap),
  // waited for until drawn: its milliseconds, and the processor time of all
  // the process's threads in it; negative when nothing draws.
  struct FrameTime {
    double ms = -1, cpuMs = -1;
  };
  virtual FrameTime TimeFrame() { return {}; }
  virtual FrameTime TimeBareFrame() { return {}; }
  // What the last frame drawn cost the renderer ("drawCalls=N merged=N ..."); empty when nothing draws.
  virtual std::string RenderSummary() const { return {}; }
};

class Console {
 public:
  using Args = std::span<const std::string>;
  using Handler = std::function<void(Console&, Args)>;
  // Each subsystem adds its own keys to the `state` line, in the order the writers were added.
  using StateWriter = std::function<void(nlohmann::ordered_json& state)>;

  Console(std::ostream& out, FrameDriver& driver);

  // args excludes the command name; usage is shown by `help`.
  void Register(std::string name, std::string usage, Handler handler);
  // Runs one line. False once the console should stop (after `quit`).
  bool Execute(std::string_view line);
  // Runs lines until the end of the stream or `quit`.
  void Run(std::istream& in);
  // Runs the commands of the file --script names; false, logged, when it cannot be read.
  bool RunScriptFile(const std::string& file);

  std::ostream& out() { return out_; }
  FrameDriver& driver() { return driver_; }
  void Error(std::string_view message);
  void Ok(std::string_view detail = {});
  void AddStateWriter(StateWriter writer) { stateWriters_.push_back(std::move(writer)); }
  const std::vector<StateWriter>& stateWriters() const { return stateWriters_; }
  void Stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  std::ostream& out_;
  FrameDriver& driver_;
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<StateWriter> stateWriters_;
  bool stopped_ = false;
};

// Splits a line at white space.
std::vector<std::string> Tokenize(std::string_view line);
// What an answer may echo of a text the console was given: its first 80
// characters, with control characters written as \xNN, so a line of any length
// or content answers one short, plain line.
std::string Excerpt(std::string_view text);

}  // namespace bw::app
