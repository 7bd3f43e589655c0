// One slot of the spin wheel: the row it shows, its icon and amount, and the
// angle it stands at on the wheel.
#pragma once

namespace bw::engine {
class GameObject;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class SpinInfo;

class SpinView {
 public:
  explicit SpinView(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtCount = nullptr;
  const SpinInfo* spinInfo = nullptr;
  float angle = 0.0f;  // degrees about the wheel's axis

  // Turns the slot to its angle and shows the row's icon and amount (a coin
  // row's amount at the income of this moment).
  void SetData(const SpinInfo* info, float angle);
  // Hides the slot: the wheel has fewer rows than slots.
  void Clear();
};

}  // namespace bw
