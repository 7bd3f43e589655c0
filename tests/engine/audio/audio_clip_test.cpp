/*
 * Builds WAV and Ogg files byte by byte in memory and checks what AudioClip makes of them. A file
 * it can read gives a clip with its format, sample count and length; one whose data or length is
 * incomplete still gives a clip, with a warning; one it cannot play gives null and an error. The
 * fixture empties the log before each test, and loops that look for a message per case empty it
 * again on every round. Only the last test goes through a file on disk.
 */
#include "engine/audio/audio_clip.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "sound_bytes.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

using test::DataChunk;
using test::FmtChunk;
using test::OggPage;
using test::Riff;
using test::SoundBytes;
using test::VorbisIdHeader;
using test::Wav;
using test::WavSpec;

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::ClearEntries(); }
};

TEST_F(AudioClipTest, ReadsPcmWavFormats) {
  WavSpec extensible{.format = 0xFFFE, .frequency = 48000, .frames = 4800};
  // Byte 4 of the chunk is the low byte of its size, right after the four-character tag.
  std::vector<uint8_t> extensibleFmt = FmtChunk(extensible);
  // WAVE_FORMAT_EXTENSIBLE: a 40-byte format chunk whose sub-format starts with the PCM code.
  extensibleFmt[4] = 40;
  SoundBytes ext;
  // The 24 bytes that bring the chunk from 16 to 40: the extension's size (22), the valid bits,
  // the speaker mask for left and right, and the 16-byte sub-format that begins with 1 for PCM.
  ext.Append(extensibleFmt).U16(22).U16(16).U32(0x3).U16(1).Zeros(14);
  // RIFF pads a chunk of odd size with a byte its size does not count. A reader that skips just
  // the 3 bytes looks for the next tag one byte too early.
  std::vector<uint8_t> oddChunk = SoundBytes().Tag("LIST").U32(3).Tag("abc").U8(0).Take();

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t channels, frequency, bits;
    // Counted per channel, so a stereo pair is one sample.
    int64_t samples;
    float length;
  };
  const Case cases[] = {
      {"mono 16-bit", Wav({.frequency = 8000, .frames = 4000}), 1, 8000, 16, 4000, 0.5f},
      {"stereo 8-bit", Wav({.channels = 2, .frequency = 22050, .bits = 8, .frames = 22050}), 2, 22050, 8,
       22050, 1.0f},
      {"extensible PCM", Riff({ext.Take(), DataChunk(extensible)}), 1, 48000, 16, 4800, 0.1f},
      {"odd-sized chunk before data", Riff({FmtChunk({}), oddChunk, DataChunk({})}), 1, 8000, 16, 800, 0.1f},
      {"empty data", Wav({.frames = 0}), 1, 8000, 16, 0, 0.0f},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromBytes("click", c.bytes);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->encoding(), AudioEncoding::Pcm) << c.name;
    EXPECT_EQ(clip->channels(), c.channels) << c.name;
    EXPECT_EQ(clip->frequency(), c.frequency) << c.name;
    EXPECT_EQ(clip->bitsPerSample(), c.bits) << c.name;
    EXPECT_EQ(clip->samples(), c.samples) << c.name;
    EXPECT_FLOAT_EQ(clip->length(), c.length) << c.name;
    // The stereo 8-bit case gives 22050 * 2 * 8 / 8 = 44100 bytes.
    EXPECT_EQ(clip->data().size(), static_cast<std::size_t>(c.samples * c.channels * c.bits / 8)) << c.name;
  }
  // Not even the clip without any samples is worth a warning.
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(AudioClipTest, CutShortDataKeepsTheWholeFramesWithAWarning) {
  std::vector<uint8_t> bytes = Wav({.channels = 2, .frames = 100});
  bytes.resize(bytes.size() - 6);  // one and a half stereo frames gone
  auto clip = AudioClip::FromBytes("hum", bytes);
  ASSERT_NE(clip, nullptr);
  // 100 frames of 4 bytes are 400; without 6 that leaves 394, or 98 whole frames. The 2 bytes over
  // are half a frame and are dropped.
  EXPECT_EQ(clip->samples(), 98);
  EXPECT_EQ(clip->data().size(), 98u * 4);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "AudioClip hum: data chunk cut short"));
}

