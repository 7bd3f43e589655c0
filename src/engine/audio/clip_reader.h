// Reads a clip's sample frames in order as float stereo at the clip's own rate:
// WAV straight from the clip's samples, Ogg Vorbis decoded a block at a time,
// so a long music loop stays compressed in memory while it plays.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace bw::engine {

class ClipReader {
 public:
  virtual ~ClipReader() = default;

  // A reader at the clip's start; null when the clip cannot be decoded.
  static std::unique_ptr<ClipReader> Open(std::shared_ptr<const AudioClip> clip);

  // Writes up to `frames` frames (left, right) to `out`; fewer only at the end.
  virtual std::size_t Read(float* out, std::size_t frames) = 0;
  // Back to the first frame.
  virtual void Rewind() = 0;
};

}  // namespace bw::engine
