/*
 * Drives the game from an SDL window. Open builds the window, renderer and time source and must
 * succeed first, since Step does nothing until then. RunFrame, RunInputFrame, RunFrames and Run
 * all go through Step, which drains the events, runs one scene frame and draws it. HandleEvent
 * passes window changes to the lifecycle and other events to the input; Step then learns the
 * outcome from the application's paused and quit flags.
 */
#include "platform/sdl/window_runner.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>

#include "engine/audio/audio_backend.h"
#include "engine/camera/screen.h"
#include "engine/log/debug.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "platform/headless/headless_runner.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/mixer_audio_backend.h"
#include "platform/sdl/offset_clock.h"

namespace bw::platform {

using engine::Application;
using engine::Debug;

namespace {

// Not an owner: set at the end of a successful Open and cleared by the destructor. A second runner
// that opens takes the place of the first.
WindowRunner* active = nullptr;

// A frame after a long stall (a dragged window, a debugger) counts as this
// much game time; the wall clock still tells timers the truth.
constexpr float kMaxFrameSeconds = 0.25f;
// While paused, how long to wait for an event before looking again.
constexpr int kPausedWaitMs = 100;

}  // namespace

WindowRunner::WindowRunner() = default;

WindowRunner::~WindowRunner() {
  // A runner that a later one has replaced must not clear its successor's entry.
  if (active == this) active = nullptr;
}

WindowRunner* WindowRunner::Active() { return active; }

bool WindowRunner::Open(const WindowRunConfig& config) {
  config_ = config;
  WindowConfig wc;
  wc.width = config.logicalWidth;
  wc.height = config.logicalHeight;
  wc.offscreen = config.offscreen;
  wc.samples = config.samples;
  // The window comes first because the renderer's shaders need its GL context to build.
  if (!window_.Open(wc)) return false;
  if (!renderer_.Init()) {
    Debug::LogError("The renderer's shaders do not build on this GL driver");
    return false;
  }
  engine::Screen::SetSize(config.logicalWidth, config.logicalHeight);
  UpdateView();

  // Read from the system clock itself, as the start time of the fixed-step runner.
  int64_t now = engine::SystemClock().UtcNowMicros();
  if (window_.offscreen()) {
    fixedSteps_ = std::make_unique<HeadlessRunner>(now);
  } else {
    auto clock = std::make_unique<OffsetClock>();
    // The raw pointer is taken before ownership moves to engine::Clock, so clock_ is usable only
    // while that clock stays installed.
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
    // Offscreen runs stay silent: they make pictures, often many at once.
    if (auto mixer = MixerAudioBackend::Open()) engine::AudioBackend::Install(std::move(mixer));
  }
  // Counting starts after all the set-up, so the first frame's delta does not include the loading
  // time.
  lastCounter_ = SDL_GetPerformanceCounter();
  open_ = true;
  active = this;
  return true;
}

// Runs on opening and on each size change. Input, screen mapping and render target all take the
// same box_, so a new box must reach all three or touches would miss what is drawn.
void WindowRunner::UpdateView() {
  window_.DrawableSize(drawableWidth_, drawableHeight_);
  if (window_.offscreen()) {
    // No window to fit: the picture is the logical screen, pixel for pixel.
    drawableWidth_ = config_.logicalWidth;
    drawableHeight_ = config_.logicalHeight;
  }
  box_ = Letterbox::Fit(drawableWidth_, drawableHeight_, config_.logicalWidth, config_.logicalHeight);
  int windowWidth = 0, windowHeight = 0;
  window_.WindowSize(windowWidth, windowHeight);
  const float scale = window_.PixelScale();
  input_.SetView(box_, scale, windowWidth, windowHeight, drawableHeight_, config_.logicalWidth,
                 config_.logicalHeight);
  // Letterboxing is affine: two points give the whole mapping, for the console's locate.
  const engine::Vector2 origin =
      box_.ToWindow({0, 0}, scale, config_.logicalWidth, config_.logicalHeight, drawableHeight_);
  // The second argument is the scale per logical unit: if (0,0) maps to (50,20) and (1,1) to
  // (51.5,21.5), it is (1.5,1.5).
  engine::Screen::SetWindowMapping(
      origin,
      box_.ToWindow({1, 1}, scale, config_.logicalWidth, config_.logicalHeight, drawableHeight_) - origin);
  target_.SetViewport(box_, drawableWidth_, drawableHeight_);
}

void WindowRunner::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      lifecycle_.Apply(WindowChange::Close);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      lifecycle_.Apply(WindowChange::Hidden);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle_.Apply(WindowChange::Shown);
      return;
    case SDL_WINDOWEVENT:
      break;
    default:
      input_.Handle(e);
      return;
  }
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lifecycle_.Apply(WindowChange::FocusGained);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      lifecycle_.Apply(WindowChange::FocusLost);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      lifecycle_.Apply(WindowChange::Minimized);
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      lifecycle_.Apply(WindowChange::Hidden);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      lifecycle_.Apply(WindowChange::Restored);
      break;
    case SDL_WINDOWEVENT_SHOWN:
      lifecycle_.Apply(WindowChange::Shown);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateView();
      break;
    default:
      break;
  }
  // Minimised and hidden may both arrive for one pause; comparing with the last known state makes
  // this work run once per change.
  if (Application::isPaused() != wasPaused_) {
    wasPaused_ = Application::isPaused();
    // While paused the screen may sleep; the game's own setting returns with it.
    window_.SetScreenSaverAllowed(wasPaused_);
    // Restarting the count keeps the time spent paused out of the next frame's delta.
    if (!wasPaused_) lastCounter_ = SDL_GetPerformanceCounter();
  }
}

