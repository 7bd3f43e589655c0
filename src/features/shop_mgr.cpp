/*
 * Builds the item lists from the table and routes two messages to them. A TryUnLockItem message
 * goes through the CanUnLock check before UnLock, while a TaskComplete message unlocks the
 * matching items directly. Items are owned by the lists, so InitList and Clear end the life of
 * every pointer GetItemInfo gave out.
 */
#include "features/shop_mgr.h"

#include "core/local_save.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/ref_shop.h"

namespace bw {

void ShopMgr::Init() {
  InitList();
  subs_.Add<&ShopMgr::OnUnLockItem>(SendType::TryUnLockItem, this);
  subs_.Add<&ShopMgr::OnTaskComplete>(SendType::TaskComplete, this);
}

void ShopMgr::Clear() {
  subs_.Clear();
  itemInfoDic.clear();
}

void ShopMgr::InitList() {
  itemInfoDic.clear();
  for (const auto& entry : RefShop::cacheMap) {
    const RefShop* row = entry.row.get();
    itemInfoDic[row->ItemType].push_back(std::make_unique<ShopItemInfo>(row));
  }
}

int32_t ShopMgr::UseItemId() const { return LocalSave::GetInt(USE_ITEM_ID, 0); }

const ShopMgr::ItemList& ShopMgr::GetTypeList(ItemType itemType) const {
  // One shared empty list, so the returned reference stays valid when the type has no entry.
  static const ItemList kNone;
  auto it = itemInfoDic.find(itemType);
  return it == itemInfoDic.end() ? kNone : it->second;
}

ShopItemInfo* ShopMgr::GetItemInfo(int32_t id) const {
  const RefShop* row = RefShop::cacheMap.Find(id);
  if (!row) return nullptr;
  // The table row gives the item type, so only that type's list is searched.
  for (const auto& item : GetTypeList(row->ItemType))
    if (item->refShop->ItemId == id) return item.get();
  return nullptr;
}

void ShopMgr::TryUnLockItem(int32_t id) {
  ShopItemInfo* item = GetItemInfo(id);
  if (!item) {
    engine::Debug::LogError("iteminfo is null:" + engine::ToText(id));
    return;
  }
  if (item->CanUnLock())
    item->UnLock();
  else
    engine::Debug::LogError("Condition is Fail:" + engine::ToText(id));
}

void ShopMgr::OnUnLockItem(Payload objs) {
  if (std::optional<int32_t> id = PayloadArg<int32_t>(objs, 0, "ShopMgr.OnUnLockItem")) TryUnLockItem(*id);
}

void ShopMgr::OnTaskComplete(Payload objs) {
  std::optional<int32_t> task = PayloadArg<int32_t>(objs, 0, "ShopMgr.OnTaskComplete");
  if (!task) return;
  // One task may unlock several items, so the loop does not stop at the first match.
  for (const auto& [kind, list] : itemInfoDic)
    for (const auto& item : list)
      if (item->refShop->UnLockType == UnLockType::Task && item->refShop->Param == *task) item->UnLock();
}

}  // namespace bw
