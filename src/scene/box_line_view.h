// The box line at the end of the belt: the open idle box that collects one
// product model per `capacity` packed products, the closed boxes waiting for
// the worker, the stars every packed product pays, and the line's place for
// the current conveyor layout.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"

namespace bw::engine {
class GameObject;
class Transform;
}  // namespace bw::engine

namespace bw {

class BoxView;
class FactoryView;
class ItemBubbleView;
class ProductView;

class BoxLineView {
 public:
  explicit BoxLineView(engine::GameObject* go);
  ~BoxLineView();
  BoxLineView(const BoxLineView&) = delete;
  BoxLineView& operator=(const BoxLineView&) = delete;

  void SetData(FactoryView* factoryView);
  // capacity: the factory's open floors.
  void RefreshInfo();
  void AddIdleBox();
  void InitPosList();
  // The line's place for the number of belt sections shown.
  void SetPos();
  // Where the worker picks the boxes up, in world space.
  engine::Vector3 TakeBoxPos() const;
  engine::Vector3 WorkerBirthPos() const;
  void PackUp(ProductView* product);
  // Closes the idle box onto the line and opens a new one.
  void AddBox();
  // Every place of the line holds a box.
  bool IsMax() const;
  engine::Transform* GetBoxPos() const;
  bool HasBox() const { return !boxes.empty(); }
  // Hands the waiting boxes over to the caller (the worker), who clears them.
  std::vector<std::unique_ptr<BoxView>> GetBoxList();
  void ClearData();

  engine::GameObject* go;
  engine::Transform* Tran;
  engine::Transform* idleBoxTran = nullptr;
  engine::Transform* boxPosTran = nullptr;
  engine::Transform* bubbleTran = nullptr;
  FactoryView* factoryView = nullptr;
  std::unique_ptr<BoxView> idleBox;
  std::unique_ptr<ItemBubbleView> itemBubble;
  int32_t curCount = 0;
  int32_t capacity = 0;
  std::vector<std::unique_ptr<BoxView>> boxes;
  std::vector<engine::Transform*> boxPoslist;

 private:
  // Boxes closed on a full line, flying to the last place to vanish there.
  std::vector<std::unique_ptr<BoxView>> vanishing_;
};

}  // namespace bw
