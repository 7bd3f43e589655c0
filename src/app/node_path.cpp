#include "app/node_path.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace bw::app {

engine::GameObject* FindNode(std::string_view path) {
  engine::Scene& scene = engine::Scene::Current();
  if (engine::GameObject* go = scene.FindByPath(path)) return go;
  size_t slash = path.find('/');
  engine::GameObject* first = scene.Find(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  engine::Transform* rest = first->transform().Find(path.substr(slash + 1));
  return rest ? &rest->gameObject() : nullptr;
}

}  // namespace bw::app
