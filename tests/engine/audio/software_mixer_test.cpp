// The engine's mixer rendered into buffers: which sounds a source owns, that
// clips last as long at the output rate as at their own, that the sum
// saturates instead of wrapping, and that a clip that cannot be decoded is
// reported once and plays nothing.
#include "engine/audio/software_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "sound_bytes.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

constexpr int kRate = 44100;

// A mono 16-bit WAV of a square wave of the given amplitude, 100 frames a period.
std::shared_ptr<const AudioClip> Square(uint32_t frequency, uint32_t frames, int16_t amplitude) {
  test::SoundBytes data;
  data.Tag("data").U32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i)
    data.U16(static_cast<uint16_t>((i / 50) % 2 ? amplitude : static_cast<int16_t>(-amplitude)));
  std::vector<uint8_t> bytes =
      test::Riff({test::FmtChunk({.frequency = frequency, .frames = frames}), data.Take()});
  return AudioClip::FromBytes("square", bytes);
}

// The Ogg fixtures in data/ are 0.25 s of a 440 Hz sine at amplitude 8000,
// written as 16-bit WAV by Python's wave module (mono at 22050 Hz; stereo at
// 44100 Hz with both channels alike) and encoded with vorbis-tools 1.4.2:
//   oggenc -q -1 --serial 1 -o sine440_mono_22050.ogg sine_1ch_22050.wav
//   oggenc -q -1 --serial 1 -o sine440_stereo_44100.ogg sine_2ch_44100.wav
// The mono file is three Ogg pages: identification header (bytes 0-57),
// comment and setup headers (58-3380), the audio (3381-3689, 5512 frames).
constexpr const char* kMonoOgg = BW_SOURCE_DIR "/tests/engine/audio/data/sine440_mono_22050.ogg";
constexpr const char* kStereoOgg = BW_SOURCE_DIR "/tests/engine/audio/data/sine440_stereo_44100.ogg";
constexpr double kFixtureSeconds = 0.25;

struct Rendered {
  std::vector<int16_t> samples;  // interleaved stereo
  std::size_t frames = 0;        // until the mixer fell silent
  int peak = 0;
};

// Renders in device-sized blocks until no voice sounds (or `limitFrames`).
Rendered RenderUntilSilent(SoftwareMixer& mixer, std::size_t limitFrames = 10 * kRate) {
  Rendered r;
  std::vector<int16_t> block(2 * 256);
  while (mixer.ActiveVoices() > 0 && r.frames < limitFrames) {
    mixer.Render(block);
    r.samples.insert(r.samples.end(), block.begin(), block.end());
    r.frames += block.size() / 2;
  }
  // The last block ends in silence after the clip; count its sounding frames only.
  while (r.frames > 0 && r.samples[2 * r.frames - 2] == 0 && r.samples[2 * r.frames - 1] == 0) --r.frames;
  for (int16_t s : r.samples) r.peak = std::max(r.peak, std::abs(static_cast<int>(s)));
  return r;
}

TEST(SoftwareMixerTest, ASourceOwnsItsSoundAndStopSilencesItsOneShotsToo) {
  SoftwareMixer mixer(kRate);
  auto clip = Square(kRate, kRate, 2000);
  ASSERT_NE(clip, nullptr);
  mixer.PlayOneShot(3, clip, 1.0f);
  EXPECT_FALSE(mixer.IsPlaying(3)) << "a one-shot is not the source's own sound";
  mixer.Play(3, clip, true, 0.5f);
  for (int i = 0; i < 40; ++i) mixer.PlayOneShot(4, clip, 1.0f);
  EXPECT_TRUE(mixer.IsPlaying(3));
  EXPECT_FALSE(mixer.IsPlaying(4));
  EXPECT_EQ(mixer.ActiveVoices(), 42u) << "every play finds a voice";
  mixer.Play(3, clip, true, 0.5f);
  EXPECT_EQ(mixer.ActiveVoices(), 42u) << "playing again replaces the own sound";
  mixer.Stop(4);
  EXPECT_EQ(mixer.ActiveVoices(), 2u);
  mixer.Stop(3);
  EXPECT_FALSE(mixer.IsPlaying(3));
  std::vector<int16_t> out(512, 1);
  mixer.Render(out);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; })) << "stopped is silent";
}