TEST_F(AudioClipTest, RejectsWhatItCannotPlay) {
  std::vector<uint8_t> notWave = Wav({});
  // Bytes 0 to 7 hold "RIFF" and the size; the form type "WAVE" starts at 8.
  notWave[8] = 'X';
  // A PCM format chunk has 16 bytes; this one declares and holds 8.
  std::vector<uint8_t> shortFmt = SoundBytes().Tag("fmt ").U32(8).U32(0).U32(0).Take();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  const Case cases[] = {
      {"empty", {}, "the file is empty"},
      {"text", SoundBytes().Tag("hello world").Take(), "neither a WAV nor an Ogg file"},
      {"RIFF but not WAVE", notWave, "RIFF file is not a WAVE"},
      {"float samples", Wav({.format = 3, .bits = 32}), "unsupported WAV format 3"},
      {"24-bit", Wav({.bits = 24}), "24 bits"},
      {"three channels", Wav({.channels = 3}), "3 channels"},
      {"zero rate", Wav({.frequency = 0}), "0 Hz"},
      {"block size mismatch", Wav({.blockAlignOverride = 3}), "3-byte frames"},
      {"format chunk too short", Riff({shortFmt, DataChunk({})}), "format chunk too short"},
      {"no data", Riff({FmtChunk({})}), "no data chunk"},
      {"no format", Riff({}), "no format chunk"},
      {"data first", Riff({DataChunk({}), FmtChunk({})}), "data chunk before the format chunk"},
      {"Ogg but not Vorbis", OggPage(1, 0, 0, SoundBytes().Tag("OpusHead").U8(1).U8(2).Zeros(10).Take()),
       "not an Ogg Vorbis stream"},
      {"Vorbis without channels", OggPage(1, 0, 0, VorbisIdHeader(0, 44100)), "not an Ogg Vorbis stream"},
  };
  bw::test::ExpectError("AudioClip bad: ");
  for (const Case& c : cases) {
    // Otherwise a message left by an earlier case could satisfy the check of a later one.
    Debug::ClearEntries();
    EXPECT_EQ(AudioClip::FromBytes("bad", c.bytes), nullptr) << c.name;
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, c.error)) << c.name;
  }
}

TEST_F(AudioClipTest, VorbisLengthComesFromTheLastPage) {
  // Filler: the length is read from the page headers, so the contents need not decode.
  std::vector<uint8_t> audio(40, 0x55);
  std::vector<uint8_t> bytes = SoundBytes()
                                   .Append(OggPage(7, 0, 0, VorbisIdHeader(2, 44100)))
                                   .Append(OggPage(7, 1, 0, audio))
                                   .Append(OggPage(7, 2, 66150, audio))
                                   // A page of another stream behind it does not count.
                                   .Append(OggPage(9, 0, 999999, audio))
                                   .Take();
  auto clip = AudioClip::FromBytes("theme", bytes);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->encoding(), AudioEncoding::Vorbis);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  // The position on the last page of stream 7, and 66150 / 44100 = 1.5 s. The page of stream 9
  // would have made it almost 23 s.
  EXPECT_EQ(clip->samples(), 66150);
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
  // The clip keeps the whole file as it came, still encoded.
  EXPECT_EQ(clip->data(), bytes);
}

TEST_F(AudioClipTest, VorbisWithoutFinalPositionHasNoLength) {
  // A position with all bits set is Ogg's mark for a page on which no packet ends, so it says
  // nothing about the length. The resize then cuts into that page's contents.
  std::vector<uint8_t> cutLastPage = SoundBytes()
                                         .Append(OggPage(7, 0, 0, VorbisIdHeader(1, 22050)))
                                         .Append(OggPage(7, 1, UINT64_MAX, std::vector<uint8_t>(10, 1)))
                                         .Take();
  cutLastPage.resize(cutLastPage.size() - 4);
  // Cut behind the header pages, whose position is 0: no audio page is left.
  std::vector<uint8_t> headersOnly = SoundBytes()
                                         .Append(OggPage(7, 0, 0, VorbisIdHeader(1, 22050)))
                                         .Append(OggPage(7, 1, 0, std::vector<uint8_t>(10, 1)))
                                         .Take();
  for (const std::vector<uint8_t>& bytes : {cutLastPage, headersOnly}) {
    Debug::ClearEntries();
    auto clip = AudioClip::FromBytes("loop", bytes);
    ASSERT_NE(clip, nullptr);
    // An unknown length is reported as 0 and does not cost the clip.
    EXPECT_EQ(clip->samples(), 0);
    EXPECT_EQ(clip->length(), 0.0f);
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "AudioClip loop: Ogg stream gives no length"));
  }
}

TEST_F(AudioClipTest, LoadsAFileNamedAfterItsStem) {
  // The process id keeps test runs that share a temporary directory apart.
  std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("bw_audio_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "click.wav";
  {
    // The stream lives in a block of its own so that it is flushed and closed before Load opens
    // the file.
    std::vector<uint8_t> bytes = Wav({.frequency = 11025, .frames = 11025});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  auto clip = AudioClip::Load(file);
  auto missing = AudioClip::Load(dir / "absent.ogg");
  // Removed ahead of the checks, since a failing ASSERT leaves the test at once and would leave
  // the directory behind.
  std::filesystem::remove_all(dir);

  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "click");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_EQ(missing, nullptr);
  // A file that cannot be opened is also reported by its stem, without directory or extension.
  bw::test::ExpectError("AudioClip absent: cannot open");
}

}  // namespace
}  // namespace bw::engine