void WindowRunner::RunFrame() { Step({}); }

void WindowRunner::RunInputFrame(const std::function<void()>& setInput) {
  // Step is true only after a frame ran, so setInput takes effect in exactly one frame unless the
  // game closes first. Paused passes wait inside Step, which keeps this loop from spinning.
  while (open_ && !Application::quitRequested())
    if (Step(setInput)) return;
}

bool WindowRunner::Step(const std::function<void()>& setInput) {
  if (!open_ || Application::quitRequested()) return false;
  if (clock_) clock_->Latch();
  SDL_Event e;
  if (Application::isPaused()) {
    // Sleeps until an event comes or the wait runs out, then drains the queue. Even if the event
    // resumed the game, the frame is left to the next call.
    if (SDL_WaitEventTimeout(&e, kPausedWaitMs)) {
      HandleEvent(e);
      while (SDL_PollEvent(&e)) HandleEvent(e);
    }
    return false;
  }
  input_.BeginFrame(static_cast<bool>(setInput));
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // The events just handled may have paused or quit the game, so both flags are asked again before
  // the scene runs.
  if (Application::quitRequested() || Application::isPaused()) return false;
  input_.EndEvents();
  if (setInput) setInput();

  if (fixedSteps_) {
    fixedSteps_->RunFrame();
  } else {
    // Counter ticks divided by ticks per second: 160,000 ticks at 10 MHz give 0.016 s. A stall of
    // 3 s is cut to 0.25 s by the clamp below.
    uint64_t counter = SDL_GetPerformanceCounter();
    auto seconds = static_cast<float>(static_cast<double>(counter - lastCounter_) /
                                      static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = counter;
    engine::Scene::Current().RunFrame(std::clamp(seconds, 0.0f, kMaxFrameSeconds));
  }
  ++frames_;
  DrawAndPresent();
  return true;
}

void WindowRunner::RunFrames(int64_t count) {
  // Stepping i back while paused cancels the loop's increment. A quit ends the loop early, with
  // fewer than `count` frames run.
  for (int64_t i = 0; i < count && open_ && !Application::quitRequested(); ++i) {
    RunFrame();
    // Paused frames do not count: the game waits with the player.
    if (Application::isPaused()) --i;
  }
}

// betweenFrames also runs on paused passes, about every 100 ms when no events arrive. If it asks
// to quit, Step sees that and runs no frame.
void WindowRunner::Run(const std::function<void()>& betweenFrames) {
  while (open_ && !Application::quitRequested()) {
    if (betweenFrames) betweenFrames();
    RunFrame();
  }
}

namespace {

// CPU time of all the process's threads together: 2 s and 500,000,000 ns give 2500 ms.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times `frame` once the driver has finished it.
template <typename Frame>
WindowRunner::Timing Timed(const GlWindow& window, Frame frame) {
  uint64_t start = SDL_GetPerformanceCounter();
  double cpu = ProcessCpuMs();
  frame();
  // GL calls may return before the driver has done the work; without this wait the time would
  // cover little more than queuing it.
  window.WaitIdle();
  return {static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
              static_cast<double>(SDL_GetPerformanceFrequency()),
          ProcessCpuMs() - cpu};
}

}  // namespace

WindowRunner::Timing WindowRunner::TimeFrame() {
  // RunFrames(1) rather than RunFrame, which would return without a frame while paused.
  return Timed(window_, [&] { RunFrames(1); });
}

WindowRunner::Timing WindowRunner::TimeBareFrame() {
  return Timed(window_, [&] {
    target_.BindForDrawing();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window_.Swap();
  });
}

// Open sets one of the two, by whether the window is offscreen; before that the jump does nothing.
void WindowRunner::JumpClock(double seconds) {
  if (fixedSteps_)
    fixedSteps_->JumpClock(seconds);
  else if (clock_)
    clock_->AdvanceSeconds(seconds);
}

void WindowRunner::DrawAndPresent() {
  target_.ClearBars();
  // The UI list is rebuilt before Render, which draws from it; skipping this would show the
  // previous frame's UI.
  ui_.Build();
  renderer_.Render(engine::Scene::Current(), target_, &ui_);
  window_.Swap();
}

// Renders anew, so changes since the last frame are in the picture. There is no swap and no scene
// step, so neither the window nor the frame count moves on.
bool WindowRunner::Capture(RgbaImage& image) {
  if (!open_) return false;
  ui_.Build();
  renderer_.Render(engine::Scene::Current(), target_, &ui_);
  return target_.Read(image);
}

// Both ways to fail are logged with the path: a runner that is not open, and a file that cannot be
// written.
bool WindowRunner::SaveScreenshot(const std::string& path) {
  RgbaImage image;
  std::string error;
  if (!Capture(image)) {
    Debug::LogError("Screenshot " + path + ": nothing to capture");
    return false;
  }
  if (!WritePng(path, image, error)) {
    Debug::LogError("Screenshot " + path + ": " + error);
    return false;
  }
  return true;
}

}  // namespace bw::platform
