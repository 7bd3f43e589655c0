// One floor of the factory scene: shows its level by swapping level models,
// plays its level-up and unlock effects, turns each processing of a product
// into cash for the factory's coin pile, and holds the floor's level-up panel,
// which a press on the floor itself opens or closes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ui_event.h"
#include "scene/scene_panels.h"

namespace bw::engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace bw::engine

namespace bw {

class FloorInfo;
class FloorProxy;
class ProductView;

class FloorView {
 public:
  // Finds the floor's nodes; the floor component must be on go.
  explicit FloorView(engine::GameObject* go);
  FloorView(const FloorView&) = delete;
  FloorView& operator=(const FloorView&) = delete;

  void SetData(bw::FloorInfo* info, int32_t index);
  // Makes the floor's control panel (when the scene hooks can) and binds it to this view.
  void InitFloorUI();
  void ClearData();
  void OnUIClick();
  // Shown only while the floor is open, with the level model of its look step.
  void RefreshView();
  // After a bought level: a new look at levels 5, 10, 15 and 25, the effect and the new speed.
  void LevelUp();
  void Unlock();
  // The bound floor's timer and machine speed follow its level, and its panel shows it.
  virtual void Refresh();
  void RefreshUI();
  void CloseUI();
  virtual ~FloorView();
  // One processing: the gain into the coin pile, progress for the product.
  void Process(ProductView* product);

  engine::GameObject* go;
  engine::Transform* Tran;
  engine::Transform* uiPosTran = nullptr;
  engine::Transform* floorUIPosTran = nullptr;
  engine::ParticleSystem* upFx = nullptr;
  engine::ParticleSystem* unlockFx = nullptr;
  engine::Animator* animator = nullptr;
  engine::Button* btnUI = nullptr;
  std::unique_ptr<UpgradePanel> floorUI;
  FloorProxy* floorProxy = nullptr;
  bw::FloorInfo* FloorInfo = nullptr;
  int32_t Index = 0;
  // Processings since the view was bound, for the console's state line.
  int32_t processCount = 0;
  // The level models "LV1".."LV5" under the floor component's ItemParent.
  std::vector<engine::Transform*> itemList;

 private:
  void PlayLightning(const ProductView& product) const;
  // "Lv12" rising over the machine after a level-up.
  void ShowLevelLabel(int32_t level) const;

  engine::UiEvent<>::Id clickListener_ = 0;
};

}  // namespace bw
