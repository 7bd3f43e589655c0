// The tips' keys of the state line: the buttons the tip column shows (with
// the paths `tap` presses them by), the families' timers, and the open tip
// window's texts and buttons.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/state_controls.h"
#include "engine/ui/button.h"
#include "features/tip_gift_info.h"
#include "features/tip_guide_info.h"
#include "features/tip_mgr.h"
#include "ui/gold_item_window.h"
#include "ui/main_window.h"
#include "ui/tip_gift_window.h"
#include "ui/tip_guide_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// Asks the window manager by class name, so the test itself never calls the window's Instance().
template <typename W>
bool IsOpen() {
  return WindowMgr::Instance().IsOpen(WindowMgr::ClassName<W>());
}

// tipType alone decides the downcast, and static_cast does not verify it: any type other than Gift
// is read as a TipGuideInfo. A further tip type needs its own branch here.
Json TipOf(const TipInfo& tip) {
  if (tip.tipType == TipType::Gift) {
    const RefTipGift& row = *static_cast<const TipGiftInfo&>(tip).refTipGift;
    return {{"family", "Gift"}, {"kind", EnumName(row.TipGiftType)}, {"index", row.Index}};
  }
  const RefTipGuide& row = *static_cast<const TipGuideInfo&>(tip).refTipGuide;
  return {{"family", "Guide"}, {"kind", EnumName(row.TipGuideType)}, {"index", row.Index}};
}

Json ShownTips() {
  Json tips = Json::array();
  const MainWindow* main = IsOpen<MainWindow>() ? MainWindow::Instance() : nullptr;
  // Without a main window the answer is an empty array, not null, so readers can always iterate
  // over "tips".
  if (!main || !main->topPanelProxy) return tips;
  for (const auto& button : main->topPanelProxy->tipPanelProxy->tipList) {
    // TipOf takes a reference, so a button without tipInfo has to be skipped before the call.
    if (!button->isShow || !button->tipInfo) continue;
    Json tip = TipOf(*button->tipInfo);
    // The icon depends on the button's factoryID as well as the tip, so it is added here and not
    // in TipOf, which sees only the tip.
    tip["icon"] = button->tipInfo->GetIconStr(true, button->factoryID);
    // isShow and the scene can differ: the path is null if the control is inactive in the
    // hierarchy, even though the tip is listed.
    tip["path"] = PathOf(button->btnTip);
    tips.push_back(tip);
  }
  return tips;
}

// The counters come from the manager, so they are present whatever windows are open.
Json Families() {
  const TipMgr& mgr = TipMgr::Instance();
  return {{"gift",
           {{"shown", mgr.tipGift.curShowCount},
            {"curTime", mgr.tipGift.curTime},
            {"giftTime", mgr.tipGift.giftTime},
            {"curGoldTime", mgr.tipGift.curGoldTime},
            {"goldTime", mgr.tipGift.goldTime}}},
          {"guide", {{"shown", mgr.tipGuide.curShowCount}, {"curRandomTime", mgr.tipGuide.curRandomTime}}}};
}

// At most one window is reported: the gift window is asked first, then the gold item window, then
// the guide window. If two were open, the later one would not appear. "class" tells the reader
// which set of keys follows.
Json OpenTipWindow() {
  if (IsOpen<TipGiftWindow>()) {
    const TipGiftWindow& w = *TipGiftWindow::Instance();
    return {{"class", "TipGiftWindow"},
            {"reward", w.reward},
            {"title", TextOf(w.txtTitle)},
            {"desc", TextOf(w.txtDesc)},
            {"count", TextOf(w.txtRewardCount)},
            {"adMul", TextOf(w.txtAdMul)},
            {"adCount", TextOf(w.txtADReward)},
            {"buttons", {{"ok", PathOf(w.btnOK)}, {"ad", PathOf(w.btnAD)}, {"close", PathOf(w.btnClose)}}}};
  }
  if (IsOpen<GoldItemWindow>()) {
    const GoldItemWindow& w = *GoldItemWindow::Instance();
    return {{"class", "GoldItemWindow"},
            {"reward", w.reward},
            {"desc", TextOf(w.txtDesc)},
            {"count", TextOf(w.txtCount)},
            {"buttons", {{"sell", PathOf(w.btnSell)}}}};
  }
  if (IsOpen<TipGuideWindow>()) {
    const TipGuideWindow& w = *TipGuideWindow::Instance();
    return {{"class", "TipGuideWindow"},
            {"desc", TextOf(w.txtDesc)},
            {"button", TextOf(w.txtBtn)},
            {"buttons", {{"ok", PathOf(w.btnOK)}, {"close", PathOf(w.btnClose)}}}};
  }
  // None of the three is open.
  return nullptr;
}

}  // namespace

// All three keys are written on every state line, empty or null when there is nothing to show, so
// asking for one by name does not fail for lack of a tip.
void RegisterTipCommands(Console& console) {
  console.AddStateWriter([](Json& state) {
    state["tips"] = ShownTips();
    state["tipFamilies"] = Families();
    state["tipWindow"] = OpenTipWindow();
  });
}

}  // namespace bw::app
