#include "app/headless_main.h"

#include <algorithm>
#include <iostream>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "app/install_hooks.h"
#include "app/session_recording.h"
#include "engine/camera/screen.h"
#include "engine/scene/application.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "features/saved_key_table.h"
#include "platform/headless/headless_runner.h"

namespace bw::app {

namespace {

class HeadlessDriver : public FrameDriver {
 public:
  explicit HeadlessDriver(platform::HeadlessRunner& runner) : runner_(runner) {}
  void RunFrames(int64_t count) override { runner_.RunFrames(count); }
  void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
  int64_t frames() const override { return runner_.frames(); }

 private:
  platform::HeadlessRunner& runner_;
};

}  // namespace

int RunHeadless(const Options& options) {
  std::string refusal;
  if (!OpenSave(options, refusal)) {
    std::cerr << "beltworks: " << refusal << '\n';
    return 1;
  }
  // The manual clock starts at the real time, so saved time stamps stay meaningful,
  // but never before the newest one: a run that played hours ahead of the real
  // time must not see its timers run back in the next.
  int64_t newest = SavedKeyTable::NewestStamp() * engine::TimeSpan::MicrosPerSecond;
  platform::HeadlessRunner runner(std::max(engine::SystemClock().UtcNowMicros(), newest));
  if (options.width > 0) engine::Screen::SetSize(options.width, options.height);
  InstallDeviceLanguage();
  if (!StartGame(options)) return 1;

  HeadlessDriver driver(runner);
  Console console(std::cout, driver);
  RegisterAllCommands(console);
  CheckpointWith(console);

  int status = 0;
  if (!options.scriptFile.empty() && !console.RunScriptFile(options.scriptFile))
    status = 1;
  else if (options.frames > 0)
    runner.RunFrames(options.frames);  // a timed run, then quit, as in the window
  else if (options.console && !console.stopped())
    console.Run(std::cin);
  // End of input, or no commands at all: quit as the player would, saving first.
  engine::Application::NotifyQuit();
  FinishRecording();
  CloseSave();
  return status;
}

}  // namespace bw::app