TEST(SoftwareMixerTest, ClipsLastAsLongAtTheOutputRateAtTheirLoudness) {
  struct Case {
    const char* name;
    std::shared_ptr<const AudioClip> clip;
    double seconds;
    int peak;
  };
  const Case cases[] = {
      {"WAV mono 22050 Hz", Square(22050, 22050 * 2, 2000), 2.0, 2000},
      {"Ogg mono 22050 Hz", AudioClip::Load(kMonoOgg), kFixtureSeconds, 8000},
      {"Ogg stereo 44100 Hz", AudioClip::Load(kStereoOgg), kFixtureSeconds, 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.clip, nullptr);
    SoftwareMixer mixer(kRate);
    mixer.Play(1, c.clip, false, 1.0f);
    Rendered r = RenderUntilSilent(mixer);
    EXPECT_FALSE(mixer.IsPlaying(1)) << "a clip played once comes to its end";
    // A millisecond is 44 frames.
    EXPECT_NEAR(static_cast<double>(r.frames) / kRate, c.seconds, 0.001);
    // Vorbis at its lowest quality is within a few per cent of the sine.
    EXPECT_NEAR(r.peak, c.peak, c.peak * 0.1);
  }
}

TEST(SoftwareMixerTest, VolumeScalesAndTheSumSaturatesInsteadOfWrapping) {
  SoftwareMixer mixer(kRate);
  auto loud = Square(kRate, kRate, 20000);
  mixer.Play(1, loud, true, 0.5f);
  std::vector<int16_t> out(2 * 100);
  mixer.Render(out);
  EXPECT_EQ(out[0], -10000) << "half volume, the square's first half period is negative";
  mixer.SetVolume(1, 1.0f);
  for (int i = 0; i < 3; ++i) mixer.PlayOneShot(2, loud, 1.0f);
  // One period on, all four voices of 20000 are in a negative half: the sum holds at full scale.
  std::vector<int16_t> half(2 * 50);
  mixer.Render(half);
  EXPECT_TRUE(std::all_of(half.begin(), half.end(), [](int16_t s) { return s == -32767; }));
}

TEST(SoftwareMixerTest, ALoopingClipGoesOnPastItsEnd) {
  SoftwareMixer mixer(kRate);
  mixer.Play(1, Square(kRate, 1000, 2000), true, 1.0f);
  std::vector<int16_t> out(2 * 5000);
  mixer.Render(out);
  EXPECT_TRUE(mixer.IsPlaying(1));
  EXPECT_EQ(std::abs(out[2 * 4990]), 2000) << "still sounding after five times its length";
}

int ErrorCount() {
  const std::vector<LogEntry> entries = Debug::Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [](const LogEntry& e) { return e.level == LogLevel::Error; }));
}

TEST(SoftwareMixerTest, AnOggClipWithDamagedHeadersLogsOneErrorAndPlaysNothing) {
  std::shared_ptr<const AudioClip> whole = AudioClip::Load(kMonoOgg);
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
    std::shared_ptr<const AudioClip> clip = AudioClip::FromBytes("damaged", c.bytes);
    ASSERT_NE(clip, nullptr);
    Debug::ClearEntries();
    SoftwareMixer mixer(kRate);
    mixer.Play(6, clip, true, 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(6));
    mixer.PlayOneShot(6, clip, 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
    EXPECT_EQ(ErrorCount(), 1) << "the clip is reported once, not at every play";
    bw::test::ExpectError("Sound damaged cannot be played");
  }
}

TEST(SoftwareMixerTest, AnOggClipCutShortInItsAudioPlaysWhatIsThere) {
  std::shared_ptr<const AudioClip> whole = AudioClip::Load(kMonoOgg);
  ASSERT_NE(whole, nullptr);
  // Whole headers, a third of the audio page: like a WAV cut short, it plays what decodes, with no error.
  std::vector<uint8_t> cut(whole->data().begin(), whole->data().begin() + 3381 + 100);
  Debug::ClearEntries();
  std::shared_ptr<const AudioClip> clip = AudioClip::FromBytes("cut", cut);
  ASSERT_NE(clip, nullptr);
  SoftwareMixer mixer(kRate);
  mixer.Play(7, clip, false, 1.0f);
  Rendered r = RenderUntilSilent(mixer);
  EXPECT_LT(static_cast<double>(r.frames) / kRate, kFixtureSeconds);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace bw::engine
