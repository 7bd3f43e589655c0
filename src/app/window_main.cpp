#include "app/window_main.h"

#include <cctype>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "app/install_hooks.h"
#include "app/session_recording.h"
#include "engine/camera/screen.h"
#include "engine/scene/application.h"
#include "engine/text/number_text.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/window_runner.h"

namespace bw::app {

namespace {

constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;

class WindowDriver : public FrameDriver {
 public:
  explicit WindowDriver(platform::WindowRunner& runner) : runner_(runner) {}
  void RunFrames(int64_t count) override { runner_.RunFrames(count); }
  // The window fills the input from its events each frame; the console's goes in after them.
  void RunInputFrame(const std::function<void()>& setInput) override { runner_.RunInputFrame(setInput); }
  void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
  int64_t frames() const override { return runner_.frames(); }
  bool Draws() const override { return true; }
  bool SaveScreenshot(const std::string& file) override { return runner_.SaveScreenshot(file); }
  FrameTime TimeFrame() override { return Converted(runner_.TimeFrame()); }
  FrameTime TimeBareFrame() override { return Converted(runner_.TimeBareFrame()); }
  std::string RenderSummary() const override {
    const platform::RenderStats& s = runner_.renderStats();
    return "drawCalls=" + engine::ToText(s.drawCalls) + " merged=" + engine::ToText(s.mergedBatches) +
           " instanced=" + engine::ToText(s.instancedDraws) + " shadow=" + engine::ToText(s.shadowDraws) +
           " ui=" + engine::ToText(s.uiDraws);
  }

 private:
  static FrameTime Converted(platform::WindowRunner::Timing t) { return {t.ms, t.cpuMs}; }
  platform::WindowRunner& runner_;
};

// Standard input read on a thread of its own, so the window keeps drawing
// while the console waits; the lines run on the main thread between frames.
class ConsoleReader {
 public:
  void Start() {
    std::thread([this] {
      std::string line;
      while (std::getline(std::cin, line)) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
      }
    }).detach();
  }
  void RunPending(Console& console) {
    std::deque<std::string> lines;
    {
      std::lock_guard lock(mutex_);
      lines.swap(lines_);
    }
    for (const std::string& line : lines)
      if (!console.stopped()) console.Execute(line);
  }

 private:
  std::mutex mutex_;
  std::deque<std::string> lines_;
};

}  // namespace

int RunWindowed(const Options& options) {
  if (!platform::GlWindow::DisplayAvailable()) {
    std::cerr
        << "beltworks: no display; run `beltworks --headless` (or set SDL_VIDEODRIVER=offscreen to draw "
           "without one)\n";
    return 1;
  }
  platform::WindowRunConfig config;
  config.offscreen = platform::GlWindow::OffscreenRequested();
  if (options.width > 0) {
    config.logicalWidth = options.width;
    config.logicalHeight = options.height;
  } else if (config.offscreen) {
    config.logicalWidth = engine::Screen::DefaultWidth;
    config.logicalHeight = engine::Screen::DefaultHeight;
  } else {
    config.logicalWidth = kWindowWidth;
    config.logicalHeight = kWindowHeight;
  }

  // Before the window opens: a second game on this save shows nothing but why it stops.
  std::string refusal;
  if (!OpenSave(options, refusal)) {
    std::cerr << "beltworks: " << refusal << '\n';
    if (!config.offscreen) {
      refusal[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refusal[0])));
      platform::ShowErrorBox("Beltworks", refusal);
    }
    return 1;
  }
  platform::WindowRunner runner;
  if (!runner.Open(config)) return 1;
  InstallDeviceLanguage();
  if (!StartGame(options)) return 1;

  WindowDriver driver(runner);
  Console console(std::cout, driver);
  // The same commands as the headless console, in the same order.
  RegisterAllCommands(console);
  CheckpointWith(console);

  int status = 0;
  if (!options.scriptFile.empty() && !console.RunScriptFile(options.scriptFile)) {
    status = 1;
  } else if (!options.screenshotFile.empty() || options.frames > 0) {
    // A picture (or a timed run) of the game after that many frames, then quit.
    runner.RunFrames(options.frames);
    if (!options.screenshotFile.empty() && !runner.SaveScreenshot(options.screenshotFile)) status = 1;
  } else if (!console.stopped()) {
    ConsoleReader reader;
    if (options.console) reader.Start();
    runner.Run([&] {
      if (options.console) reader.RunPending(console);
    });
  }
  engine::Application::NotifyQuit();
  FinishRecording();
  CloseSave();
  return status;
}

}  // namespace bw::app
