/*
 * Builds whole sound files in memory and returns them as byte vectors, without touching the disk.
 * The WAV path writes the header fields and the samples by hand, while the Vorbis path drives
 * libvorbis and libogg. There, samples pass from the analysis buffer into blocks, then packets,
 * then pages, and finished pages are appended to the output. The codec objects depend on one
 * another, so they are set up in a fixed order.
 */
#include "sound_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// Low byte first, as RIFF wants: Put(b, 0x1234, 2) appends 0x34 and then 0x12. `bytes` must not
// exceed 4, because shifting a 32-bit value by 32 or more is undefined.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The page points into memory owned by the stream, so its bytes are copied out before the next
// libogg call can reuse it.
void PutPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> WavBytes(const Samples& mono) {
  // Two bytes a sample. For 1000 samples this is 2000, the RIFF size field is 2036 (the 44-byte
  // header less its first 8 bytes, plus the data) and the file is 2044 bytes long.
  const auto dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  Put(b, 36 + dataBytes, 4);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put(b, 16, 4);
  Put(b, 1, 2);  // PCM
  Put(b, 1, 2);  // mono
  Put(b, kRate, 4);
  Put(b, kRate * 2, 4);
  Put(b, 2, 2);
  Put(b, 16, 2);
  PutTag(b, "data");
  Put(b, dataBytes, 4);
  for (float x : mono) {
    // Clamping comes before scaling so that 1.5 becomes 32767 instead of wrapping to a negative
    // value. The scale is symmetric: -1 gives -32767.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    Put(b, static_cast<uint16_t>(v), 2);
  }
  return b;
}

std::vector<uint8_t> OggVorbisBytes(const Samples& left, const Samples& right, float quality) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kRate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet id, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &id, &commentPacket, &codebooks);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  // The audio starts on a page of its own, as the decoders expect.
  while (ogg_stream_flush(&stream, &page) != 0) PutPage(out, page);

  constexpr std::size_t kChunk = 4096;
  // The shorter channel sets the length, so neither copy below reads past its end.
  const std::size_t frames = std::min(left.size(), right.size());
  for (std::size_t at = 0; at <= frames; at += kChunk) {
    const std::size_t n = std::min(kChunk, frames - at);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      std::copy_n(left.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
      std::copy_n(right.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[1]);
    }
    // A write of 0 frames marks the end of the stream.
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    // One write can give no block or several, since the encoder holds samples back to overlap its
    // windows; hence the nested loops that drain blocks, packets and pages in turn.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) PutPage(out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) PutPage(out, page);

  // Torn down in the reverse order of set-up: the block and the analysis state still refer to
  // `info`, so it is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace sound
