// The fixed order in which start-up initialises the managers, and the order of
// the managers' per-frame steps. Every manager joins the game here and nowhere
// else, so the order can be read (and reviewed) in one place.
#pragma once

#include <span>

namespace bw {

struct StartUpStep {
  const char* name;
  void (*run)();
};

struct PauseStep {
  const char* name;
  void (*run)(bool pause);
};

class StartUp {
 public:
  // Managers, in the binding order of start-up (Launch::InitLogic).
  static std::span<const StartUpStep> LogicSteps();
  // Scene-side managers (Launch::InitView), before the path-finding scan.
  static std::span<const StartUpStep> ViewSteps();
  // Once per frame while the run state is Game: the managers, then the views.
  static std::span<const StartUpStep> FrameSteps();
  static std::span<const StartUpStep> ViewFrameSteps();
  // After all per-frame updates, every frame, whatever the run state.
  static std::span<const StartUpStep> AfterFrameSteps();
  // With true when the application goes to the background and at quit (before
  // the final save), with false when it comes back and once after start-up.
  static std::span<const PauseStep> PauseSteps();
};

}  // namespace bw
