// Where the renderer draws: the letterboxed part of the window's own
// framebuffer (multisampled when the window got samples), read back for
// screenshots; the sun's depth map; and the ground's shadow mask.
#pragma once

#include "platform/sdl/letterbox.h"
#include "platform/sdl/png_file.h"

namespace bw::platform {

class FrameTarget {
 public:
  // The picture fills `box` of a drawable of that size.
  void SetViewport(const Letterbox& box, int drawableWidth, int drawableHeight);
  // Binds the window's framebuffer with the viewport and scissor on the picture.
  void BindForDrawing() const;
  // Black bars around the picture.
  void ClearBars() const;
  // The picture drawn so far (before the swap), top row first.
  bool Read(RgbaImage& image) const;

  const Letterbox& box() const { return box_; }
  int width() const { return box_.width; }
  int height() const { return box_.height; }

 private:
  Letterbox box_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
};

// A square texture drawn off screen and sampled filtered: the sun's depth map
// (sampled by comparison) or the ground's single-channel shadow mask.
class TextureTarget {
 public:
  enum class Kind : uint8_t { Depth, Mask };

  explicit TextureTarget(Kind kind) : kind_(kind) {}
  TextureTarget(const TextureTarget&) = delete;
  TextureTarget& operator=(const TextureTarget&) = delete;
  ~TextureTarget();

  bool Ensure(int size);
  void Bind() const;
  unsigned texture() const { return texture_; }
  int size() const { return size_; }

 private:
  Kind kind_;
  unsigned fbo_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace bw::platform
