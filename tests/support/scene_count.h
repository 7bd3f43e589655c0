// Counts the objects anywhere in the current scene that pass a test.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace bw::test {

template <typename Pass>
int CountObjects(Pass&& pass) {
  int count = 0;
  for (engine::Transform* root : engine::Scene::Current().roots()) {
    std::vector<engine::Transform*> stack{root};
    while (!stack.empty()) {
      engine::Transform* t = stack.back();
      stack.pop_back();
      if (pass(t->gameObject())) ++count;
      for (engine::Transform* c : t->children()) stack.push_back(c);
    }
  }
  return count;
}

}  // namespace bw::test
