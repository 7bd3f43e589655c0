/*
 * Drives an AudioSource in a small scene and reads the outcome from a RecordingAudioBackend, which
 * keeps what it was asked to play. Setters and Play go in through the source; the played records,
 * the volume held under the source's id and the log come out. The backend is installed globally,
 * so SetUp puts in a fresh one before it creates the source, and the record list starts empty for
 * each fixture test.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/recording_audio_backend.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "sound_bytes.h"

namespace bw::engine {
namespace {

std::shared_ptr<const AudioClip> Clip(const std::string& name) {
  return AudioClip::FromBytes(name, test::Wav({}));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::ClearEntries();
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Install takes the backend over, so the raw pointer is fetched before the move empties the
    // unique_ptr. It owns nothing and is meant for use while this backend stays installed.
    backend_ = backend.get();
    AudioBackend::Install(std::move(backend));
    speaker_ = scene_.CreateGameObject("Speaker");
    source_ = speaker_->AddComponent<AudioSource>();
  }

  // Needs at least one recorded play, as back() of an empty list is undefined.
  const AudioPlayRecord& LastPlayed() const { return backend_->played().back(); }

  RecordingAudioBackend* backend_ = nullptr;
  Scene scene_;
  GameObject* speaker_ = nullptr;
  AudioSource* source_ = nullptr;
  std::shared_ptr<const AudioClip> click_ = Clip("click");
};

TEST(AudioBackendTest, DefaultsToRecording) {
  EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&AudioBackend::Current()), nullptr);
}

TEST_F(AudioSourceTest, PlayAndStop) {
  source_->SetClip(click_);
  source_->SetLoop(true);
  source_->SetVolume(0.5f);
  source_->Play();

  ASSERT_EQ(backend_->played().size(), 1u);
  EXPECT_EQ(LastPlayed().source, source_->id());
  EXPECT_EQ(LastPlayed().clip, "click");
  EXPECT_TRUE(LastPlayed().loop);
  EXPECT_EQ(LastPlayed().volume, 0.5f);
  EXPECT_FALSE(LastPlayed().oneShot);
  EXPECT_TRUE(source_->isPlaying());

  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndFollowsWhilePlaying) {
  struct Case {
    float set, expected;
  };
  // NaN compares false with every bound, so a plain clamp would let it through; the expected
  // volume is 0. The row after it shows that the source still takes a normal volume.
  const Case cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
  source_->SetClip(click_);
  source_->Play();
  for (const Case& c : cases) {
    source_->SetVolume(c.set);
    EXPECT_EQ(source_->volume(), c.expected) << c.set;
    EXPECT_EQ(backend_->Volume(source_->id()), c.expected) << c.set;
  }
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
  source_->SetClip(click_);
  source_->SetVolume(0.8f);
  source_->SetMute(true);
  source_->Play();
  EXPECT_EQ(LastPlayed().volume, 0.0f);
  EXPECT_TRUE(source_->isPlaying());

  // A volume set while muted is stored and reaches the backend once the mute ends.
  source_->SetVolume(0.6f);
  EXPECT_EQ(backend_->Volume(source_->id()), 0.0f);
  source_->SetMute(false);
  EXPECT_EQ(backend_->Volume(source_->id()), 0.6f);
  EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipAtScaledVolume) {
  auto coin = Clip("coin");
  source_->SetVolume(0.5f);
  source_->PlayOneShot(coin, 0.5f);
  EXPECT_EQ(LastPlayed().clip, "coin");
  EXPECT_TRUE(LastPlayed().oneShot);
  EXPECT_FALSE(LastPlayed().loop);
  // Source volume times the scale of the call: 0.5 * 0.5. The shot leaves the source's own clip
  // and playing state alone.
  EXPECT_EQ(LastPlayed().volume, 0.25f);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(source_->clip(), nullptr);

  source_->SetMute(true);
  source_->PlayOneShot(coin);
  EXPECT_EQ(LastPlayed().volume, 0.0f);
}

TEST_F(AudioSourceTest, RefusesToPlayWithoutClipOrWhenDisabled) {
  source_->Play();
  source_->PlayOneShot(nullptr);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "AudioSource.Play: no clip"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "AudioSource.PlayOneShot: no clip"));

  source_->SetClip(click_);
  source_->SetEnabled(false);
  source_->Play();
  // The component is enabled again before its object is deactivated, so each refusal has a single
  // cause.
  source_->SetEnabled(true);
  speaker_->SetActive(false);
  source_->PlayOneShot(click_);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "AudioSource.Play: the source is disabled"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "AudioSource.PlayOneShot: the source is disabled"));
  EXPECT_TRUE(backend_->played().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
  source_->SetClip(click_);
  source_->Play();
  speaker_->SetActive(false);
  EXPECT_FALSE(source_->isPlaying());

  speaker_->SetActive(true);
  source_->Play();
  // The id is copied first, since destroying the speaker also destroys its source and leaves
  // source_ dangling; the backend can still be asked by id.
  AudioSourceId id = source_->id();
  scene_.DestroyImmediate(speaker_);
  EXPECT_FALSE(backend_->IsPlaying(id));
}

TEST_F(AudioSourceTest, NewClipStopsTheOnePlaying) {
  source_->SetClip(click_);
  source_->Play();
  source_->SetClip(click_);
  EXPECT_TRUE(source_->isPlaying());
  // Setting the clip it already had left the sound running. This one holds the same bytes but is
  // another object, and that ends the playback.
  source_->SetClip(Clip("theme"));
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, SourcesPlayOnTheirOwnChannels) {
  AudioSource* other = scene_.CreateGameObject("Other")->AddComponent<AudioSource>();
  source_->SetClip(click_);
  other->SetClip(click_);
  source_->Play();
  other->Play();
  source_->Stop();
  EXPECT_NE(source_->id(), other->id());
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(other->isPlaying());
}

TEST(RecordingAudioBackendTest, KeepsOnlyTheLatestRecords) {
  RecordingAudioBackend backend;
  auto click = Clip("click");
  // The loop runs capacity + 1 times with sources 0 to capacity, so the last call pushes out the
  // record of source 0 and source 1 becomes the oldest.
  for (std::size_t i = 0; i <= RecordingAudioBackend::RecordCapacity; ++i)
    backend.PlayOneShot(static_cast<AudioSourceId>(i), click, 1.0f);
  ASSERT_EQ(backend.played().size(), RecordingAudioBackend::RecordCapacity);
  EXPECT_EQ(backend.played().front().source, 1u);
}

}  // namespace
}  // namespace bw::engine
