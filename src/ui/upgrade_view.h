// One entry of the research window, attached to a recycled list cell: the
// research's icon, level, name, bonus and progress, its buy button and, for
// common research the player cannot pay for, a free level for an ad.
#pragma once

#include <cstdint>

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

class UpgradeInfo;

class UpgradeView : public engine::Component {
 public:
  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  engine::Image* imgOver = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtLv = nullptr;
  engine::Text* txtName = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Image* imgFill = nullptr;
  engine::Text* txtFill = nullptr;
  engine::Button* btnUpgrade = nullptr;
  engine::Transform* trBtnUnactive = nullptr;
  engine::Text* txtCost = nullptr;
  engine::Image* imgCurrency = nullptr;  // stars or diamonds, beside the cost
  engine::Image* imgLock = nullptr;
  UpgradeInfo* upgradeInfo = nullptr;
  bool canUpgrade = false;
  bool isMax = false;
  int32_t curUpgradeID = 0;  // the row last drawn: its static texts stay
  engine::Button* btnFree = nullptr;
  engine::Text* txtFreeCount = nullptr;

  void SetData(engine::GameObject* cell, UpgradeInfo* info);
  void Refresh();
  // The cell goes back to the list hidden.
  void ClearData();
  void OnUpgradeClick();
  void OnFreeClick();
  void OnDestroy() override;

 private:
  void InitCtrl(engine::GameObject* cell);

  ButtonBindings buttons_;
};

}  // namespace bw
