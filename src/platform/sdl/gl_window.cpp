#include "platform/sdl/gl_window.h"

#include <SDL.h>
#ifdef __linux__
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdlib>
#include <cstring>

#include "engine/log/debug.h"
#include "engine/native/platform_settings.h"
#include "platform/sdl/gl.h"

namespace bw::platform {

using engine::Debug;
using engine::PlatformSettings;

namespace {

bool contextCurrent = false;

void ApplySettings() {
  if (PlatformSettings::neverSleep())
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  if (!contextCurrent) return;
  int interval = PlatformSettings::vSyncCount() > 0 ? 1 : 0;
  // Offscreen contexts have no vertical blank to wait for; failing there is expected.
  SDL_GL_SetSwapInterval(interval);
}

bool SoftwareRenderer() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
    if (std::strstr(renderer, name)) return true;
  return false;
}

// Mesa unloads its driver with the last context, leaving whatever the driver
// still pointed at unreachable, which leak checkers then report as ours.
// Keeping the driver loaded until the process ends costs nothing.
void PinGlDriver() {
#ifdef __linux__
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

bool GlWindow::DisplayAvailable() {
  return EnvSet("SDL_VIDEODRIVER") || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
}

bool GlWindow::OffscreenRequested() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::strcmp(driver, "offscreen") == 0;
}

GlWindow::~GlWindow() { Close(); }

bool GlWindow::Open(const WindowConfig& config) {
  Close();
  if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("SDL video: ") + SDL_GetError());
    return false;
  }
  ownsVideo_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;

  // The picture is drawn straight into the window's framebuffer: on software
  // GL, copying a framebuffer object into it costs more than drawing the frame.
  // The first window has no multisampling: software GL (Mesa's llvmpipe)
  // multisamples at several times the cost of the frame, and a multisampled
  // window would cost it start-up time and memory before we could tell. A
  // hardware driver gets a multisampled window in its place.
  if (CreateWindowAndContext(config, 0) && config.samples > 1 && !SoftwareRenderer()) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (!CreateWindowAndContext(config, config.samples)) CreateWindowAndContext(config, 0);
  }
  if (!context_) {
    Debug::LogError(std::string("OpenGL 3.3 core context: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  PinGlDriver();
  glGetIntegerv(GL_SAMPLES, &samples_);
  contextCurrent = true;
  PlatformSettings::SetApplier(&ApplySettings);
  return true;
}

bool GlWindow::CreateWindowAndContext(const WindowConfig& config, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config.width, config.height, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) return true;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

void GlWindow::Close() {
  if (context_) {
    if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
    frameFence_ = nullptr;
    PlatformSettings::SetApplier(nullptr);
    contextCurrent = false;
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (ownsVideo_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
  }
}

void GlWindow::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::WindowSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

float GlWindow::PixelScale() const {
  if (!window_) return 1.0f;
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

void GlWindow::Swap() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  // At most one frame in flight: without a display to wait for (the offscreen
  // driver, no vertical sync) the driver would otherwise queue frame after
  // frame, holding memory for each.
  if (frameFence_) {
    glClientWaitSync(static_cast<GLsync>(frameFence_), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
    glDeleteSync(static_cast<GLsync>(frameFence_));
  }
  frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlWindow::WaitIdle() const {
  if (context_) glFinish();
}

void GlWindow::SetScreenSaverAllowed(bool allowed) {
  if (allowed)
    SDL_EnableScreenSaver();
  else
    ApplySettings();
}

}  // namespace bw::platform
