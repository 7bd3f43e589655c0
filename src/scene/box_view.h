// A shipping box: open at the head of the box line while product models are
// put into its slots, then closed and moved along the line; later carried by
// the worker and loaded onto a truck.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace bw::engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace bw::engine

namespace bw {

class BoxLineView;
class FlyItemProxy;
class ModelProxy;
class ProductView;

class BoxView {
 public:
  explicit BoxView(engine::GameObject* go);
  ~BoxView();
  BoxView(const BoxView&) = delete;
  BoxView& operator=(const BoxView&) = delete;

  // Opens the box at the line's idle place.
  void SetData(BoxLineView* line);
  void InitPosList();
  // Puts the model of the product's factory and level into the next slot.
  void AddProduct(const ProductView* product);
  bool IsMax() const { return models.size() >= posList.size(); }
  engine::Transform* GetPos() const;
  void Spring();
  // Closes the box and moves it to target's place; with isClear it vanishes there.
  void PackUp(engine::Transform* target, bool isClear);
  // Flies the box in an arc to a pose under parent.
  void FlyTo(engine::Transform* parent, engine::Vector3 targetPos, engine::Vector3 targetEuler,
             std::function<void()> action);
  void ClearModel();
  // Returns the box and its models to the pool; a second call does nothing.
  void ClearData();
  bool IsCleared() const { return cleared_; }

  engine::GameObject* go;
  engine::Transform* Tran;
  engine::GameObject* itemPosGO = nullptr;
  engine::ParticleSystem* collectFX = nullptr;
  engine::ParticleSystem* starFX = nullptr;
  engine::Animator* animator = nullptr;
  FlyItemProxy* flyItem = nullptr;
  BoxLineView* boxLineView = nullptr;
  engine::Tween tween_1;
  engine::Tween tween_2;
  std::vector<engine::Transform*> posList;
  std::vector<ModelProxy*> models;

 private:
  bool cleared_ = false;
};

}  // namespace bw
