// The order in which start-up initialises the game, and the order of the
// per-frame steps. The game's composition root installs it before the launch
// object starts; Launch only runs it, so the core names no manager above it.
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

struct StartUpOrder {
  // Before the loading window opens.
  std::span<const StartUpStep> basic;
  // The reference tables, while the loading window shows.
  std::span<const StartUpStep> tables;
  // Managers, in the binding order of start-up (Launch::InitLogic).
  std::span<const StartUpStep> logic;
  // Scene-side managers (Launch::InitView), before the path-finding scan.
  std::span<const StartUpStep> view;
  // Once per frame while the run state is Game: the managers, then the views.
  std::span<const StartUpStep> frame;
  std::span<const StartUpStep> viewFrame;
  // After all per-frame updates, every frame, whatever the run state.
  std::span<const StartUpStep> afterFrame;
  // With true when the application goes to the background and at quit (before
  // the final save), with false when it comes back and once after start-up.
  std::span<const PauseStep> pause;
};

class StartUp {
 public:
  // Replaces the whole order; until the first call start-up runs no step.
  static void Install(const StartUpOrder& order);
  static const StartUpOrder& Order();
};

}  // namespace bw
