// The SDL window with its OpenGL 3.3 core context, or the same context without
// a display when the video driver is "offscreen". Opening it installs the
// applier of the platform settings (screen saver, vertical sync).
#pragma once

#include <string>

struct SDL_Window;

namespace bw::platform {

struct WindowConfig {
  std::string title = "Beltworks";
  int width = 450;  // window units
  int height = 800;
  // Use the offscreen video driver: a real GL context with nothing shown.
  bool offscreen = false;
  // Multisampling of the window's framebuffer; dropped when the driver refuses it.
  int samples = 4;
};

class GlWindow {
 public:
  GlWindow() = default;
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // True when a desktop display can be reached (X11 or Wayland), or the video
  // driver was chosen explicitly through SDL_VIDEODRIVER.
  static bool DisplayAvailable();
  // True when SDL_VIDEODRIVER asks for the offscreen driver.
  static bool OffscreenRequested();

  // False, with an error line, when SDL's video or a GL 3.3 core context cannot be had.
  bool Open(const WindowConfig& config);
  bool offscreen() const { return offscreen_; }
  // Samples per pixel the window's framebuffer got (0 without multisampling).
  int samples() const { return samples_; }

  void DrawableSize(int& width, int& height) const;
  // In window units, the coordinates of mouse events.
  void WindowSize(int& width, int& height) const;
  // Drawable pixels per window unit (2 on a high-DPI screen).
  float PixelScale() const;
  void Swap();
  // Blocks until the driver has finished every command given so far (timings).
  void WaitIdle() const;
  // While paused the screen may sleep; playing again applies the settings.
  void SetScreenSaverAllowed(bool allowed);

 private:
  void Close();
  bool CreateWindowAndContext(const WindowConfig& config, int samples);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool ownsVideo_ = false;
  int samples_ = 0;
  void* frameFence_ = nullptr;  // the last presented frame's, a GLsync
};

}  // namespace bw::platform
