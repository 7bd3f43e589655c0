/*
 * Replays a recorded session by rebuilding the state it started from and then feeding its records
 * to the game in file order. The file is read and checked in full before any global state is
 * touched. After that the saved prefs, screen size, clock and language are put in place, and only
 * then does the game start. A player turns each record into a clock setting, an input call, a
 * console line or a checkpoint comparison. The frame count lives in the driver, which the console
 * and the player share.
 */
#include "app/replay_main.h"

#include <iostream>
#include <memory>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "app/install_hooks.h"
#include "app/session_start.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/replay/record_reader.h"
#include "engine/replay/recording_file.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"

namespace bw::app {

namespace {

using engine::Application;
using engine::Input;
using engine::Record;
using engine::recording::Kind;

// Frames come from the recording; a recorded line may still jump the clock
// for the lines after it (the next frame brings the recorded time anyway).
class ReplayDriver : public FrameDriver {
 public:
  explicit ReplayDriver(engine::ManualClock& clock) : clock_(clock) {}
  // Does nothing, so a recorded console line that asks for frames doesn't run them twice: they
  // follow as Frame records of their own.
  void RunFrames(int64_t) override {}
  void JumpClock(double seconds) override { clock_.AdvanceSeconds(seconds); }
  int64_t frames() const override { return frames_; }
  // Counted up by the player after each Frame record and compared at checkpoints.
  int64_t frames_ = 0;

 private:
  engine::ManualClock& clock_;
};

// Every record whole and of a known kind, before the game starts on it.
bool RecordsAreWhole(std::string_view records) {
  // Reads to the end with a reader of its own, discarding what it decodes, so the replay can later
  // start again from the first record.
  engine::RecordReader reader(records);
  Record r;
  while (!reader.done())
    if (!reader.Next(r)) return false;
  return true;
}

// Holds references only, so the console, driver and clock must outlive it.
class Player {
 public:
  Player(Console& console, ReplayDriver& driver, engine::ManualClock& clock)
      : console_(console), driver_(driver), clock_(clock) {}

  // Applies one record at once. Records have to come in file order, because input set by one
  // record is what the next Frame record runs with.
  void Apply(const Record& r) {
    switch (r.kind) {
      case Kind::Frame:
        // The clock is set before the frame runs, so game code in that frame reads the recorded
        // time. The count goes up afterwards, so a checkpoint that follows the first frame sees 1.
        clock_.SetUtcMicros(r.wallMicros);
        engine::Scene::Current().RunFrame(r.x);
        ++driver_.frames_;
        return;
      case Kind::InputBegin:
        return Input::BeginFrame();
      case Kind::InputReset:
        return Input::Reset();
      case Kind::Pointer:
        return Input::SetPointerPosition({r.x, r.y});
      case Kind::Scroll:
        return Input::AddScroll({r.x, r.y});
      case Kind::Button:
        return Input::SetButton(r.id, r.down);
      case Kind::Key:
        return Input::SetKey(static_cast<engine::KeyCode>(r.id), r.down);
      case Kind::TouchDown:
        return Input::TouchDown(r.id, {r.x, r.y});
      case Kind::TouchMove:
        return Input::TouchMove(r.id, {r.x, r.y});
      case Kind::TouchUp:
        return Input::TouchUp(r.id, {r.x, r.y});
      case Kind::Focus:
        // Focus and pause records carry their flag in id, with any nonzero value meaning true.
        return Application::NotifyFocus(r.id != 0);
      case Kind::Pause:
        return Application::SetPaused(r.id != 0);
      case Kind::Quit:
        return Application::NotifyQuit();
      case Kind::Command:
        console_.Execute(r.text);
        return;
      case Kind::Checkpoint:
        return Check(r);
      case Kind::End:
        // Only notes that the recording has an end; the loop in RunReplay is what stops the
        // replay.
        ended_ = true;
        return;
    }
  }

