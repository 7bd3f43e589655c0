/*
 * Keeps three currency counters up to date, lends a close button to other windows and sends flying
 * pieces to the counters. InitCtrl finds the controls, InitMsg connects messages and buttons to
 * them, and ClearMsg drops both sets of connections. A currency message redraws the counters from
 * CurrencyMgr instead of reading its payload. ShowFlyCoin picks the target and sprite, and
 * ShowFlyEffect spawns the pieces; neither changes a balance.
 */
#include "ui/top_data_window.h"

#include "core/object_pool.h"
#include "core/util.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/tool_mgr.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scene/fx_coin_proxy.h"
#include "ui/panel_controls.h"
#include "ui/ui_root_two_d.h"

namespace bw {

namespace {

// How far a piece bursts out before it flies, and its scale.
constexpr float kFlyRadius = 0.75f;
constexpr float kFlySize = 1.0f;

}  // namespace

void TopDataWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  txtCurrency = Util::GetChildControl<engine::Text>(go, "Root/up/BG/Coin/Text");
  txtDiamond = Util::GetChildControl<engine::Text>(go, "Root/up/BG/Diamond/Text");
  txtStar = Util::GetChildControl<engine::Text>(go, "Root/up/BG/StarCoins/Text");
  imgCoin = Util::GetChildControl<engine::Transform>(go, "Root/up/BG/Coin/imgIcon");
  imgDiamond = Util::GetChildControl<engine::Transform>(go, "Root/up/BG/Diamond/imgIcon");
  imgStar = Util::GetChildControl<engine::Transform>(go, "Root/up/BG/StarCoins/Text");
  btnAddMoney = Util::GetChildControl<engine::Button>(go, "Root/up/BG/Coin/BtnAdd");
  btnAddDiamond = Util::GetChildControl<engine::Button>(go, "Root/up/BG/Diamond/BtnAdd");
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/up/btnClose");
  btnSetting = Util::GetChildControl<engine::Button>(go, "Root/up/btnSetting");
  // Hidden until a ShowTopClose message names a window for it to close.
  ShowControl(btnClose, false);
  // The "add" buttons open the shop, so they show only while the game ships one.
  const bool shop = WindowMgr::HasWindow("ShopWindow");
  ShowControl(btnAddMoney, shop);
  ShowControl(btnAddDiamond, shop);
  ShowControl(btnSetting, WindowMgr::HasWindow("SettingWindow"));
}

// The counters are read afresh at opening, so they don't depend on a currency message arriving
// first.
void TopDataWindow::OnPreOpen() { RefreshCurrency(); }

void TopDataWindow::InitMsg() {
  // The three messages share one handler, so a change of one currency redraws all three counters.
  subs_.Add<&TopDataWindow::OnCurrencyChange>(SendType::GoldChange, this);
  subs_.Add<&TopDataWindow::OnCurrencyChange>(SendType::DiamondChange, this);
  subs_.Add<&TopDataWindow::OnCurrencyChange>(SendType::StarChange, this);
  subs_.Add<&TopDataWindow::ShowTopClose>(SendType::ShowTopClose, this);
  subs_.Add<&TopDataWindow::ShowFlyCoin>(SendType::ShowFlyCoin, this);
  buttons_.Add(btnAddMoney, [this] { OnMoneyClick(); });
  buttons_.Add(btnAddDiamond, [this] { OnDiamondClick(); });
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  buttons_.Add(btnSetting, [this] { OnSettingClick(); });
}

void TopDataWindow::ClearMsg() {
  subs_.Clear();
  buttons_.Clear();
}

void TopDataWindow::RefreshCurrency() {
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  if (txtCurrency) txtCurrency->SetText(ToolMgr::ACNum(currency.Gold(), false, 3));
  if (txtDiamond) txtDiamond->SetText(ToolMgr::ACNum_Old(currency.Diamond(), false, 3));
  if (txtStar) txtStar->SetText(ToolMgr::ACNum(currency.Star(), false, 3));
}

void TopDataWindow::OnMoneyClick() { WindowMgr::Instance().OpenWindow("ShopWindow"); }

void TopDataWindow::OnDiamondClick() { WindowMgr::Instance().OpenWindow("ShopWindow"); }

void TopDataWindow::OnSettingClick() { WindowMgr::Instance().OpenWindow("SettingWindow"); }

void TopDataWindow::OnCloseClick() {
  // Without a name there is no window to close. The name stays after a close, but the button is
  // hidden until the next ShowTopClose.
  if (closeWindowName.empty()) return;
  WindowMgr::Instance().CloseWindow(closeWindowName);
  ShowControl(btnClose, false);
}

void TopDataWindow::ShowTopClose(Payload objs) {
  auto name = PayloadArg<std::string>(objs, 0, "TopDataWindow.ShowTopClose");
  // A payload without a window name leaves both the button and the earlier name as they were.
  if (!name) return;
  // A later request replaces the earlier one: only the last window named is closed by the button.
  closeWindowName = std::move(*name);
  ShowControl(btnClose, true);
  // The window borrowing the button opened over the bar; the bar comes back on top.
  transform().SetAsLastSibling();
}

void TopDataWindow::ShowFlyCoin(Payload objs) {
  auto args = PayloadArgs<CurrencyType, engine::Vector3, int32_t>(objs, "TopDataWindow.ShowFlyCoin");
  if (!args) return;
  auto [kind, start, count] = *args;
  // Each case returns, so the error below is reached only by a currency that has no counter here.
  // A new currency needs a case with its own target and sprite.
  switch (kind) {
    case CurrencyType::Cash:
      return ShowFlyEffect(start, imgCoin, count, "coin_02");
    case CurrencyType::Diamond:
      return ShowFlyEffect(start, imgDiamond, count, "diamond_11");
    case CurrencyType::Star:
      return ShowFlyEffect(start, imgStar, count, "coin_22");
  }
  engine::Debug::LogError("TopDataWindow.ShowFlyCoin: no counter for currency " +
                          std::to_string(static_cast<int32_t>(kind)));
}

void TopDataWindow::ShowFlyEffect(engine::Vector3 start, engine::Transform* target, int32_t count,
                                  std::string_view sprite) {
  UIRootTwoD* root = UIRootTwoD::Instance();
  // The pieces need a counter to land on and the UI root's tips panel as parent; without either,
  // nothing is spawned.
  if (!target || !root) return;
  // The tips panel is drawn over every main-screen window, so the pieces pass over the bar.
  for (int32_t i = 0; i < count; ++i) {
    // One pooled object is taken per piece, so a count of 5 asks five times, and a count of 0 or
    // less spawns none. If the pool gives null, the loop ends and the pieces already spawned fly
    // on.
    engine::GameObject* go = ObjectPool::Instance().Get("Particle", "FxFly", root->tipCanvas, false);
    if (!go) return;
    // A pooled object may still carry the component from an earlier flight, so one is added only
    // when missing.
    FxCoinProxy* coin = Util::AddMissingComponent<FxCoinProxy>(go);
    coin->SetData(std::string(sprite));
    coin->Spawn(start, target->position(), kFlyRadius, kFlySize);
  }
}

}  // namespace bw
