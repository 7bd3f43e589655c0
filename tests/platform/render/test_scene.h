// A small factory corner built in code: ground, a red box, a blue cylinder, a
// striped belt whose texture scrolls, a crate riding it, and a fountain of
// yellow particles, under the game's orthographic camera angle (looking down
// toward -x and -z at 53 degrees).
#pragma once

#include "engine/camera/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/scene/game_object.h"

namespace bw::platform::test {

struct TestScene {
  static constexpr engine::Color kGround{0.55f, 0.75f, 0.45f};
  static constexpr engine::Color kRed{0.85f, 0.2f, 0.2f};
  static constexpr engine::Color kBlue{0.2f, 0.35f, 0.9f};
  static constexpr engine::Color kSparks{1.0f, 0.85f, 0.1f};
  static constexpr engine::Vector3 kRedBoxAt{-1.2f, 0.5f, 0.0f};
  static constexpr engine::Vector3 kCylinderAt{1.2f, 0.75f, 0.5f};
  static constexpr engine::Vector3 kBeltAt{0.0f, 0.05f, -2.5f};
  static constexpr engine::Vector3 kSparksAt{0.0f, 2.0f, 2.5f};

  engine::Camera* camera = nullptr;
  engine::GameObject* redBox = nullptr;
  engine::GameObject* crate = nullptr;
  engine::Material belt;
  engine::ParticleSystem* sparks = nullptr;

  static TestScene Build();
};

// A renderer with a primitive shape and its own material of that colour.
engine::MeshRenderer* AddShape(engine::GameObject* go, engine::PrimitiveType type, engine::Color color);

}  // namespace bw::platform::test
