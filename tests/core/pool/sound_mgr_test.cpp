/*
 * Drives SoundMgr through its singleton and reads the results from a recording audio backend, from
 * the two audio sources and from the log. The fixture installs the backend and writes small WAV
 * files under Sound/ before a test first asks for the manager. Sounds go out as one-shots, limited
 * by a per-name cooldown and remembered in a bounded list, while music is a looping clip on its
 * own source. Time passes only when a test calls Advance, so plays without an Advance between them
 * share one moment.
 */
#include "core/sound_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/log/debug.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/log_oracle.h"

using namespace bw;
using engine::Debug;

namespace {

class SoundMgrTest : public bw::test::EngineTest {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move, because Install receives the ownership and the
    // tests still need to read the records.
    audio = backend.get();
    engine::AudioBackend::Install(std::move(backend));
    root.Write("Sound/click.wav", bw::test::Wav(441, 44100));
    root.Write("Sound/coin.wav", bw::test::Wav(441, 44100));
    // 22050 samples at 11025 Hz last 2 seconds, the length that MusicLoopsOnTheMusicPlayer expects
    // from GetMusicLength.
    root.Write("Sound/theme.wav", bw::test::Wav(22050, 11025));
  }

  // Adds 1 for a record that is both a one-shot and of this clip, so looping music does not enter
  // the count.
  int OneShots(const std::string& clip) const {
    int n = 0;
    for (const auto& r : audio->played()) n += r.oneShot && r.clip == clip;
    return n;
  }

  void Advance(float seconds) { engine::Scene::Current().RunFrame(seconds); }

