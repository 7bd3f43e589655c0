// One badge of the top panel's timer column: the time left of the running
// auto-collect or double-speed bonus, as mm:ss.
#pragma once

#include "economy/fly_reward_type.h"

namespace bw::engine {
class GameObject;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class TimeProgressView {
 public:
  // Hidden until its bonus starts.
  TimeProgressView(engine::GameObject* go, FlyRewardType type);

  engine::GameObject* ItemGO = nullptr;
  FlyRewardType FLyType;
  bool IsShow = false;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtTime = nullptr;

  void Show(bool on);
  void Refresh();
};

}  // namespace bw
