/*
 * Recognises a sound by its leading bytes and builds a clip from it. Load reads the file and
 * passes it to FromBytes, which picks the WAV or the Ogg reader. WAV clips keep just the sample
 * data, while Ogg clips keep the whole file still encoded, with format and length taken from its
 * pages. Failures are logged and give null.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

constexpr uint16_t kWavPcm = 1;
constexpr uint16_t kWavExtensible = 0xFFFE;
constexpr std::size_t kOggPageHeader = 27;

// Puts the low byte first whatever the machine's own order: bytes 0x44 0xAC give 0xAC44, or 44100.
// There is no bounds check here or in the wider readers, so callers must make sure the bytes
// exist.
uint16_t ReadU16(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t ReadU32(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(ReadU16(b, at)) | static_cast<uint32_t>(ReadU16(b, at + 2)) << 16;
}

uint64_t ReadU64(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint64_t>(ReadU32(b, at)) | static_cast<uint64_t>(ReadU32(b, at + 4)) << 32;
}

// Includes the bounds check, so a tag that would run past the end is simply not found.
bool HasTag(std::span<const uint8_t> b, std::size_t at, std::string_view tag) {
  return at + tag.size() <= b.size() && std::equal(tag.begin(), tag.end(), b.begin() + at);
}

void LogClipError(const std::string& name, std::string_view reason) {
  Debug::LogError("AudioClip " + name + ": " + std::string(reason));
}

// Size of a whole Ogg page starting at `at`, or 0 when no complete page starts there.
std::size_t OggPageSize(std::span<const uint8_t> b, std::size_t at) {
  if (!HasTag(b, at, "OggS") || at + kOggPageHeader > b.size() || b[at + 4] != 0) return 0;
  // This byte counts the entries of the segment table after the fixed header, and the body is as
  // long as their sum. Entries of 255, 255 and 10 make a page of 27 + 3 + 520 = 550 bytes. The
  // table must be in range before it is summed.
  std::size_t segments = b[at + 26];
  std::size_t size = kOggPageHeader + segments;
  if (at + size > b.size()) return 0;
  for (std::size_t i = 0; i < segments; ++i) size += b[at + kOggPageHeader + i];
  return at + size <= b.size() ? size : 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogClipError(file.stem().string(), "cannot open " + file.string());
    return nullptr;
  }
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return FromBytes(file.stem().string(), bytes);
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    LogClipError(name, "the file is empty");
    return nullptr;
  }
  if (HasTag(bytes, 0, "RIFF")) return FromWav(std::move(name), bytes);
  if (HasTag(bytes, 0, "OggS")) return FromOgg(std::move(name), bytes);
  LogClipError(name, "neither a WAV nor an Ogg file");
  return nullptr;
}

// Divides as double, since a float cannot hold large sample counts exactly. 66150 samples at 44100
// Hz last 1.5 seconds; an unset frequency gives 0.
float AudioClip::length() const {
  return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !HasTag(bytes, 8, "WAVE")) {
    LogClipError(name, "RIFF file is not a WAVE");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  bool haveFormat = false;
  uint16_t blockAlign = 0;
  // Chunks are walked in 64-bit arithmetic so a damaged size cannot wrap around.
  uint64_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint64_t size = ReadU32(bytes, at + 4);
    uint64_t body = at + 8;
    // The part of the chunk that is really in the file, whatever its header claims. Reads below
    // are checked against this, not against size.
    uint64_t available = std::min<uint64_t>(size, bytes.size() - body);
    if (HasTag(bytes, at, "fmt ")) {
      if (available < 16) {
        LogClipError(clip->name_, "format chunk too short");
        return nullptr;
      }
      uint16_t format = ReadU16(bytes, body);
      // The extensible format keeps the real format code in the first two bytes of its sub-format
      // field, at offset 24, so 26 bytes are needed.
      if (format == kWavExtensible && available >= 26) format = ReadU16(bytes, body + 24);
      clip->channels_ = ReadU16(bytes, body + 2);
      // Capped so that the conversion to a signed number cannot turn negative.
      clip->frequency_ = static_cast<int32_t>(std::min<uint32_t>(ReadU32(bytes, body + 4), INT32_MAX));
      blockAlign = ReadU16(bytes, body + 12);
      clip->bitsPerSample_ = ReadU16(bytes, body + 14);
      // A frame must be exactly one sample per channel: 2 channels of 16 bits need 4 bytes. This
      // also rules out a blockAlign of 0, by which the data chunk divides.
      if (format != kWavPcm || (clip->channels_ != 1 && clip->channels_ != 2) ||
          (clip->bitsPerSample_ != 8 && clip->bitsPerSample_ != 16) || clip->frequency_ <= 0 ||
          blockAlign != clip->channels_ * clip->bitsPerSample_ / 8) {
        LogClipError(clip->name_, "unsupported WAV format " + std::to_string(format) + ", " +
                                      std::to_string(clip->channels_) + " channels, " +
                                      std::to_string(clip->bitsPerSample_) + " bits, " +
                                      std::to_string(clip->frequency_) + " Hz, " +
                                      std::to_string(blockAlign) +
                                      "-byte frames (PCM 8/16-bit mono/stereo only)");
        return nullptr;
      }
      haveFormat = true;
    } else if (HasTag(bytes, at, "data")) {
      if (!haveFormat) {
        LogClipError(clip->name_, "data chunk before the format chunk");
        return nullptr;
      }
      if (available < size)
        Debug::LogWarning("AudioClip " + clip->name_ + ": data chunk cut short, playing what is there");
      // Drops a partial frame at the end: 1003 bytes of 4-byte frames become 1000 bytes and 250
      // samples. Samples are counted per channel.
      uint64_t whole = available - available % blockAlign;
      clip->data_.assign(bytes.begin() + body, bytes.begin() + body + whole);
      clip->samples_ = static_cast<int64_t>(whole / blockAlign);
      return clip;
    }
    // Chunks are padded to an even length that size leaves out, so a body of 5 bytes is followed
    // by one to skip.
    at = body + size + (size & 1);
  }
  LogClipError(clip->name_, haveFormat ? "no data chunk" : "no format chunk");
  return nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string name, std::span<const uint8_t> bytes) {
  std::size_t first = OggPageSize(bytes, 0);
  // The first packet starts right after the segment table. It must be a Vorbis identification
  // header: type 1, the word "vorbis", version 0, then a channel count and sample rate that are
  // not zero. The 16 bytes read here must lie within the first page.
  std::size_t packet = first ? kOggPageHeader + bytes[26] : 0;
  if (!first || packet + 16 > first || bytes[packet] != 1 || !HasTag(bytes, packet + 1, "vorbis") ||
      ReadU32(bytes, packet + 7) != 0 || bytes[packet + 11] == 0 || ReadU32(bytes, packet + 12) == 0) {
    LogClipError(name, "not an Ogg Vorbis stream");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->encoding_ = AudioEncoding::Vorbis;
  clip->channels_ = bytes[packet + 11];
  clip->frequency_ = static_cast<int32_t>(std::min<uint32_t>(ReadU32(bytes, packet + 12), INT32_MAX));
  clip->data_.assign(bytes.begin(), bytes.end());
  // The last page of the stream carries its total sample count as granule position.
  uint32_t serial = ReadU32(bytes, 14);
  // Searches backwards, so the first match is the last usable page. The start is one too high
  // because the test decrements it: the first offset tried is size - 27, the last where a page
  // header fits. The first page is not tried.
  for (std::size_t at = bytes.size() - kOggPageHeader + 1; at-- > first;) {
    // Skips offsets where no complete page starts and pages of other streams in the same file.
    if (!OggPageSize(bytes, at) || ReadU32(bytes, at + 14) != serial) continue;
    uint64_t granule = ReadU64(bytes, at + 6);
    // Header pages sit at position 0; an unfinished page has none.
    if (granule == 0 || granule == UINT64_MAX) continue;
    clip->samples_ = static_cast<int64_t>(std::min<uint64_t>(granule, INT64_MAX));
    return clip;
  }
  // The clip is still returned without a known length, as its data is kept whole.
  Debug::LogWarning("AudioClip " + clip->name_ + ": Ogg stream gives no length");
  return clip;
}

}  // namespace bw::engine