  bool diverged() const { return diverged_; }
  bool ended() const { return ended_; }
  int checkpoints() const { return checkpoints_; }

 private:
  // Both the state's hash and the frame count must agree: a checkpoint recorded at frame 600 but
  // reached after 599 frames is a divergence even if the hashes are equal. After the first
  // mismatch, checkpoints are still counted but no longer compared or logged.
  void Check(const Record& r) {
    ++checkpoints_;
    const uint64_t hash = engine::recording::Hash(StateLine(console_));
    if (diverged_ || (hash == r.stateHash && r.frames == driver_.frames_)) return;
    // The first divergence is the one to look at; later ones follow from it.
    diverged_ = true;
    engine::Debug::LogError("Replay diverged at frame " + engine::ToText(driver_.frames_) +
                            ": the game's state differs from the recorded checkpoint (recorded at frame " +
                            engine::ToText(r.frames) + ")");
  }

  Console& console_;
  ReplayDriver& driver_;
  engine::ManualClock& clock_;
  int checkpoints_ = 0;
  bool diverged_ = false;
  bool ended_ = false;
};

}  // namespace

int RunReplay(const Options& options) {
  const std::string& path = options.replayFile;
  engine::RecordingFile file;
  std::string error;
  SessionStart start;
  if (!engine::ReadRecordingFile(path, file, error)) {
    std::cerr << "beltworks: the recording " << path << ' ' << error << "; nothing was replayed\n";
    return 1;
  }
  // Header and records are both checked before anything is installed, so a refused recording
  // leaves the process as it was.
  if (!start.Decode(file.header) || !RecordsAreWhole(file.records)) {
    std::cerr << "beltworks: the recording " << path << " is damaged; nothing was replayed\n";
    return 1;
  }

  // The recorded session's world: its save (in memory, so the replay changes no save), screen, clock,
  // language.
  auto store = std::make_unique<engine::MemoryPrefStore>();
  for (const auto& [key, value] : start.store) store->Set(key, value);
  engine::PrefStore::Install(std::move(store));
  engine::Screen::SetSize(start.width, start.height);
  auto clock = std::make_unique<engine::ManualClock>(start.clockMicros);
  // Taken before the pointer is moved into Install. Moving a unique_ptr doesn't move the clock
  // itself, so the reference stays good while that clock is installed.
  engine::ManualClock& clockRef = *clock;
  engine::Clock::Install(std::move(clock));
  InstallDeviceLanguage(start.localeTag);

  // Seed, headless and ads come from the recording, because they shape how the session ran. The
  // assets folder comes from this run's command line, as it names a place on this machine. Other
  // options keep their defaults.
  Options session;
  session.assetsDir = options.assetsDir;
  session.replayFile = path;
  session.seed = start.seed;
  session.hasSeed = true;
  session.headless = start.headless;
  session.adsOff = start.adsOff;
  if (!StartGame(session)) return 1;

  ReplayDriver driver(clockRef);
  // The recorded lines' answers were the session's to read.
  std::ostream silent(nullptr);
  // A stream without a buffer drops what is written to it, so standard output is left to the final
  // state line.
  Console console(silent, driver);
  RegisterAllCommands(console);
  Player player(console, driver, clockRef);
  engine::RecordReader reader(file.records);
  Record r;
  while (!reader.done() && reader.Next(r)) player.Apply(r);

  // The state goes to standard output and the summary to standard error, so a script can capture
  // the state alone.
  std::cout << StateLine(console) << std::endl;
  std::cerr << "beltworks: replayed " << driver.frames() << " frames, " << player.checkpoints()
            << " checkpoints" << (player.diverged() ? ", diverged" : ", all matched")
            << (player.ended() ? "" : "; the recording ends at its last flush") << '\n';
  // A recording without an End record only adds a note to the summary; the exit code depends on
  // divergence alone.
  return player.diverged() ? 3 : 0;
}

}  // namespace bw::app
