// The bubble over the box line that announces a new product level of its
// factory; pressing it opens the announcement.
#pragma once

#include <cstdint>
#include <optional>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "economy/new_floor_info.h"
#include "engine/ui/ui_event.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace bw::engine

namespace bw {

class ItemBubbleView {
 public:
  explicit ItemBubbleView(engine::GameObject* go);
  ~ItemBubbleView();
  ItemBubbleView(const ItemBubbleView&) = delete;
  ItemBubbleView& operator=(const ItemBubbleView&) = delete;

  void SetData(int32_t factoryID);
  void SetShow();
  void OnClick();
  void ClearData();

  engine::GameObject* go;
  engine::Transform* Tran;
  engine::Button* btnClick = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::GameObject* guide = nullptr;
  std::optional<NewFloorInfo> curInfo;
  int32_t FactoryID = 0;

 private:
  void SetItemBubble(Payload objs);
  void Guide(Payload objs);
  void ShowGuide();
  void FocusIfGuided();

  // ClearData works once: the destructor calls it again after its owner has.
  bool cleared_ = false;
  MsgSubscriptions subs_;
  engine::UiEvent<>::Id clickListener_ = 0;
};

}  // namespace bw
