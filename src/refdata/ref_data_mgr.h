// Every reference table, loaded once at start-up, one after another in a fixed order.
#pragma once

#include "refdata/base_ref_data_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_language.h"
#include "refdata/ref_map.h"
#include "refdata/ref_mission.h"
#include "refdata/ref_product.h"
#include "refdata/ref_shop.h"
#include "refdata/ref_sign.h"
#include "refdata/ref_spin.h"
#include "refdata/ref_task.h"
#include "refdata/ref_tip_gift.h"
#include "refdata/ref_tip_guide.h"
#include "refdata/ref_units.h"
#include "refdata/ref_upgrade.h"
#include "refdata/ref_world.h"

namespace bw {

template <typename... Rows>
struct RefTableList {
  // Calls visit.template operator()<Row>() for every row class, in list order.
  template <typename Visit>
  static void ForEach(Visit&& visit) {
    (visit.template operator()<Rows>(), ...);
  }
};

// The load order: the fifteen balancing tables, then the translations, the sign-in days
// and the tasks, which localisation, the sign-in and the shop's task items read.
using RefTables = RefTableList<RefUnits, RefWorld, RefMap, RefCEO, RefCEOSkill, RefBoost, RefShop, RefMission,
                               RefSpin, RefAchievement, RefTipGift, RefTipGuide, RefUpgrade, RefFloor,
                               RefProduct, RefLanguage, RefSign, RefTask>;

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
 public:
  // The first call of start-up; there is nothing to prepare.
  void InitBasic() {}
  // Loads every table of RefTables in order; each has finished before the next starts.
  void Init();
  // Drops every table's rows, so the next Init loads them into empty tables.
  void Clear();

 private:
  friend class Singleton<RefDataMgr>;
  RefDataMgr() = default;
};

}  // namespace bw
