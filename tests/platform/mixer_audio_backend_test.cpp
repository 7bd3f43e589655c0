// The mixing backend on SDL's dummy sound device: the device's audio thread
// pulls the engine's mix, and a source's own sound shows through the lock.
#include "platform/sdl/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace bw::platform {
namespace {

// A mono 16-bit WAV file of a quiet square wave.
std::vector<uint8_t> WavBytes(int frames) {
  std::vector<uint8_t> b;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  put32(static_cast<uint32_t>(36 + frames * 2));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);
  put16(1);
  put32(22050);
  put32(44100);
  put16(2);
  put16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(static_cast<uint32_t>(frames * 2));
  for (int i = 0; i < frames; ++i) put16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
  return b;
}

class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend_ = MixerAudioBackend::Open();
    ASSERT_NE(backend_, nullptr);
    std::vector<uint8_t> wav = WavBytes(22050 * 2);
    clip_ = engine::AudioClip::FromBytes("tone", wav);
    ASSERT_NE(clip_, nullptr);
  }
  std::unique_ptr<MixerAudioBackend> backend_;
  std::shared_ptr<const engine::AudioClip> clip_;
};

TEST_F(MixerAudioBackendTest, ASourcePlaysItsOwnSoundUntilStopped) {
  EXPECT_FALSE(backend_->IsPlaying(1));
  backend_->Play(1, clip_, true, 0.5f);
  EXPECT_TRUE(backend_->IsPlaying(1));
  EXPECT_FALSE(backend_->IsPlaying(2)) << "another source's sound is not its own";
  backend_->SetVolume(1, 0.2f);
  EXPECT_TRUE(backend_->IsPlaying(1));
  backend_->Stop(1);
  EXPECT_FALSE(backend_->IsPlaying(1));
}

TEST_F(MixerAudioBackendTest, OneShotsDoNotCountAsTheOwnSoundAndStopSilencesThemToo) {
  backend_->PlayOneShot(3, clip_, 1.0f);
  EXPECT_FALSE(backend_->IsPlaying(3));
  backend_->Play(3, clip_, false, 1.0f);
  // Many one-shots at once: the backend finds channels for all of them.
  for (int i = 0; i < 40; ++i) backend_->PlayOneShot(4, clip_, 1.0f);
  EXPECT_TRUE(backend_->IsPlaying(3)) << "one-shots of others do not take over a playing sound";
  backend_->Stop(4);
  EXPECT_TRUE(backend_->IsPlaying(3));
  backend_->Stop(3);
  EXPECT_FALSE(backend_->IsPlaying(3));
}

constexpr const char* kMonoOgg = BW_SOURCE_DIR "/tests/engine/audio/data/sine440_mono_22050.ogg";

TEST_F(MixerAudioBackendTest, AnOggClipPlaysToItsEnd) {
  std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load(kMonoOgg);
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->encoding(), engine::AudioEncoding::Vorbis);
  backend_->Play(5, clip, false, 1.0f);
  EXPECT_TRUE(backend_->IsPlaying(5));
  // The dummy device mixes in real time; the deadline only bounds a hang.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (backend_->IsPlaying(5) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(backend_->IsPlaying(5)) << "a clip played once comes to its end";
}

}  // namespace
}  // namespace bw::platform
