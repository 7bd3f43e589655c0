// Runs the game in an SDL window (or the offscreen driver's invisible one):
// each frame the events become input and application calls, the scene runs
// one frame and the renderer draws it letterboxed into the window. On a
// display frames follow the real clock and vertical sync; offscreen they are
// fixed 1/60 s steps on a manual wall clock, as headless runs are, so
// screenshots and render tests come out the same every time. Minimising or
// hiding the window pauses the game: no frames run until it is restored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/render_targets.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_lifecycle.h"

namespace bw::platform {

class HeadlessRunner;
class OffsetClock;

struct WindowRunConfig {
  int logicalWidth = 450;  // the game's screen, fixed for the run
  int logicalHeight = 800;
  bool offscreen = false;
  int samples = 4;  // multisampling of the picture; 0 for none
};

class WindowRunner {
 public:
  WindowRunner();
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;
  ~WindowRunner();

  // The open runner, for the console's screenshot; nullptr in headless runs.
  static WindowRunner* Active();

  // Window, GL context, renderer, clock and sound. False (logged) when the
  // window or a GL 3.3 context cannot be had; the game must not start then.
  bool Open(const WindowRunConfig& config);

  // One frame; while paused, waits a little for the events that resume instead.
  void RunFrame();
  // One frame whose pointer and touches `setInput` sets once the frame's
  // events are in (the console's drag and pinch), so the frame sees them as a
  // headless one would; the player's mouse and touches are ignored during
  // such frames. While paused it waits for the frame to run, as RunFrames does.
  void RunInputFrame(const std::function<void()>& setInput);
  void RunFrames(int64_t count);
  // Until the window closes or the game quits; `betweenFrames` runs before each frame.
  void Run(const std::function<void()>& betweenFrames = {});
  void JumpClock(double seconds);
  int64_t frames() const { return frames_; }
  // What the last drawn frame cost the renderer (draw calls and batches).
  const RenderStats& renderStats() const { return renderer_.stats(); }

  // Timings: one frame, or a bare one (a clear and a swap, what any frame costs
  // on this driver now), each waited for until the driver has finished it.
  struct Timing {
    double ms = 0;
    double cpuMs = 0;  // of every thread, the driver's too: what it costs whatever else the machine does
  };
  Timing TimeFrame();
  Timing TimeBareFrame();

  // Draws the game as it is now and writes the picture; false with a log line.
  bool SaveScreenshot(const std::string& path);
  // The picture as it is now, top row first.
  bool Capture(RgbaImage& image);

 private:
  // False when no frame ran (closed, quitting or paused).
  bool Step(const std::function<void()>& setInput);
  void HandleEvent(const SDL_Event& event);
  void UpdateView();
  void DrawAndPresent();

  WindowRunConfig config_;
  GlWindow window_;
  FrameTarget target_;
  SceneRenderer renderer_;
  engine::UiDrawList ui_;
  SdlInput input_;
  Letterbox box_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  std::unique_ptr<HeadlessRunner> fixedSteps_;  // offscreen
  OffsetClock* clock_ = nullptr;                // on a display
  uint64_t lastCounter_ = 0;
  int64_t frames_ = 0;
  WindowLifecycle lifecycle_{[this] { input_.Reset(); }};
  bool wasPaused_ = false;
  bool open_ = false;
};

}  // namespace bw::platform
