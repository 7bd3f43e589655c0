/*
 * Keeps the stock of one boost in memory and in the local save, under a key ending in the row's
 * index. Each change goes through SetBoostBackpack, which also announces it; Use then hands the
 * bought time to BoostMgr, which finds the timer of the row's kind.
 */
#include "economy/boost_info.h"

#include "core/local_save.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/ref_boost.h"

namespace bw {

BoostInfo::BoostInfo(const RefBoost* row) : refBoost(row), index(row->Index) {
  m_boostBackpack = LocalSave::GetInt(BOOST_BACKPACK_KEY + engine::ToText(index), 0);
}

void BoostInfo::SetBoostBackpack(int32_t value) {
  m_boostBackpack = value;
  LocalSave::SetInt(BOOST_BACKPACK_KEY + engine::ToText(index), value);
  Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int32_t count) {
  if (m_boostBackpack < count) {
    engine::Debug::LogError("Not much boost_" + engine::ToText(index));
    return;
  }
  SetBoostBackpack(m_boostBackpack - count);
  // Widened before multiplying, so a large count cannot overflow 32 bits.
  BoostMgr::Instance().AddTime(refBoost->BoostType, static_cast<int64_t>(refBoost->Time) * count);
}

void BoostInfo::Add(bool) { SetBoostBackpack(m_boostBackpack + 1); }

}  // namespace bw
