// The bytes of the sound files the game reads: 16-bit PCM WAV for the short
// effects, Ogg Vorbis for the music, which the game streams as it plays.
#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

namespace sound {

// Mono 16-bit PCM at kRate; samples beyond full scale are an error upstream.
std::vector<uint8_t> WavBytes(const Samples& mono);

// Stereo Ogg Vorbis at kRate and the given VBR quality (0 to 1); empty if the
// encoder refuses. The serial number is fixed so the bytes do not change between builds.
std::vector<uint8_t> OggVorbisBytes(const Samples& left, const Samples& right, float quality);

}  // namespace sound
