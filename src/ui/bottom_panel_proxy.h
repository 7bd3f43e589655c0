// The main screen's bottom panel: the factory's coin pile and its collect
// button, the world arrows, and the shop, mission, research and achievement
// buttons with their badges.
#pragma once

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class BottomPanelProxy {
 public:
  explicit BottomPanelProxy(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  engine::Button* btnShop = nullptr;
  engine::Button* btnMission = nullptr;
  engine::Button* btnCollect = nullptr;
  engine::Button* btnNext = nullptr;
  engine::Button* btnPre = nullptr;
  engine::Text* txtCoin = nullptr;
  engine::Text* txtAchTip = nullptr;
  engine::Text* txtMissionTip = nullptr;
  engine::Transform* achTipTR = nullptr;
  engine::Transform* missionTipTR = nullptr;
  engine::Transform* researchTipTR = nullptr;
  engine::ParticleSystem* psCoin = nullptr;
  engine::Button* btnUpgrade = nullptr;
  engine::Button* btnAchievement = nullptr;

  void OnOpen();
  void OnClose();
  void ShowBtn(bool show);

  void Refresh();
  void RefreshWorldBtn();
  void RefreshMissionTip();
  void RefreshFactoryCoin();
  void RefreshAchievement();
  void RefreshResearch();
  void OnFactorChange();
  void OnBtnPreClick();
  void OnBtnNextClick();
  // Collects the pile; the coins burst out of the button only when there were any.
  void OnBtnCollectClick();

 private:
  void OnRefresh(Payload) { Refresh(); }
  void OnWorldChange(Payload);
  void OnFactoryChange(Payload) { OnFactorChange(); }
  void OnFactoryCoinChange(Payload) { RefreshFactoryCoin(); }
  void OnAchievementChange(Payload) { RefreshAchievement(); }
  void OnMissionTip(Payload) { RefreshMissionTip(); }
  void OnStarChange(Payload) { RefreshResearch(); }

  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
