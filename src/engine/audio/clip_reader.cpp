/*
 * Turns a clip's stored audio into interleaved stereo floats behind one interface, choosing the
 * reader by the clip's encoding. PCM is converted sample by sample from the clip's buffer; Vorbis
 * goes through libvorbisfile, which fetches its bytes through the MemoryFile callbacks. Both
 * readers share ownership of the clip, so its bytes outlive the reading, and both keep their
 * position between Read calls.
 */
#include "engine/audio/clip_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace bw::engine {

namespace {

class PcmReader : public ClipReader {
 public:
  explicit PcmReader(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

  std::size_t Read(float* out, std::size_t frames) override {
    const std::size_t total = static_cast<std::size_t>(clip_->samples());
    // next_ never passes total, so the subtraction cannot wrap; at the end count is 0.
    const std::size_t count = std::min(frames, total - next_);
    const auto channels = static_cast<std::size_t>(clip_->channels());
    const uint8_t* data = clip_->data().data();
    const bool wide = clip_->bitsPerSample() == 16;
    for (std::size_t i = 0; i < count; ++i) {
      // Counts samples, not bytes: stereo frame 3 starts at sample 6, which is byte 12 when
      // 16-bit.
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
    // Silence is 128 in 8-bit data, so 0 maps to -1 and 255 to about 0.992.
    if (!wide) return static_cast<float>(data[index] - 128) / 128.0f;
    // The cast restores the sign: bytes 00 80 join to 32768, which becomes -32768 and then -1.0.
    const auto value = static_cast<int16_t>(data[2 * index] | data[2 * index + 1] << 8);
    return static_cast<float>(value) / 32768.0f;
  }

  std::shared_ptr<const AudioClip> clip_;
  std::size_t next_ = 0;
};

// libvorbisfile (from Debian, and fuzzed by its authors) reads the clip's bytes
// in place through these; stb_vorbis freed wild pointers on damaged headers.
struct MemoryFile {
  const std::vector<uint8_t>* bytes;
  std::size_t position = 0;
};

std::size_t ReadBytes(void* out, std::size_t size, std::size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  // Only whole items count, as with fread: 10 bytes left and a size of 4 give 2 items, and 2 bytes
  // stay unread.
  const std::size_t items = std::min(count, (file->bytes->size() - file->position) / size);
  std::memcpy(out, file->bytes->data() + file->position, items * size);
  file->position += items * size;
  return items;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  const auto size = static_cast<ogg_int64_t>(file->bytes->size());
  const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(file->position)
                           : whence == SEEK_END ? size
                                                : 0;
  // Checked before adding, so a huge offset cannot overflow. With 100 bytes and position 30,
  // SEEK_CUR takes -30 to 70. ReadBytes relies on the position never passing the size.
  if (offset < -base || offset > size - base) return -1;
  file->position = static_cast<std::size_t>(base + offset);
  return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

class VorbisReader : public ClipReader {
 public:
  // Null when the headers do not read as Ogg Vorbis.
  static std::unique_ptr<VorbisReader> Open(std::shared_ptr<const AudioClip> clip) {
    // On the heap before opening, because the decoder keeps the address of file_; the object must
    // not move afterwards.
    std::unique_ptr<VorbisReader> reader(new VorbisReader(std::move(clip)));
    const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    if (ov_open_callbacks(&reader->file_, &reader->vorbis_, nullptr, 0, callbacks) != 0) return nullptr;
    // From here the destructor must release the decoder, even when the channel check below fails.
    reader->opened_ = true;
    const vorbis_info* info = ov_info(&reader->vorbis_, -1);
    if (!info || info->channels < 1) return nullptr;
    reader->channels_ = info->channels;
    return reader;
  }
  ~VorbisReader() override {
    if (opened_) ov_clear(&vorbis_);
  }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  std::size_t Read(float* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames) {
      float** pcm = nullptr;
      int section = 0;
      // One call may return fewer frames than asked, so the loop goes on. pcm points at the
      // decoder's own buffers, which the next call may overwrite.
      const long got = ov_read_float(&vorbis_, &pcm,
                                     static_cast<int>(std::min<std::size_t>(frames - done, 4096)), &section);
      if (got == OV_HOLE) continue;  // a gap in the data: play on after it
      if (got <= 0) break;           // the end, or damage past which nothing is readable
      // A chained stream may change its layout; it ends where it does.
      const vorbis_info* info = ov_info(&vorbis_, section);
      if (!info || info->channels != channels_) break;
      // Mono goes to both sides; of more than two channels only the first two are used.
      const float* right = channels_ > 1 ? pcm[1] : pcm[0];
      for (long i = 0; i < got; ++i) {
        out[2 * done] = pcm[0][i];
        out[2 * done + 1] = right[i];
        ++done;
      }
    }
    return done;
  }

  void Rewind() override { ov_raw_seek(&vorbis_, 0); }

 private:
  explicit VorbisReader(std::shared_ptr<const AudioClip> clip)
      : clip_(std::move(clip)), file_{&clip_->data()} {}

  std::shared_ptr<const AudioClip> clip_;  // the decoder reads its bytes in place
  // Must be declared after clip_, because its initialiser reads clip_.
  MemoryFile file_;
  OggVorbis_File vorbis_{};
  bool opened_ = false;
  int channels_ = 0;
};

}  // namespace

std::unique_ptr<ClipReader> ClipReader::Open(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return nullptr;
  if (clip->encoding() == AudioEncoding::Pcm) return std::make_unique<PcmReader>(std::move(clip));
  return VorbisReader::Open(std::move(clip));
}

}  // namespace bw::engine
