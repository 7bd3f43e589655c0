/*
 * Builds the scene that the render tests look at and returns handles to the parts they move or
 * change. Shapes go through AddShape, which gives each one a mesh and a material; the camera and
 * the particle system are configured directly.
 */
#include "test_scene.h"

#include "engine/render/primitive_mesh.h"

namespace bw::platform::test {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Vector3;

engine::MeshRenderer* AddShape(GameObject* go, PrimitiveType type, Color color) {
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(engine::PrimitiveMesh(type));
  // A material for each shape lets a test change one object's look without touching the others.
  Material m = Material::Create(go->name());
  m.SetColor(color);
  r->SetSharedMaterial(m);
  return r;
}

TestScene TestScene::Build() {
  TestScene s;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({7, 16, 10});
  cam->transform().SetEulerAngles({53, 215, 0});
  s.camera = cam->AddComponent<engine::Camera>();
  s.camera->SetOrthographic(true);
  s.camera->SetOrthographicSize(4.0f);
  s.camera->SetBackgroundColor({0.6f, 0.8f, 0.95f});

  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetLocalScale({30, 1, 30});
  AddShape(ground, PrimitiveType::Plane, kGround);

  s.redBox = GameObject::Create("RedBox");
  s.redBox->transform().SetPosition(kRedBoxAt);
  AddShape(s.redBox, PrimitiveType::Box, kRed);

  GameObject* cylinder = GameObject::Create("Cylinder");
  cylinder->transform().SetPosition(kCylinderAt);
  // With its centre at y 0.75 and a height of 1.5, the cylinder stands on the ground at 0.
  cylinder->transform().SetLocalScale({1, 1.5f, 1});
  AddShape(cylinder, PrimitiveType::Cylinder, kBlue);

  GameObject* belt = GameObject::Create("Belt");
  belt->transform().SetPosition(kBeltAt);
  belt->transform().SetLocalScale({4.4f, 0.1f, 1});
  engine::MeshRenderer* beltRenderer = AddShape(belt, PrimitiveType::Box, Color::white());
  // Tests scroll and rescale the belt's texture through this handle, so it has to be the material
  // the renderer draws with.
  s.belt = beltRenderer->sharedMaterial();
  s.belt.SetMainTexture("Atlas/Test/belt");
  s.belt.SetTextureScale(Material::kMainTex, {6, 1});

  s.crate = GameObject::Create("Crate");
  // The centre is at y 0.05 + 0.3 = 0.35; less half the crate's height, 0.25, its bottom rests on
  // the belt's top at 0.1.
  s.crate->transform().SetPosition(kBeltAt + Vector3{-1.5f, 0.3f, 0});
  s.crate->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  AddShape(s.crate, PrimitiveType::Box, {0.8f, 0.55f, 0.3f});

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform().SetPosition(kSparksAt);
  s.sparks = sparks->AddComponent<engine::ParticleSystem>();
  engine::ParticleSystem::Settings& p = s.sparks->settings();
  p.loop = true;
  p.startLifetime = {0.8f, 0.8f};
  p.startSpeed = {1.0f, 1.5f};
  p.startSize = {0.35f, 0.35f};
  p.startColor = kSparks;
  // At 120 a second and 0.8 s of life about 96 particles are alive, well under the limit of 200.
  p.rateOverTime = 120.0f;
  p.maxParticles = 200;
  p.seed = 7;
  Material sparkMaterial = Material::Create("Sparks");
  sparkMaterial.SetRenderQueue(Material::kTransparentQueue);
  s.sparks->SetSharedMaterial(sparkMaterial);
  s.sparks->Play();
  return s;
}

}  // namespace bw::platform::test
