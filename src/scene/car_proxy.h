// Drives a truck along its route, node after node, turning toward the next
// one as it goes; reports the end of the route once.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
class Transform;
}  // namespace bw::engine

namespace bw {

class CarProxy : public engine::Component {
 public:
  // Sets off from the first node of the route toward the second.
  void StartMove();
  void Update() override;
  // Template fields: "speed".
  void Load(const engine::TemplateFields& fields);

  std::function<void()> onReach;
  std::vector<engine::Transform*> path;
  size_t currentNodeIndex = 0;
  float speed = 10.0f;
  bool isMove = false;

 private:
  void Reach();
};

}  // namespace bw
