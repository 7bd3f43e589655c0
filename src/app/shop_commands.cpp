// The shop's console command `buy`, which presses an item's buy button, and
// its keys of the state line: the items with their prices and states, and the
// running boost timers.
#include <nlohmann/json.hpp>
#include <string>

#include "actions/shop_actions.h"
#include "app/action_answer.h"
#include "app/commands.h"
#include "core/time_mgr.h"
#include "economy/boost_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "features/shop_mgr.h"
#include "refdata/boost_type.h"
#include "refdata/enum_names.h"
#include "refdata/ref_shop.h"
#include "ui/group_item_view.h"
#include "ui/shop_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// Where the item's card stands while the shop shows it; else the screen's centre.
engine::Vector3 CardPosition(int32_t itemId) {
  // Asked first: a console without the window framework has no shop to make.
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<ShopWindow>())) return {};
  ShopWindow* window = ShopWindow::Instance();
  if (!window) return {};
  for (ShopGroupView* group : {static_cast<ShopGroupView*>(window->timeWarpGroup.get()),
                               static_cast<ShopGroupView*>(window->boostGroup.get())})
    for (const auto& card : group->viewList)
      if (card->info && card->info->refShop->ItemId == itemId && card->ItemGO->activeSelf())
        return card->Trans->position();
  return {};
}

void Buy(Console& c, Console::Args args) {
  int32_t id = 0;
  if (args.size() != 1 || !engine::TryParseInt32(args[0], id)) return c.Error("usage: buy ITEM_ID");
  Answer(c, actions::BuyShopItem(id, CardPosition(id)));
}

Json ShopState() {
  Json items = Json::array();
  for (ItemType kind : {ItemType::TimeWarp, ItemType::Boost})
    for (const auto& item : ShopMgr::Instance().GetTypeList(kind)) {
      const RefShop& row = *item->refShop;
      items.push_back({{"id", row.ItemId},
                       {"kind", EnumName(row.ItemType)},
                       {"unlock", EnumName(row.UnLockType)},
                       {"price", row.Param},
                       {"value", row.Value},
                       {"desc", row.Desc},
                       {"state", ShopItemStateName(item->itemState)}});
    }
  return items;
}

Json BoostsState() {
  const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
  Json timers = Json::array();
  for (const auto& timer : BoostMgr::Instance().TimerList())
    if (timer->inUse)
      timers.push_back({{"type", EnumName(timer->type)},
                        {"multiple", timer->multiple},
                        {"left", timer->TotalTime() - now}});
  return timers;
}

}  // namespace

void RegisterShopCommands(Console& console) {
  console.Register("buy", "buy ITEM_ID  a shop card's buy button (the shop table's ItemId)", Buy);
  console.AddStateWriter([](Json& state) {
    state["shop"] = ShopState();
    state["boosts"] = BoostsState();
  });
}

}  // namespace bw::app