  bw::test::TempResourceRoot root;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace

TEST_F(SoundMgrTest, CreatedWithAMusicAndASoundPlayer) {
  SoundMgr& mgr = SoundMgr::Instance();
  EXPECT_EQ(mgr.gameObject().name(), "SoundMgr");
  auto* music = mgr.transform().Find("musicBg");
  auto* sound = mgr.transform().Find("soundGo");
  ASSERT_NE(music, nullptr);
  ASSERT_NE(sound, nullptr);
  // The manager's two source fields must point at the components on its child objects, not at
  // separate ones.
  EXPECT_EQ(music->gameObject().GetComponent<engine::AudioSource>(), mgr.bgSource);
  EXPECT_EQ(sound->gameObject().GetComponent<engine::AudioSource>(), mgr.soundSource);
  EXPECT_TRUE(mgr.bgSource->loop());
  EXPECT_FALSE(mgr.soundSource->loop());
}

TEST_F(SoundMgrTest, SameSoundWithinTheCooldownPlaysOnce) {
  SoundMgr& mgr = SoundMgr::Instance();
  mgr.PlaySound("click");
  mgr.PlaySound("click");
  mgr.PlaySound("coin");  // another name is not held back
  EXPECT_EQ(OneShots("click"), 1);
  EXPECT_EQ(OneShots("coin"), 1);
  // At 0.05 s the repeat is still refused, and at 0.05 + 0.06 = 0.11 s after the first play it is
  // let through. The cooldown therefore has to end between these two points.
  Advance(0.05f);
  mgr.PlaySound("click");
  EXPECT_EQ(OneShots("click"), 1);
  Advance(0.06f);
  mgr.PlaySound("click");
  EXPECT_EQ(OneShots("click"), 2);
}

TEST_F(SoundMgrTest, CooldownRunsInRealTimeWhileGameTimeStands) {
  SoundMgr& mgr = SoundMgr::Instance();
  // At scale 0 the game clock stands still, so only unscaled time can carry the cooldown past its
  // end during the 0.2 s frame. The scale is set through a static call and is put back before the
  // test ends.
  engine::Time::SetTimeScale(0.0f);
  mgr.PlaySound("click");
  Advance(0.2f);
  mgr.PlaySound("click");
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(OneShots("click"), 2);
}

TEST_F(SoundMgrTest, AMissingOrUnreadableSoundIsLoggedOnceAndStaysSilent) {
  struct Case {
    const char* name;
    const char* file;  // null: no file
    std::vector<const char*> errors;
  };
  // A missing file gives one error from the loader. The "broken" file starts with RIFF but has no
  // WAVE mark, so the clip reader reports it first and the loader's own error follows, two in all.
  const Case cases[] = {
      {"nope", nullptr, {"Failed Load_Music from Sound/nope"}},
      {"broken",
       "RIFF....JUNK",
       {"AudioClip broken: RIFF file is not a WAVE", "Failed Load_Music from Sound/broken"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file) root.Write(std::string("Sound/") + c.name + ".wav", c.file);
    Debug::ClearEntries();
    // The plays are 0.2 s apart, longer than the cooldown, so the repeat guard cannot be what
    // keeps the second and third attempts out of the log.
    for (int i = 0; i < 3; ++i) {
      SoundMgr::Instance().PlaySound(c.name);
      Advance(0.2f);
    }
    const auto entries = Debug::Entries();
    // Counting the error entries also catches an unexpected extra one, which a search for the
    // known texts would miss.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) { return e.level == engine::LogLevel::Error; }),
              static_cast<std::ptrdiff_t>(c.errors.size()))
        << "logged at the first play only";
    for (const char* error : c.errors) test::ExpectError(error);
  }
  EXPECT_TRUE(audio->played().empty());
  EXPECT_TRUE(SoundMgr::Instance().RecentSounds().empty());
}

TEST_F(SoundMgrTest, RecentSoundsKeepTheLatestPlayedWithTheirTimes) {
  SoundMgr& mgr = SoundMgr::Instance();
  // No frame runs between this reading and the first play, so the recorded time must equal it.
  const double start = engine::Time::unscaledTime();
  mgr.PlaySound("click");
  mgr.PlaySound("click");  // held back by the repeat guard: not played, not listed
  Advance(0.5f);
  mgr.PlaySound("coin");
  ASSERT_EQ(mgr.RecentSounds().size(), 2u);
  EXPECT_EQ(mgr.RecentSounds()[0].name, "click");
  EXPECT_DOUBLE_EQ(mgr.RecentSounds()[0].time, start);
  EXPECT_EQ(mgr.RecentSounds()[1].name, "coin");
  EXPECT_NEAR(mgr.RecentSounds()[1].time - start, 0.5, 1e-6);
  // Together with the click and the coin above, this makes kRecentSounds + 2 plays, so the two
  // oldest entries must drop out. The 0.2 s steps outlast the cooldown; otherwise the repeats
  // would be refused and the list would not fill.
  for (std::size_t i = 0; i < SoundMgr::kRecentSounds; ++i) {
    Advance(0.2f);
    mgr.PlaySound("coin");
  }
  ASSERT_EQ(mgr.RecentSounds().size(), SoundMgr::kRecentSounds);
  EXPECT_EQ(mgr.RecentSounds().front().name, "coin") << "the oldest make way";
}

TEST_F(SoundMgrTest, SoundsSwitchedOffAreNotPlayedAtAll) {
  SoundMgr& mgr = SoundMgr::Instance();
  // The second argument is the off switch: true silences even though the volume passed is 1.
  mgr.SetSoundVo(1.0f, true);
  mgr.PlaySound("click");
  EXPECT_EQ(OneShots("click"), 0);
  EXPECT_TRUE(mgr.RecentSounds().empty());
  mgr.SetSoundVo(1.0f, false);
  // No time has passed since the refused play, so this one would be held back if that attempt had
  // started the cooldown.
  mgr.PlaySound("click");
  EXPECT_EQ(OneShots("click"), 1) << "switched off, a sound does not start its repeat guard";
}

TEST_F(SoundMgrTest, MusicStopsWithItsSwitchAndStartsAgain) {
  struct Case {
    const char* name;
    bool offBeforeItStarts;
  };
  for (const Case c : {Case{"switched off while playing", false}, Case{"started while switched off", true}}) {
    SCOPED_TRACE(c.name);
    SoundMgr& mgr = SoundMgr::Instance();
    // Both passes of the loop use the same manager. Switching music on and dropping the clip keeps
    // the first pass from leaving its music to the second.
    mgr.SetMusicVol(1.0f, false);
    mgr.bgSource->SetClip(nullptr);
    if (c.offBeforeItStarts) mgr.SetMusicVol(1.0f, true);
    mgr.PlayMusic("theme");
    if (!c.offBeforeItStarts) {
      EXPECT_TRUE(mgr.bgSource->isPlaying());
      mgr.SetMusicVol(1.0f, true);
    }
    EXPECT_FALSE(mgr.bgSource->isPlaying());
    EXPECT_FLOAT_EQ(mgr.bgSource->volume(), 0.0f);
    // Switching on again must start the music in both orders, including the one where PlayMusic
    // was called while the switch was off.
    mgr.SetMusicVol(0.8f, false);
    EXPECT_TRUE(mgr.bgSource->isPlaying());
    // Reads the volume at the backend, so the new value has to arrive there and not only in the
    // AudioSource.
    EXPECT_FLOAT_EQ(audio->Volume(mgr.bgSource->id()), 0.8f);
    EXPECT_EQ(audio->played().back().clip, "theme");
    EXPECT_TRUE(audio->played().back().loop);
  }
}

TEST_F(SoundMgrTest, MusicLoopsOnTheMusicPlayer) {
  SoundMgr& mgr = SoundMgr::Instance();
  // Without a clip the length is 0.
  EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 0.0f);
  mgr.PlayMusic("theme");
  ASSERT_FALSE(audio->played().empty());
  const auto& last = audio->played().back();
  EXPECT_EQ(last.source, mgr.bgSource->id());
  EXPECT_EQ(last.clip, "theme");
  EXPECT_TRUE(last.loop);
  EXPECT_FALSE(last.oneShot);
  EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 2.0f);

  mgr.PlayMusic("missing");  // keeps the music it has
  test::ExpectError("Failed Load_Music from Sound/missing");
  EXPECT_EQ(mgr.bgSource->clip()->name(), "theme");
}

TEST_F(SoundMgrTest, CloseSilencesElseTheVolumeIsTaken) {
  SoundMgr& mgr = SoundMgr::Instance();
  mgr.SetMusicVol(0.4f, false);
  mgr.SetSoundVo(0.7f, false);
  EXPECT_FLOAT_EQ(mgr.bgSource->volume(), 0.4f);
  EXPECT_FLOAT_EQ(mgr.soundSource->volume(), 0.7f);
  // With the switch set, the volume argument has no effect: 0.4 with true gives 0.
  mgr.SetMusicVol(0.4f, true);
  mgr.SetSoundVo(0.7f, true);
  EXPECT_FLOAT_EQ(mgr.bgSource->volume(), 0.0f);
  EXPECT_FLOAT_EQ(mgr.soundSource->volume(), 0.0f);
}
