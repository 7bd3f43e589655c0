// A scene with an animated object "Panel" and its child "Panel/Label" (which
// has a colour through a mesh renderer), a recorder of the clip events the
// panel's components receive, and a helper that runs frames at 60 fps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace bw::test {

struct RecordedEvent {
  std::string name;
  double time;  // scaled game time since the recorder was made
};

class EventRecorder : public engine::Component {
 public:
  void OnAnimationEvent(std::string_view name) override {
    events.push_back({std::string(name), engine::Time::time() - origin_});
    if (onEvent) onEvent(name);
  }
  std::vector<RecordedEvent> events;
  std::function<void(std::string_view)> onEvent;

 private:
  double origin_ = engine::Time::time();  // the clock runs on across the tests of one process
};

class AnimTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::ClearEntries();
    panel = scene.CreateGameObject("Panel");
    label = scene.CreateGameObject("Label", &panel->transform());
    labelRenderer = label->AddComponent<engine::MeshRenderer>();
    recorder = panel->AddComponent<EventRecorder>();
    animator = panel->AddComponent<engine::Animator>();
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // Parses the controller (failing the test when it does not parse) and gives it to the animator.
  // Warnings are logged once per process, so a test that looks for one names its controller.
  void Use(std::string_view json, std::string_view name = "Anim/Test") {
    auto controller = engine::AnimatorController::Parse(json, name);
    ASSERT_TRUE(controller);
    animator->SetController(controller);
  }
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) scene.RunFrame(dt);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : recorder->events) names.push_back(e.name);
    return names;
  }
  float LabelAlpha() const { return labelRenderer->GetColor().a; }

  engine::Scene scene;
  engine::GameObject* panel = nullptr;
  engine::GameObject* label = nullptr;
  engine::MeshRenderer* labelRenderer = nullptr;
  EventRecorder* recorder = nullptr;
  engine::Animator* animator = nullptr;
};

}  // namespace bw::test
