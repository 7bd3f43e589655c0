/*
 * Steps the current scene at a fixed rate and moves the installed manual clock along with it.
 * RunFrame advances the clock before the scene, so game code sees the frame's new time.
 */
#include "platform/headless/headless_runner.h"

#include <memory>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace bw::platform {

HeadlessRunner::HeadlessRunner(int64_t startUtcMicros) {
  auto clock = std::make_unique<engine::ManualClock>(startUtcMicros);
  // The raw pointer is taken before the move hands the clock over.
  clock_ = clock.get();
  engine::Clock::Install(std::move(clock));
}

void HeadlessRunner::RunFrame() {
  // 1e6 / 60 is not whole: carry the remainder so 60 frames are exactly one second.
  frameMicrosRemainder_ += 1000000;
  // Three frames step 16666, 16667 and 16667 microseconds, with remainders 40, 20 and 0.
  int64_t step = frameMicrosRemainder_ / FramesPerSecond;
  frameMicrosRemainder_ -= step * FramesPerSecond;
  clock_->AdvanceMicros(step);
  engine::Scene::Current().RunFrame(1.0f / FramesPerSecond);
  ++frames_;
}

void HeadlessRunner::RunFrames(int64_t count) {
  for (int64_t i = 0; i < count && !engine::Application::quitRequested(); ++i) RunFrame();
}

void HeadlessRunner::JumpClock(double seconds) { clock_->AdvanceSeconds(seconds); }

}  // namespace bw::platform
