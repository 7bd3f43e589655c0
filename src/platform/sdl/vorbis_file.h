// Ogg Vorbis files decoded whole with libvorbisfile (from Debian, and fuzzed
// by its authors): stb_vorbis freed wild pointers on damaged headers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bw::platform {

struct VorbisPcm {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;  // interleaved frames
};

// The longest sound decoded, in sample frames at 48 kHz: a damaged stream of a
// few bytes can claim hours of audio.
constexpr int64_t kMaxVorbisFrames = int64_t{600} * 48000;

// The whole stream (its first section's format), or nullopt when its headers
// do not read as Ogg Vorbis. A stream that breaks off keeps the pages before
// the break, none of a page cut short.
std::optional<VorbisPcm> DecodeVorbis(std::span<const uint8_t> bytes);

}  // namespace bw::platform
