// Loads reference tables from the game's text resources and counts the loads that have
// started but not stored their rows yet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/local_asset_mgr.h"
#include "core/singleton.h"
#include "refdata/d2_table_mgr.h"

namespace bw {

template <typename T>
class BaseRefDataMgr : public Singleton<T> {
 public:
  // Loads started and not yet stored, shared by every table.
  static inline int32_t pendings = 0;

  // Loads the resource "refdata/" + the row's table name into `_table`. Resources load
  // synchronously, so the load has finished (and `pendings` is back where it was) on
  // return. A missing resource is logged by the asset loader and leaves the table empty.
  template <typename Row>
  static void Co_LoadGeneric(RefTable<typename Row::KeyType, Row>& _table) {
    ++pendings;
    const std::string name = Row::TableName();
    bool delivered = false;
    LocalAssetMgr::Load_RefData(name, [&](std::string_view text) {
      delivered = true;
      const TextAsset asset{name, text};
      Store<Row>(_table, &asset);
    });
    // The asset loader does not call back for a missing resource; the table still
    // completes, empty, so start-up does not wait for it forever.
    if (!delivered) Store<Row>(_table, nullptr);
  }

 protected:
  BaseRefDataMgr() = default;

 private:
  template <typename Row>
  static void Store(RefTable<typename Row::KeyType, Row>& _table, const TextAsset* asset) {
    ParsedTable parsed = D2TableMgr::LoadTable(asset, D2TableMgr::kFieldLine, D2TableMgr::kContentLine);
    if (D2TableMgr::LoadByTable<Row>(_table, parsed)) --pendings;
  }
};

}  // namespace bw
