// One busy minute of the real game, played through its console headless with
// the engine's mixer rendering every frame's sound into a buffer: the mix
// never reaches full scale, and every sound the game played is found in it
// where it started, at its own level, over the music.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "core/sound_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_reader.h"
#include "engine/audio/software_mixer.h"
#include "engine/resources/resources.h"
#include "platform/headless/headless_runner.h"
#include "scene/game_sounds.h"
#include "support/game_test.h"

namespace bw::test {
namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerTick = kRate / platform::HeadlessRunner::FramesPerSecond;

struct Started {
  std::string name;
  std::size_t at;  // stereo frame of the mix where it starts
};

// Runs the game a frame at a time and renders each frame's sound after it; a
// sound the game starts during a frame begins at the next rendered frame.
class MixingDriver : public app::FrameDriver {
 public:
  MixingDriver(platform::HeadlessRunner& runner, engine::SoftwareMixer& mixer)
      : runner_(runner), mixer_(mixer) {}

  void RunFrames(int64_t count) override {
    for (int64_t i = 0; i < count; ++i) {
      runner_.RunFrames(1);
      NoteStarted();
      std::vector<int16_t>& into = recording ? mix : scratch_;
      if (!recording) scratch_.clear();
      into.resize(into.size() + 2 * kFramesPerTick);
      mixer_.Render(std::span<int16_t>(into).last(2 * kFramesPerTick));
    }
  }
  void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
  int64_t frames() const override { return runner_.frames(); }

  // Off, the frames are mixed as on a device but not kept.
  bool recording = false;
  std::vector<int16_t> mix;  // interleaved stereo
  std::vector<Started> started;

 private:
  void NoteStarted() {
    for (const SoundMgr::PlayedSound& s : SoundMgr::Instance().RecentSounds())
      if (seen_.insert({s.time, s.name}).second && recording) started.push_back({s.name, mix.size() / 2});
  }

  platform::HeadlessRunner& runner_;
  engine::SoftwareMixer& mixer_;
  std::set<std::pair<double, std::string>> seen_;
  std::vector<int16_t> scratch_;
};

// The clip as the mixer reads it: left channel, at its own rate (the mixer's here).
std::vector<float> ClipSamples(std::string_view name) {
  auto clip = engine::Resources::Load<engine::AudioClip>("Sound/" + std::string(name));
  std::vector<float> left;
  if (!clip) return left;
  EXPECT_EQ(clip->frequency(), kRate) << name;
  auto reader = engine::ClipReader::Open(clip);
  std::vector<float> block(2 * 1024);
  while (std::size_t n = reader->Read(block.data(), 1024))
    for (std::size_t i = 0; i < n; ++i) left.push_back(block[2 * i]);
  return left;
}

class BusyMinuteTest : public GameTest {
 protected:
  void SetUp() override {
    engine::AudioBackend::Install(std::move(ownedMixer_));
    dir_ = std::filesystem::temp_directory_path() / ("bw_busy_minute_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    app::Options options;
    options.dataDir = dir_.string();
    options.hasSeed = true;
    options.headless = true;
    ASSERT_TRUE(app::BootGame(options));
    app::RegisterAllCommands(console_);
  }
  void TearDown() override {
    GameTest::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // Console lines, as a script runs them; fails on an answer that is an error.
  void Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      out_.str("");
      console_.Execute(line);
      EXPECT_EQ(out_.str().rfind("error", 0), std::string::npos) << line << ": " << out_.str();
    }
  }

  // Installed as the game's backend in SetUp; the driver renders from it.
  std::unique_ptr<engine::SoftwareMixer> ownedMixer_ = std::make_unique<engine::SoftwareMixer>(kRate);
  engine::SoftwareMixer& mixer_ = *ownedMixer_;
  std::filesystem::path dir_;
  platform::HeadlessRunner runner_{1700000000LL * 1000000};
  MixingDriver driver_{runner_, mixer_};
  std::ostringstream out_;
  app::Console console_{out_, driver_};
};

TEST_F(BusyMinuteTest, TheMixNeverClipsAndHoldsEverySoundPlayed) {
  // Three minutes of collecting first, so that the truck fills up during the minute heard.
  Run({"frames 60", "guide skip", "addcash 1000000000000", "adddiamond 5", "unlock 1", "newfloor-ok"});
  for (int i = 0; i < 10; ++i) Run({"arm 1"});
  for (int i = 0; i < 18; ++i) Run({"frames 600", "collect"});
  driver_.recording = true;
  // Every ten seconds the player collects and levels up; boxes close and the truck leaves on their own.
  for (int round = 0; round < 6; ++round) {
    Run({"tap Win_MainWindow/Root/BG/btnCollect", "frames 60", "upgrade 1", "frames 60", "arm 1",
         "frames 60"});
    // The second floor: its build timer skipped for an ad (a reward), then opened.
    if (round == 1) Run({"unlock 2", "skip 2 ad", "frames 2", "unlock 2", "newfloor-ok", "frames 58"});
    // A time warp the player cannot afford: refused.
    if (round == 3)
      Run({"tap Win_MainWindow/Root/BG/btnShop", "frames 20",
           "tap Win_ShopWindow/Root/Scroll/groups/TimeWarp/plane/item1/BG/btnBuy", "frames 20",
           "tap Win_TopDataWindow/Root/up/btnClose", "frames 20"});
    Run({"frames " + std::to_string(round == 1 || round == 3 ? 360 : 420)});
  }
  ASSERT_GE(driver_.mix.size() / 2, static_cast<std::size_t>(60 * kRate)) << "a whole minute";
  EXPECT_TRUE(SoundMgr::Instance().bgSource->isPlaying()) << "the music plays throughout";

  int peak = 0;
  for (int16_t s : driver_.mix) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 32767) << "the mix reached full scale";

  std::set<std::string> heard;
  for (const Started& s : driver_.started) {
    SCOPED_TRACE(s.name + " at frame " + std::to_string(s.at));
    const std::vector<float> clip = ClipSamples(s.name);
    ASSERT_FALSE(clip.empty());
    // How much of the clip the mix holds where it started: 1 is all of it, at
    // its own level; the music and the other sounds add a little either way
    // (a chime over a chord of the same notes the most).
    double dot = 0.0, energy = 0.0;
    for (std::size_t i = 0; i < clip.size() && s.at + i < driver_.mix.size() / 2; ++i) {
      dot += driver_.mix[2 * (s.at + i)] / 32767.0 * clip[i];
      energy += static_cast<double>(clip[i]) * clip[i];
    }
    EXPECT_NEAR(dot / energy, 1.0, 0.35);
    heard.insert(s.name);
  }
  const std::set<std::string> every = {std::string(GameSounds::Click),   std::string(GameSounds::Coin),
                                       std::string(GameSounds::LevelUp), std::string(GameSounds::Unlock),
                                       std::string(GameSounds::Box),     std::string(GameSounds::Horn),
                                       std::string(GameSounds::Reward),  std::string(GameSounds::Error)};
  EXPECT_EQ(heard, every);
}

}  // namespace
}  // namespace bw::test
