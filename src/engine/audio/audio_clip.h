// A sound loaded from a WAV (PCM, 8 or 16 bit, mono or stereo) or an Ogg Vorbis
// file. WAV clips hold their samples; Vorbis clips hold the encoded file for
// the backend to decode and know their format and length from its headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bw::engine {

enum class AudioEncoding { Pcm, Vorbis };

class AudioClip {
 public:
  // The clip named after the file's stem; nullptr (logged) when the file is
  // missing or not a supported sound.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
  // The same from the file's bytes; the format is recognised by its signature.
  static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::span<const uint8_t> bytes);

  const std::string& name() const { return name_; }
  AudioEncoding encoding() const { return encoding_; }
  int32_t channels() const { return channels_; }
  // Sample frames per second.
  int32_t frequency() const { return frequency_; }
  // 8 or 16 for PCM, 0 for Vorbis.
  int32_t bitsPerSample() const { return bitsPerSample_; }
  // Sample frames in the clip; 0 when a Vorbis stream does not say.
  int64_t samples() const { return samples_; }
  // Seconds.
  float length() const;
  // PCM: interleaved little-endian frames (8-bit unsigned, 16-bit signed). Vorbis: the whole file.
  const std::vector<uint8_t>& data() const { return data_; }

 private:
  AudioClip() = default;

  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);
  static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::span<const uint8_t> bytes);

  std::string name_;
  AudioEncoding encoding_ = AudioEncoding::Pcm;
  int32_t channels_ = 0;
  int32_t frequency_ = 0;
  int32_t bitsPerSample_ = 0;
  int64_t samples_ = 0;
  std::vector<uint8_t> data_;
};

}  // namespace bw::engine
