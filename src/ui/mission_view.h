// One row of the mission window: the slot's description, its progress bar
// and the collect button with the diamonds it pays. A collected row slides
// out to the right and its new mission slides in from the left.
#pragma once

#include "engine/tween/tween.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class MissionInfo;
class MissionWindow;

class MissionView {
 public:
  static constexpr float offsetBgX = 750.0f;

  MissionView(engine::GameObject* root, MissionWindow* window);
  MissionView(const MissionView&) = delete;
  MissionView& operator=(const MissionView&) = delete;

  engine::GameObject* go = nullptr;
  engine::Transform* bg = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Image* imgFill = nullptr;
  engine::Button* btnComplete = nullptr;
  engine::Text* txtReward = nullptr;
  engine::GameObject* imgBtnLock = nullptr;
  MissionInfo* info = nullptr;
  // Set when this row's mission was collected: the next one slides in.
  bool refreshX = false;

  void SetData(MissionInfo* slot);
  void Refresh();
  void OnCompleteClick();
  // Slides the row out when it shows the collected slot `index`; true then.
  bool CheckComplete(int index);
  void Hide();

 private:
  // The face's offset from where it rests in its row, along x.
  float FaceX() const;
  void SetFaceX(float x);
  engine::Tween Slide(float to);

  engine::RectTransform* face_ = nullptr;
  MissionWindow* window_;
  engine::Tween tween_;
  ButtonBindings buttons_;
};

}  // namespace bw
