#include "engine/audio/clip_reader.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// Only the in-memory decoder; its implementation comes with the header.
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace bw::engine {

namespace {

class PcmReader : public ClipReader {
 public:
  explicit PcmReader(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

  std::size_t Read(float* out, std::size_t frames) override {
    const std::size_t total = static_cast<std::size_t>(clip_->samples());
    const std::size_t count = std::min(frames, total - next_);
    const auto channels = static_cast<std::size_t>(clip_->channels());
    const uint8_t* data = clip_->data().data();
    const bool wide = clip_->bitsPerSample() == 16;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = (next_ + i) * channels;
      const float left = Sample(data, at, wide);
      out[2 * i] = left;
      out[2 * i + 1] = channels == 2 ? Sample(data, at + 1, wide) : left;
    }
    next_ += count;
    return count;
  }

  void Rewind() override { next_ = 0; }

 private:
  // 16-bit samples are signed little-endian, 8-bit ones unsigned.
  static float Sample(const uint8_t* data, std::size_t index, bool wide) {
    if (!wide) return static_cast<float>(data[index] - 128) / 128.0f;
    const auto value = static_cast<int16_t>(data[2 * index] | data[2 * index + 1] << 8);
    return static_cast<float>(value) / 32768.0f;
  }

  std::shared_ptr<const AudioClip> clip_;
  std::size_t next_ = 0;
};

class VorbisReader : public ClipReader {
 public:
  VorbisReader(std::shared_ptr<const AudioClip> clip, stb_vorbis* decoder)
      : clip_(std::move(clip)), decoder_(decoder), mono_(stb_vorbis_get_info(decoder).channels == 1) {}
  ~VorbisReader() override { stb_vorbis_close(decoder_); }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  std::size_t Read(float* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames) {
      // Asked for two channels, the decoder gives a mono stream's in the left one and zeros.
      const int got = stb_vorbis_get_samples_float_interleaved(decoder_, 2, out + 2 * done,
                                                               static_cast<int>(2 * (frames - done)));
      if (got <= 0) break;
      if (mono_)
        for (std::size_t i = done; i < done + static_cast<std::size_t>(got); ++i) out[2 * i + 1] = out[2 * i];
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

  void Rewind() override { stb_vorbis_seek_start(decoder_); }

 private:
  std::shared_ptr<const AudioClip> clip_;  // the decoder reads its bytes in place
  stb_vorbis* decoder_;
  bool mono_;
};

}  // namespace

std::unique_ptr<ClipReader> ClipReader::Open(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return nullptr;
  if (clip->encoding() == AudioEncoding::Pcm) return std::make_unique<PcmReader>(std::move(clip));
  const std::vector<uint8_t>& bytes = clip->data();
  int error = 0;
  stb_vorbis* decoder = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!decoder) return nullptr;
  return std::make_unique<VorbisReader>(std::move(clip), decoder);
}

}  // namespace bw::engine
