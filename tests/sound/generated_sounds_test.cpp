// The sound files the generator writes into the build tree, read as the game
// reads them: each decodes, peaks at its level without reaching full scale,
// starts and ends without a click, and the music loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_reader.h"
#include "engine/resources/resources.h"

namespace bw::test {
namespace {

struct Decoded {
  std::shared_ptr<const engine::AudioClip> clip;
  std::vector<float> frames;  // interleaved stereo
};

Decoded Decode(const std::string& name) {
  Decoded d;
  d.clip = engine::Resources::Load<engine::AudioClip>("Sound/" + name);
  if (!d.clip) return d;
  auto reader = engine::ClipReader::Open(d.clip);
  if (!reader) return d;
  std::vector<float> block(2 * 1024);
  while (std::size_t n = reader->Read(block.data(), 1024))
    d.frames.insert(d.frames.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * n));
  return d;
}

double PeakDb(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::abs(x));
  return 20.0 * std::log10(peak);
}

TEST(GeneratedSoundsTest, EachEffectPeaksAtItsLevelAndStartsAndEndsQuietly) {
  struct Case {
    const char* name;
    double peakDb;
    double maxSeconds;
  };
  // The frequent click, the horn and the harsh buzz sit lower than the rest.
  const Case cases[] = {{"click", -10.0, 0.1}, {"coin", -6.0, 0.6},  {"levelup", -6.0, 1.0},
                        {"unlock", -6.0, 1.2}, {"box", -6.0, 0.3},   {"horn", -8.0, 0.8},
                        {"reward", -6.0, 1.2}, {"error", -12.0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decoded d = Decode(c.name);
    ASSERT_NE(d.clip, nullptr);
    EXPECT_EQ(d.clip->encoding(), engine::AudioEncoding::Pcm);
    EXPECT_EQ(d.clip->frequency(), 44100);
    ASSERT_FALSE(d.frames.empty());
    EXPECT_LE(d.clip->length(), c.maxSeconds) << "a sound effect stays short";
    EXPECT_NEAR(PeakDb(d.frames), c.peakDb, 0.1);
    EXPECT_LT(std::abs(d.frames.front()), 0.01f) << "no click at the start";
    EXPECT_LT(std::abs(d.frames.back()), 0.01f) << "no click at the end";
  }
}

TEST(GeneratedSoundsTest, TheMusicIsAQuietStereoVorbisLoopWithoutASeam) {
  Decoded d = Decode("bgm");
  ASSERT_NE(d.clip, nullptr);
  EXPECT_EQ(d.clip->encoding(), engine::AudioEncoding::Vorbis);
  EXPECT_EQ(d.clip->channels(), 2);
  EXPECT_EQ(d.clip->frequency(), 44100);
  ASSERT_GT(d.frames.size(), 4u);
  const double seconds = static_cast<double>(d.frames.size() / 2) / 44100.0;
  EXPECT_NEAR(seconds, d.clip->length(), 0.01);
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);
  // Under the effects, and well clear of full scale after the lossy coding.
  EXPECT_GT(PeakDb(d.frames), -14.0);
  EXPECT_LT(PeakDb(d.frames), -8.0);
  // From the last frame back to the first is a step like any other in the loop.
  float largestStep = 0.0f;
  for (std::size_t i = 2; i < d.frames.size(); ++i)
    largestStep = std::max(largestStep, std::abs(d.frames[i] - d.frames[i - 2]));
  const std::size_t last = d.frames.size() - 2;
  for (std::size_t channel = 0; channel < 2; ++channel)
    EXPECT_LE(std::abs(d.frames[channel] - d.frames[last + channel]), largestStep) << "channel " << channel;
}

}  // namespace
}  // namespace bw::test
