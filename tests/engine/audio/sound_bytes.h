// Builds small sound files byte by byte, so tests can feed the clip loader
// well-formed and damaged files alike.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bw::engine::test {

// Collects bytes through chained calls, since the adding methods return the object itself.
// Integers go out low byte first, as RIFF and Ogg store them: U16 splits its value into two bytes
// and the wider ones build on it, so U32(40) gives 28 00 00 00 in hex.
class SoundBytes {
 public:
  SoundBytes& Tag(std::string_view tag) {
    bytes_.insert(bytes_.end(), tag.begin(), tag.end());
    return *this;
  }
  SoundBytes& U8(uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  SoundBytes& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  SoundBytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  SoundBytes& U64(uint64_t v) { return U32(v & 0xFFFFFFFF).U32(v >> 32); }
  SoundBytes& Zeros(std::size_t n) {
    bytes_.resize(bytes_.size() + n);
    return *this;
  }
  SoundBytes& Append(const std::vector<uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  // Moves the bytes out, so a builder is spent after this call.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

struct WavSpec {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t frequency = 8000;
  uint16_t bits = 16;
  uint32_t frames = 800;
  // A negative value means the block size is computed; 0 and up is written as it is.
  int32_t blockAlignOverride = -1;
};

// The byte rate follows the block size, overridden or not: 8000 * 2 = 16000 for the default spec.
inline std::vector<uint8_t> FmtChunk(const WavSpec& s) {
  uint16_t blockAlign =
      s.blockAlignOverride >= 0 ? static_cast<uint16_t>(s.blockAlignOverride) : s.channels * s.bits / 8;
  return SoundBytes()
      .Tag("fmt ")
      .U32(16)
      .U16(s.format)
      .U16(s.channels)
      .U32(s.frequency)
      .U32(s.frequency * blockAlign)
      .U16(blockAlign)
      .U16(s.bits)
      .Take();
}

inline std::vector<uint8_t> DataChunk(const WavSpec& s) {
  uint32_t size = s.frames * s.channels * s.bits / 8;
  return SoundBytes().Tag("data").U32(size).Zeros(size).Take();
}

// A RIFF WAVE file made of the given chunks.
inline std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks) {
  // The RIFF size covers the WAVE tag and the chunks but not its own 8 bytes: 4 + 24 + 1608 = 1636
  // for a default Wav.
  SoundBytes body;
  body.Tag("WAVE");
  for (const auto& c : chunks) body.Append(c);
  std::vector<uint8_t> b = body.Take();
  return SoundBytes().Tag("RIFF").U32(static_cast<uint32_t>(b.size())).Append(b).Take();
}

inline std::vector<uint8_t> Wav(const WavSpec& s) { return Riff({FmtChunk(s), DataChunk(s)}); }

// One Ogg page holding a single packet (shorter than 255 bytes).
inline std::vector<uint8_t> OggPage(uint32_t serial, uint32_t sequence, uint64_t granule,
                                    const std::vector<uint8_t>& packet) {
  // Sequence 0 sets flag 2, the beginning of a stream. The checksum stays 0, and the packet size
  // is the page's one lacing value, which is why it must stay below 255.
  return SoundBytes()
      .Tag("OggS")
      .U8(0)
      .U8(sequence == 0 ? 2 : 0)
      .U64(granule)
      .U32(serial)
      .U32(sequence)
      .U32(0)
      .U8(1)
      .U8(static_cast<uint8_t>(packet.size()))
      .Append(packet)
      .Take();
}

inline std::vector<uint8_t> VorbisIdHeader(uint8_t channels, uint32_t frequency) {
  return SoundBytes()
      .U8(1)
      .Tag("vorbis")
      .U32(0)
      .U8(channels)
      .U32(frequency)
      .U32(0)
      .U32(128000)
      .U32(0)
      .U8(0xB8)
      .U8(1)
      .Take();
}

}  // namespace bw::engine::test
