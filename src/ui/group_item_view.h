// One card of a shop group: its texts and the buy button. The kinds fill the
// texts; the button buys through the shop's action.
#pragma once

#include "engine/ui/ui_event.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class ShopItemInfo;

class GroupItemView {
 public:
  explicit GroupItemView(engine::GameObject* go);
  virtual ~GroupItemView() = default;
  GroupItemView(const GroupItemView&) = delete;
  GroupItemView& operator=(const GroupItemView&) = delete;

  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;  // where a time warp's coins start
  engine::Text* txtTitle = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtMul = nullptr;
  engine::Button* button = nullptr;
  engine::Text* txtCost = nullptr;
  ShopItemInfo* info = nullptr;

  // Shows the card for the item.
  virtual void SetData(ShopItemInfo* item);
  virtual void Clear();
  virtual void Refresh() {}
  virtual void OnClick();
};

}  // namespace bw
