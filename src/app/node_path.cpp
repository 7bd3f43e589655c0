#include "app/node_path.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace bw::app {

namespace {

// The node at `rest` below an object named `first`, preferring one that is
// shown: pooled copies of a panel or of a factory wait hidden under the same names.
engine::GameObject* FindBelowNamed(std::string_view first, std::string_view rest) {
  engine::GameObject* hidden = nullptr;
  std::vector<engine::Transform*> stack(engine::Scene::Current().roots());
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    for (engine::Transform* child : t->children()) stack.push_back(child);
    if (t->gameObject().name() != first) continue;
    engine::Transform* node = rest.empty() ? t : t->Find(rest);
    if (!node) continue;
    if (node->gameObject().activeInHierarchy()) return &node->gameObject();
    if (!hidden) hidden = &node->gameObject();
  }
  return hidden;
}

}  // namespace

engine::GameObject* FindNode(std::string_view path) {
  engine::Scene& scene = engine::Scene::Current();
  if (engine::GameObject* go = scene.FindByPath(path)) return go;
  size_t slash = path.find('/');
  return FindBelowNamed(path.substr(0, slash),
                        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1));
}

std::string PathArgument(std::span<const std::string> words) {
  std::string path;
  for (const std::string& word : words) path += (path.empty() ? "" : " ") + word;
  return path;
}

}  // namespace bw::app
