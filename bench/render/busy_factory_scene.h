// A stand-in for the full factory view with every floor open: ten floors of
// low-poly machines beside a three-section textured belt, an animated arm,
// 40 products riding the belt, crates, a worker and a truck, three particle
// effects, ten floating amounts on world canvases and a HUD of panels,
// buttons and texts, under the game's orthographic camera angle.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace bw::bench {

class BusyFactoryScene {
 public:
  static constexpr int kProducts = 40;

  // Writes the textures and sprites into `root` and makes it the resource root.
  explicit BusyFactoryScene(const std::filesystem::path& root);
  // Takes every object out of the scene again, so the next run starts empty.
  ~BusyFactoryScene();
  BusyFactoryScene(const BusyFactoryScene&) = delete;
  BusyFactoryScene& operator=(const BusyFactoryScene&) = delete;
  // One frame's worth of motion: products along the belt, the arm, the worker.
  void Animate(float seconds);

 private:
  std::vector<engine::GameObject*> products_;
  engine::GameObject* arm_ = nullptr;
  engine::GameObject* worker_ = nullptr;
  engine::Material belt_;
  float time_ = 0.0f;
};

}  // namespace bw::bench
