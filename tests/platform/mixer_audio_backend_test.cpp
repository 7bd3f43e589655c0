// The mixing backend on SDL's dummy sound device: which sounds a source
// owns, that stopping silences its one-shots too, and that Ogg Vorbis clips
// decode whole or, damaged, fail once and loudly.
#include "platform/sdl/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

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
  for (int i = 0; i < MixerAudioBackend::kChannels + 4; ++i) backend_->PlayOneShot(4, clip_, 1.0f);
  EXPECT_TRUE(backend_->IsPlaying(3)) << "one-shots of others do not take over a playing sound";
  backend_->Stop(4);
  EXPECT_TRUE(backend_->IsPlaying(3));
  backend_->Stop(3);
  EXPECT_FALSE(backend_->IsPlaying(3));
}

// The Ogg fixtures in data/ are 0.25 s of a 440 Hz sine at amplitude 8000,
// written as 16-bit WAV by Python's wave module (mono at 22050 Hz; stereo at
// 44100 Hz with both channels alike) and encoded with vorbis-tools 1.4.2:
//   oggenc -q -1 --serial 1 -o sine440_mono_22050.ogg sine_1ch_22050.wav
//   oggenc -q -1 --serial 1 -o sine440_stereo_44100.ogg sine_2ch_44100.wav
// The mono file is three Ogg pages: identification header (bytes 0-57),
// comment and setup headers (58-3380), the audio (3381-3689, 5512 frames).
constexpr const char* kMonoOgg = BW_SOURCE_DIR "/tests/platform/data/sine440_mono_22050.ogg";
constexpr const char* kStereoOgg = BW_SOURCE_DIR "/tests/platform/data/sine440_stereo_44100.ogg";
constexpr double kFixtureSeconds = 0.25;

TEST_F(MixerAudioBackendTest, ClipsDecodeWholeAtTheDeviceRate) {
  // Mono at half the device's rate is resampled and widened; stereo at its rate is neither.
  struct Case {
    const char* name;
    std::shared_ptr<const engine::AudioClip> clip;
    double seconds;
  };
  const Case cases[] = {
      {"WAV mono 22050 Hz", clip_, 2.0},
      {"Ogg mono 22050 Hz", engine::AudioClip::Load(kMonoOgg), kFixtureSeconds},
      {"Ogg stereo 44100 Hz", engine::AudioClip::Load(kStereoOgg), kFixtureSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.clip, nullptr);
    // A millisecond is 44 frames; the resampler's lost tail was 23 ms.
    EXPECT_NEAR(backend_->DecodedSeconds(c.clip), c.seconds, 0.001);
  }
}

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

int ErrorCount() {
  const std::vector<engine::LogEntry> entries = engine::Debug::Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
    return e.level == engine::LogLevel::Error;
  }));
}

TEST_F(MixerAudioBackendTest, AnOggClipWithDamagedHeadersLogsOneErrorAndPlaysNothing) {
  std::shared_ptr<const engine::AudioClip> whole = engine::AudioClip::Load(kMonoOgg);
  ASSERT_NE(whole, nullptr);
  const std::vector<uint8_t>& good = whole->data();
  std::vector<uint8_t> garbage(good.begin(), good.begin() + 58);
  garbage.resize(good.size(), 0xA5);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  auto fuzzed = [](const char* name) {
    std::ifstream in(std::string(BW_SOURCE_DIR "/fuzz/corpus/sound_decode/") + name, std::ios::binary);
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  const Case cases[] = {
      {"setup header cut short", {good.begin(), good.begin() + 1000}},
      {"garbage after the identification header", garbage},
      // Found by fuzzing: headers on which stb_vorbis freed a wild pointer, and
      // one for which it asked for 16 EiB.
      {"fuzzed: wild free", fuzzed("regress-stb-vorbis-wild-free.ogg")},
      {"fuzzed: huge allocation", fuzzed("regress-stb-vorbis-huge-alloc.ogg")},
  };
  bw::test::ExpectError("Sound damaged cannot be played: not a readable Ogg Vorbis stream");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine takes the clip on its first page; the rest is the decoder's to find broken.
    std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::FromBytes("damaged", c.bytes);
    ASSERT_NE(clip, nullptr);
    engine::Debug::ClearEntries();
    backend_->Play(6, clip, true, 1.0f);
    EXPECT_FALSE(backend_->IsPlaying(6));
    backend_->PlayOneShot(6, clip, 1.0f);
    EXPECT_EQ(backend_->DecodedSeconds(clip), 0.0);
    EXPECT_EQ(ErrorCount(), 1) << "the clip is reported once, not at every play";
    bw::test::ExpectError("Sound damaged cannot be played");
  }
}

TEST_F(MixerAudioBackendTest, AnOggClipCutShortInItsAudioPlaysWhatIsThere) {
  std::shared_ptr<const engine::AudioClip> whole = engine::AudioClip::Load(kMonoOgg);
  ASSERT_NE(whole, nullptr);
  // Whole headers, a third of the audio page: like a WAV cut short, it plays what decodes, with no error.
  std::vector<uint8_t> cut(whole->data().begin(), whole->data().begin() + 3381 + 100);
  engine::Debug::ClearEntries();
  std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::FromBytes("cut", cut);
  ASSERT_NE(clip, nullptr);
  backend_->Play(7, clip, false, 1.0f);
  EXPECT_LT(backend_->DecodedSeconds(clip), kFixtureSeconds);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace bw::platform
