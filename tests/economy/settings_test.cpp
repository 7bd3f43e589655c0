// The saved switches: on for a fresh save, kept as 1 or 0 under their keys,
// damaged values read as on with a warning, and the music and the sound
// effects silenced and brought back through SoundMgr as they change.
#include <gtest/gtest.h>

#include <string>

#include "core/sound_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/log/debug.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/temp_resource_root.h"
#include "features/settings_mgr.h"
#include "support/game_test.h"

namespace bw::test {
namespace {

// Runs the settings against an audio backend that records volumes instead of playing, with a theme
// file in a temporary resource root for PlayMusic to find.
class SettingsTest : public GameTest {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The plain pointer has to be taken before the move below, which leaves the unique_ptr empty.
    audio = backend.get();
    engine::AudioBackend::Install(std::move(backend));
    root.Write("Sound/theme.wav", Wav(22050, 11025));
  }

  static engine::PrefStore& Store() { return engine::PrefStore::Current(); }
  static SettingsMgr& Settings() { return SettingsMgr::Instance(); }
  // Asks the backend for the volume it was given for the music source, so a change that stops at
  // the source and does not reach the output is noticed.
  float MusicVolume() const { return audio->Volume(SoundMgr::Instance().bgSource->id()); }

  TempResourceRoot root;
  // Not owned: the installed backend belongs to AudioBackend, and this pointer is good only while
  // that backend stays installed.
  engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SettingsTest, AFreshSaveHasEverySwitchOnAndEachChangeIsSavedAsOneOrZero) {
  Settings().Init();
  EXPECT_TRUE(Settings().OpenMusic());
  EXPECT_TRUE(Settings().OpenVirate());
  EXPECT_TRUE(Settings().OpenSound());
  EXPECT_FALSE(Store().HasKey("OpenMusic")) << "defaults are not written back";

  Settings().SetOpenMusic(false);
  Settings().SetOpenVirate(false);
  Settings().SetOpenSound(false);
  for (const char* key : {"OpenMusic", "OpenVirate", "OpenSound"}) {
    ASSERT_NE(Store().Find(key), nullptr) << key;
    // std::get throws if the switch was saved as another kind, so this checks the int kind as well
    // as the 0.
    EXPECT_EQ(std::get<int32_t>(*Store().Find(key)), 0) << key;
  }
  EXPECT_FALSE(Settings().OpenMusic());
  EXPECT_FALSE(Settings().OpenVirate());
  EXPECT_FALSE(Settings().OpenSound());
  Settings().SetOpenSound(true);
  EXPECT_EQ(std::get<int32_t>(*Store().Find("OpenSound")), 1);
}

// Covers an int other than 0 and 1, a text and a float. Init runs again for each case and has to
// read the store anew, since the manager is one shared instance.
TEST_F(SettingsTest, ASavedSwitchThatIsNoBooleanReadsAsOnWithAWarning) {
  struct Case {
    engine::PrefValue saved;
    std::string warning;
  } cases[] = {{int32_t{2}, "OpenMusic holds 2, which is no switch: it reads as on"},
               {std::string("off"), "OpenMusic holds \"off\", which is no switch: it reads as on"},
               {0.5f, "OpenMusic holds 0.5, which is no switch: it reads as on"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    engine::Debug::ClearEntries();
    Store().Set("OpenMusic", c.saved);
    Settings().Init();
    EXPECT_TRUE(Settings().OpenMusic());
    EXPECT_TRUE(engine::Debug::Contains(c.warning));
    // No track has been started here, so the volume is read from the source itself and not from
    // the backend.
    EXPECT_EQ(SoundMgr::Instance().bgSource->volume(), 1.0f) << "the music plays as if switched on";
  }
}

// The two switches are independent: each step checks that the other source keeps its volume of 1.
TEST_F(SettingsTest, TheMusicStopsAndStartsWithItsSwitchAndTheSoundsWithTheirs) {
  Settings().Init();
  SoundMgr::Instance().PlayMusic("theme");
  EXPECT_EQ(MusicVolume(), 1.0f);
  Settings().SetOpenMusic(false);
  EXPECT_EQ(MusicVolume(), 0.0f);
  EXPECT_EQ(SoundMgr::Instance().soundSource->volume(), 1.0f) << "the sound effects keep theirs";
  Settings().SetOpenMusic(true);
  EXPECT_EQ(MusicVolume(), 1.0f);

  Settings().SetOpenSound(false);
  EXPECT_EQ(SoundMgr::Instance().soundSource->volume(), 0.0f);
  EXPECT_EQ(MusicVolume(), 1.0f);
}

// A run that starts with the music switched off keeps it stopped from the
// first note, and switching it on starts it.
TEST_F(SettingsTest, StartingWithTheSwitchesOffAppliesThemBeforeAnythingPlays) {
  // Both switches are stored before Init, which reads them and applies them to the sources.
  Store().SetInt("OpenMusic", 0);
  Store().SetInt("OpenSound", 0);
  Settings().Init();
  SoundMgr::Instance().PlayMusic("theme");
  EXPECT_FALSE(SoundMgr::Instance().bgSource->isPlaying());
  EXPECT_EQ(SoundMgr::Instance().soundSource->volume(), 0.0f);
  // The theme asked for while the music was off is remembered: switching on starts it without a
  // second PlayMusic, and brings the volume back too.
  Settings().SetOpenMusic(true);
  EXPECT_TRUE(SoundMgr::Instance().bgSource->isPlaying());
  EXPECT_EQ(MusicVolume(), 1.0f);
}

}  // namespace
}  // namespace bw::test
