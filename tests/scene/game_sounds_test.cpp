// Which sound each moment plays: the bus messages GameSounds listens to and any
// button's press, and silence until the game's start-up has run its Init.
#include "scene/game_sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/send.h"
#include "core/sound_mgr.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace bw::test {
namespace {

// Replaces the audio output with a recorder and supplies a sound file for each name, so that what
// was played can be read back as a list of clips. The same moments are raised before and after
// Init, and the newest one-shot is compared with the expected sound. Music lands in the same list
// but is looped, so the one-shot search passes over it.
class GameSoundsTest : public GameTest {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move because Install receives the ownership; audio_ only
    // observes the backend.
    audio_ = backend.get();
    engine::AudioBackend::Install(std::move(backend));
    for (std::string_view name :
         {GameSounds::Coin, GameSounds::Unlock, GameSounds::Horn, GameSounds::Click, GameSounds::Music})
      root_.Write("Sound/" + std::string(name) + ".wav", Wav(441, 44100));
  }

  // The clip of the latest one-shot, or "" when none played.
  std::string LastOneShot() const {
    // Walks from the newest record backwards and skips whatever is not a one-shot.
    for (auto it = audio_->played().rbegin(); it != audio_->played().rend(); ++it)
      if (it->oneShot) return it->clip;
    return "";
  }
  // Past the repeat guard, so that each case starts afresh.
  static void NextMoment() { engine::Scene::Current().RunFrame(0.2f); }

  TempResourceRoot root_;
  engine::RecordingAudioBackend* audio_ = nullptr;
};

TEST_F(GameSoundsTest, EachMomentPlaysItsSoundOnceTheGameStarted) {
  engine::GameObject* go = engine::Scene::Current().CreateGameObject("btn");
  auto* button = go->AddComponent<engine::Button>();
  struct Case {
    const char* moment;
    std::function<void()> happen;
    std::string_view sound;
  };
  const Case cases[] = {
      {"the pile collected", [] { Send::SendMsg(SendType::FactoryCoinCollect); }, GameSounds::Coin},
      {"a floor opened", [] { Send::SendMsg(SendType::FloorUnlock); }, GameSounds::Unlock},
      {"a full truck leaves", [] { Send::SendMsg(SendType::AddCar); }, GameSounds::Horn},
      {"a button pressed", [button] { button->Press(); }, GameSounds::Click},
  };
  // The button already exists in this pass, so its silence comes from Init not having run.
  for (const Case& c : cases) {
    c.happen();
    EXPECT_EQ(LastOneShot(), "") << c.moment << ": silent before start-up";
  }
  GameSounds::Instance().Init();
  // Nothing has played before Init, and its last record must be the music.
  EXPECT_EQ(audio_->played().back().clip, GameSounds::Music);
  EXPECT_TRUE(audio_->played().back().loop) << "the music starts with the game";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    NextMoment();
    c.happen();
    EXPECT_EQ(LastOneShot(), c.sound);
  }
  GameSounds::Instance().Clear();
  // Without this the click from the loop's last case would still be the newest one-shot, and the
  // check below could not show silence.
  audio_->ClearRecords();
  NextMoment();
  button->Press();
  EXPECT_EQ(LastOneShot(), "") << "cleared, a press is silent again";
}

}  // namespace
}  // namespace bw::test
