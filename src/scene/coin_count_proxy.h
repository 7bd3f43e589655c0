// The floating amount over an earning ("coinCount" for cash, "coinCount_1"
// for stars): a rise-and-fade clip on a world-space label that goes back to
// the pool 2 s after each use.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw::engine {
class Animator;
class TextLabel;
}  // namespace bw::engine

namespace bw {

class coinCountProxy : public engine::Component {
 public:
  static constexpr float kShowTime = 2.0f;

  void Awake() override;
  // Rewinds the clip; the label changes only for a new amount or a new double state.
  void SetData(double income);

  engine::TextLabel* text = nullptr;
  double income = 0.0;
  bool isDouble = false;
  engine::Animator* animator = nullptr;

 private:
  // Kept between uses: amounts float up many times a second.
  std::string label_;
};

}  // namespace bw
