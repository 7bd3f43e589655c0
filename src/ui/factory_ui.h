// The factory's panel for its next floor to build: the plain unlock button,
// or the build permit to buy, then the running build timer with its two skip
// buttons (diamonds or a rewarded ad), and the construction scaffolding on
// the building. It owns no state: every refresh reads the models.
#pragma once

#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "scene/scene_panels.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class FactoryInfo;
class FactoryView;
class FloorInfo;

class FactoryUI : public FactoryPanel {
 public:
  // Looks the nodes up below root (a "Factory/FactoryUI" instance) and binds the buttons.
  explicit FactoryUI(engine::GameObject* root);
  ~FactoryUI() override;
  FactoryUI(const FactoryUI&) = delete;
  FactoryUI& operator=(const FactoryUI&) = delete;
  // The panel of a view, from the pool ("Factory", "FactoryUI"); null without the template.
  static std::unique_ptr<FactoryPanel> Create(bw::FactoryView& view);

  void SetData(bw::FactoryView* view);
  void RefreshUI() override;
  void RefreshUnlock() override;
  void RefreshWaitCutDown();
  // Grey covers while the unlock is not affordable, pulses while it is.
  void RefreshButton();
  // The scaffolding while the fourth, then the seventh floor is still to be built.
  void RefreshConstruction();
  void ClearData() override;
  engine::Transform* TimeLockTran() const override { return TimeLock; }
  // False after "FactoryInfo is null!" or once every floor is open; else serves the next floor to build.
  bool IsCanRefresh();

  void OnUnlockClick();
  void OnBuildingUnlockClick();
  void OnSkipClick();
  void OnADClick();
  void OnGuide(Payload objs);

  bw::FactoryView* FactoryView = nullptr;
  bw::FactoryInfo* FactoryInfo = nullptr;
  bw::FloorInfo* FloorInfo = nullptr;
  engine::GameObject* ItemGO;
  engine::Transform* Trans;
  engine::Text* txtTime = nullptr;
  engine::Text* txtCost = nullptr;
  engine::Text* txtSkipCost = nullptr;
  engine::Text* txtBuildingCost = nullptr;
  engine::Button* btnUnlock = nullptr;
  engine::Transform* Lock = nullptr;
  engine::Transform* TimeLock = nullptr;
  engine::Transform* BuildingPermit = nullptr;
  engine::Transform* BuildingPermitPending = nullptr;
  engine::Transform* unlockGrayTran = nullptr;
  engine::Transform* buildingGrayTran = nullptr;
  engine::Transform* guideTran = nullptr;
  engine::Button* btnAD = nullptr;
  engine::Button* btnSkip = nullptr;
  engine::Button* btnBuilding = nullptr;
  engine::Animator* scaleAni_1 = nullptr;
  engine::Animator* scaleAni_2 = nullptr;
  std::vector<engine::GameObject*> sites;

 private:
  void InitConstruction();
  // Both unlock buttons: pay and open or start the build, or say why not.
  void TryUnlock();
  // The unlock cost as the buttons show it: "Free" when there is none.
  void SetCostText(engine::Text* text) const;

  MsgSubscriptions subs_;
  ButtonBindings buttons_;
  bool cleared_ = false;
};

}  // namespace bw
