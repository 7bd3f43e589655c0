// A product model put into a box: one child per factory and product level
// ("{factory}-{level}"), of which only the packed product's is shown.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace bw::engine {
class Transform;
}

namespace bw {

class ModelProxy : public engine::Component {
 public:
  // Takes the slot's place: its parent, its local position, and its local
  // angles as world angles.
  void SetLocalPos(const engine::Transform& slot);
  void SetShowModel(std::string_view name);
  void ClearData();

  std::vector<engine::Transform*> itemList;

  void Awake() override;
};

}  // namespace bw
