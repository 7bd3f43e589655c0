// One product on the belt: rides the factory's current spline, shows the model
// of its factory and level, takes the processings of floors and taps (progress
// bar, red flash, level-ups by the product table) and is packed at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace bw::engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace bw::engine

namespace bw {

class FactoryView;
class SplineMoveProxy;

class ProductView {
 public:
  static constexpr int32_t MAX_LEVEL = 10;

  explicit ProductView(engine::GameObject* go);
  ProductView(const ProductView&) = delete;
  // Makes this view new again on a product's scene object (the arm reuses the
  // views of products gone, as the pool reuses their objects): nothing of its
  // last life is kept but the capacity of its model list.
  void Bind(engine::GameObject* go);
  ProductView& operator=(const ProductView&) = delete;

  void SetData(FactoryView* factory);
  void InitProducts();
  // Shows the model "{factory}-{level}" and remembers its own material for the flash.
  void RefreshProducts();
  // processingCount and star of the product's level; kept when the table has no row.
  void SetProcessCount();
  // value: progress to add; isAttack: a tap rather than a floor.
  void Process(int32_t value, bool isAttack);
  void LevelUp();
  bool IsMaxLevel() const { return Level > 9; }
  void SwitchSpline();
  void OnReach();
  void Pack();
  // Returns the scene object to the pool and leaves the arm's live products.
  void ClearData();
  void FinishGuide(int32_t value);

  engine::GameObject* go;
  engine::Transform* Tran;
  engine::Transform* productTran = nullptr;
  engine::GameObject* ScheduleUI = nullptr;
  engine::Transform* imgFill = nullptr;
  SplineMoveProxy* splineMove = nullptr;
  FactoryView* factoryView = nullptr;
  engine::ParticleSystem* starFx = nullptr;
  engine::ParticleSystem* attackFx = nullptr;
  engine::MeshRenderer* meshRenderer = nullptr;
  engine::Material preMat;
  int32_t Level = 1;
  int32_t FactoryID = 0;
  int32_t count = 0;
  int32_t processingCount = 0;
  double star = 0.0;
  std::vector<engine::GameObject*> products;
  engine::Tween colorTween;

 private:
  // Ends a running red flash with the model's own material back.
  void RestoreMaterial();

  bool cleared_ = false;
};

}  // namespace bw
