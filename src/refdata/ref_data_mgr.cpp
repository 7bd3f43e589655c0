/*
 * Loads each row class's static cacheMap in RefTables order, or empties them all in the same
 * order.
 */
#include "refdata/ref_data_mgr.h"

#include "engine/log/debug.h"

namespace bw {

void RefDataMgr::Init() {
  engine::Debug::Log("RefDataMgr Init Start!!!");
  RefTables::ForEach([]<typename Row>() { Co_LoadGeneric<Row>(Row::cacheMap); });
  engine::Debug::Log("RefDataMgr Init End!!!");
}

void RefDataMgr::Clear() {
  RefTables::ForEach([]<typename Row>() { Row::cacheMap.Clear(); });
}

}  // namespace bw
