// The shop's items, built once from RefShop and grouped by kind, and the
// items a completed task hands out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "features/shop_item_info.h"
#include "refdata/item_type.h"

namespace bw {

class ShopMgr : public Singleton<ShopMgr> {
 public:
  static constexpr std::string_view USE_ITEM_ID = "UseItemID";
  using ItemList = std::vector<std::unique_ptr<ShopItemInfo>>;

  void Init();
  void InitList();
  // Unregisters the handlers and drops the items.
  void Clear();

  int32_t UseItemId() const;
  // The items of that kind in table order; empty when the table has none.
  const ItemList& GetTypeList(ItemType itemType) const;
  ShopItemInfo* GetItemInfo(int32_t id) const;
  void TryUnLockItem(int32_t id);

  std::map<ItemType, ItemList> itemInfoDic;

 private:
  friend class Singleton<ShopMgr>;
  ShopMgr() = default;

  void OnUnLockItem(Payload objs);
  void OnTaskComplete(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
