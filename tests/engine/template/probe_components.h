// Components the template tests instantiate: they keep what their fields and
// life-cycle hooks gave them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/template/component_registry.h"
#include "engine/template/template_fields.h"

namespace bw::test {

struct Probe : engine::Component {
  float speed = -1.0f;
  int32_t count = -1;
  bool flag = false;
  std::string label = "unset";
  engine::GameObject* target = nullptr;
  std::vector<engine::GameObject*> points;

  float speedAtAwake = -2.0f;
  bool awoken = false;
  int enables = 0;

  void Load(const engine::TemplateFields& f) {
    speed = f.GetFloat("speed", speed);
    count = f.GetInt("count", count);
    flag = f.GetBool("flag", flag);
    label = f.GetString("label", label);
    target = f.GetObjectRef("target");
    points = f.GetObjectRefList("points");
  }
  void Awake() override {
    awoken = true;
    speedAtAwake = speed;
  }
  void OnEnable() override { ++enables; }
};

// No fields at all.
struct Plain : engine::Component {};

// Finds a Probe on another node while loading.
struct Linker : engine::Component {
  Probe* probe = nullptr;
  void Load(const engine::TemplateFields& f) {
    if (engine::GameObject* go = f.GetObjectRef("probe")) probe = go->GetComponent<Probe>();
  }
};

inline void RegisterProbes() {
  engine::ComponentRegistry::Register<Probe>("Probe");
  engine::ComponentRegistry::Register<Plain>("Plain");
  engine::ComponentRegistry::Register<Linker>("Linker");
}

}  // namespace bw::test
