/*
 * Manages the framebuffers the renderer draws into: the window's own, limited to the letterbox,
 * and square off-screen textures. FrameTarget owns no GL objects and works from the box last given
 * to SetViewport. TextureTarget creates its texture and framebuffer on the first Ensure, which
 * must succeed before Bind. Both change the global GL binding, so a pass has to bind its target
 * again after another was used.
 */
#include "platform/sdl/render_targets.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/debug.h"
#include "platform/sdl/gl.h"

namespace bw::platform {

namespace {

// Tests whichever framebuffer is bound now, so the caller binds first; `what` is only for the log.
bool Complete(const char* what) {
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  engine::Debug::LogError(std::string(what) + " framebuffer incomplete (status " + std::to_string(status) +
                          ")");
  return false;
}

}  // namespace

void FrameTarget::SetViewport(const Letterbox& box, int drawableWidth, int drawableHeight) {
  box_ = box;
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
}

void FrameTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(box_.x, box_.y, box_.width, box_.height);
  // glClear ignores the viewport; the scissor is what keeps a clear inside the picture.
  glScissor(box_.x, box_.y, box_.width, box_.height);
  glEnable(GL_SCISSOR_TEST);
}

void FrameTarget::ClearBars() const {
  if (box_.width == drawableWidth_ && box_.height == drawableHeight_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The clear covers the whole window, picture included, so it has to come before drawing. The
  // scissor stays off until BindForDrawing.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool FrameTarget::Read(RgbaImage& image) const {
  if (box_.width <= 0 || box_.height <= 0) return false;
  image.width = box_.width;
  image.height = box_.height;
  const size_t row = static_cast<size_t>(box_.width) * 4;
  image.pixels.resize(row * static_cast<size_t>(box_.height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Rows are packed tightly, whatever alignment was set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(box_.x, box_.y, box_.width, box_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL counts rows from the bottom; files and people from the top.
  std::vector<uint8_t> swap(row);
  // Swaps rows from both ends inward; with an odd height the middle row stays put.
  for (int y = 0; y < box_.height / 2; ++y) {
    uint8_t* a = &image.pixels[static_cast<size_t>(y) * row];
    uint8_t* b = &image.pixels[static_cast<size_t>(box_.height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  // The picture is opaque whatever blending left in its alpha.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return true;
}

TextureTarget::~TextureTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool TextureTarget::Ensure(int size) {
  // A repeated call with the same size keeps the contents. After a failure size_ is 0, so the next
  // call tries again.
  if (size == size_ && fbo_) return true;
  const bool depth = kind_ == Kind::Depth;
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (depth) {
    // 16 bits resolve millimetres over the map's depth range, at half the memory and fetch cost.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Filtered comparison: the driver compares the four nearest texels and blends
    // the results, which turns the map's stair steps into soft edges in one tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup gives 1 where the reference depth is no farther than the stored one, that is, where
    // light arrives.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture_, 0);
  if (depth) {
    // There is no colour attachment, so colour drawing and reading are switched off for this
    // framebuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  bool ok = Complete(depth ? "Shadow" : "Mask");
  // The window's framebuffer is left bound, so callers still need Bind before drawing here.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  size_ = ok ? size : 0;
  return ok;
}

void TextureTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
}

}  // namespace bw::platform
