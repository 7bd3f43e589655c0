#include "platform/sdl/vorbis_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bw::platform {

namespace {

// libvorbisfile reads through these callbacks; the file is already in memory.
struct MemoryFile {
  std::span<const uint8_t> bytes;
  size_t position = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (file->bytes.size() - file->position) / size);
  std::memcpy(out, file->bytes.data() + file->position, items * size);
  file->position += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  const auto size = static_cast<ogg_int64_t>(file->bytes.size());
  ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(file->position)
                     : whence == SEEK_END ? size
                                          : 0;
  if (offset < -base || offset > size - base) return -1;
  file->position = static_cast<size_t>(base + offset);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

}  // namespace

std::optional<VorbisPcm> DecodeVorbis(std::span<const uint8_t> bytes) {
  MemoryFile file{bytes};
  OggVorbis_File vorbis;
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) return std::nullopt;
  VorbisPcm pcm;
  if (const vorbis_info* info = ov_info(&vorbis, -1)) {
    pcm.channels = info->channels;
    pcm.rate = static_cast<int>(info->rate);
  }
  if (pcm.channels <= 0 || pcm.rate <= 0) {
    ov_clear(&vorbis);
    return std::nullopt;
  }
  const size_t limit = static_cast<size_t>(kMaxVorbisFrames) * static_cast<size_t>(pcm.channels);
  char buffer[4096];
  int section = 0;
  int playing = -1;  // the section whose format pcm has
  for (;;) {
    const long got = ov_read(&vorbis, buffer, sizeof(buffer), 0, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: play on after it
    if (got <= 0) break;           // the end, or damage past which nothing is readable
    // A chained stream may change its format; only the first section is played.
    if (playing < 0) playing = section;
    if (section != playing || pcm.samples.size() >= limit) break;
    const size_t count = static_cast<size_t>(got) / sizeof(int16_t);
    const size_t at = pcm.samples.size();
    pcm.samples.resize(at + count);
    std::memcpy(pcm.samples.data() + at, buffer, count * sizeof(int16_t));
  }
  ov_clear(&vorbis);
  pcm.samples.resize(pcm.samples.size() - pcm.samples.size() % static_cast<size_t>(pcm.channels));
  return pcm;
}

}  // namespace bw::platform
