/*
 * Finds factories and floors by id, searching every factory and not just the current one; the
 * pointers stay owned by FactoryMgr's list, so callers must not delete them.
 */
#include "actions/on_screen.h"

#include "economy/factory_mgr.h"
#include "engine/text/number_text.h"

namespace bw::actions {

FactoryInfo* FindFactory(int32_t factoryID) {
  for (const auto& factory : FactoryMgr::Instance().Factories())
    if (factory->FactoryID == factoryID) return factory.get();
  return nullptr;
}

FloorInfo* FindFloor(int32_t floorID) {
  for (const auto& factory : FactoryMgr::Instance().Factories())
    if (FloorInfo* floor = factory->GetFloorInfoFromID(floorID)) return floor;
  return nullptr;
}

// Only the factory id decides. `what` merely opens the sentence, as in "floor 7 of factory 2 is
// not on screen: the current factory is 1".
std::optional<std::string> NotOnScreen(int32_t factoryID, const std::string& what) {
  int32_t current = FactoryMgr::Instance().CurFactoryID();
  if (factoryID == current) return std::nullopt;
  return what + " is not on screen: the current factory is " + engine::ToText(current);
}

}  // namespace bw::actions
