// One row of the achievement window, attached to a recycled list cell: the
// profit it grants, the goal, the progress bar and the collect button, or
// the tick of a collected achievement.
#pragma once

#include <cstdint>
#include <string>

#include "economy/factory_type.h"
#include "engine/scene/component.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class AchievementData;

// A row's texts in the current language, made once per opening of the window.
struct AchievementRowTexts {
  std::string reward, desc;
};

class AchievementView : public engine::Component {
 public:
  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  engine::Text* txtReward = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtFill = nullptr;
  engine::Image* imgFill = nullptr;
  engine::GameObject* imgComplete = nullptr;
  engine::Button* btnComplete = nullptr;
  engine::GameObject* unActive = nullptr;
  AchievementData* data = nullptr;
  int32_t achievementID = 0;  // the row last drawn: its static texts stay
  FactoryType factoryType = FactoryType::Goods;

  // Draws the row; its texts are written over the cell's old ones, so a row
  // scrolling into view allocates nothing.
  void SetData(engine::GameObject* cell, AchievementData* row, const AchievementRowTexts* texts);
  void Refresh();
  void OnCompleteClick();
  void OnDestroy() override;

 private:
  void InitCtrl(engine::GameObject* cell);

  ButtonBindings buttons_;
};

}  // namespace bw
