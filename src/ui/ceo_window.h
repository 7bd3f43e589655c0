// The CEO window: every CEO of the table in table order, one CEOView each,
// and the hire button below the list while some CEO is still to hire. It
// holds no game state: the entries are refreshed from CEOMgr on opening and
// whenever a CEO is hired or levelled up.
#pragma once

#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"
#include "ui/ceo_view.h"

namespace bw::engine {
class Button;
class GameObject;
class Text;
}  // namespace bw::engine

namespace bw {

class CEOWindow : public BaseWindowWrapper<CEOWindow> {
 public:
  // The template of one entry, the one the hidden viewPrefab was made from.
  static constexpr const char* kViewTemplate = "ui/Prefab/CEOView";

  engine::Button* btnClose = nullptr;
  engine::GameObject* hire = nullptr;
  engine::Text* txtHireCost = nullptr;
  engine::Button* btnHire = nullptr;
  engine::GameObject* viewPrefab = nullptr;
  std::vector<std::unique_ptr<CEOView>> viewList;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefreshList();
  void RefreshButton();
  void OnHireClick();
  void OnCloseClick();

 private:
  void OnCEOUpgrade(Payload) { RefreshList(); }
  void OnDiamondChange(Payload) { RefreshButton(); }
  // The scrolling content grows with the entries shown.
  void FitContent();

  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
