// A truck of the loading bay: drives in, takes the boxes the worker loads,
// and drives off along the factory's route once it holds 15 of them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace bw::engine {
class GameObject;
class Transform;
}  // namespace bw::engine

namespace bw {

class BoxView;
class CarProxy;

class CarView {
 public:
  static constexpr int32_t MAX_CAPACITY = 15;
  static constexpr engine::Vector3 kDriveInFrom{-27.6f, 0.03f, 83.0f};
  static constexpr engine::Vector3 kLoadingPlace{-27.6f, 0.06f, 33.4f};
  static constexpr float kDriveInTime = 5.0f;

  explicit CarView(engine::GameObject* go);
  ~CarView();
  CarView(const CarView&) = delete;
  CarView& operator=(const CarView&) = delete;

  // Drives in; with isCheak the waiting worker is asked to load on arrival.
  void SetData(int32_t factoryID, bool isCheak);
  // The truck holds the box from now on and clears it.
  void AddBox(std::unique_ptr<BoxView> box);
  // Where the next box goes, on the bed (or in the world with isWorldPos).
  engine::Vector3 LayDownPos(bool isWorldPos) const;
  // Full: off along the route, and a new truck is called.
  void CheckMax();
  void OnReach();
  // Returns the truck and its boxes to the pool; a second call does nothing.
  void ClearData();
  bool IsCleared() const { return cleared_; }

  engine::GameObject* go;
  engine::Transform* Tran;
  engine::Transform* trailTran = nullptr;
  engine::Tween tween;
  engine::Vector3 boxStartPos;
  bw::CarProxy* CarProxy = nullptr;
  int32_t FactoryID = 0;
  bool isWork = false;
  std::vector<std::unique_ptr<BoxView>> boxes;

 private:
  bool cleared_ = false;
};

}  // namespace bw
