/*
 * Shared defaults and helpers of gift and hint tips.
 */
#include "features/tip_info.h"

#include "core/send.h"
#include "engine/text/format.h"

namespace bw {

std::string TipInfo::GetIconStr(bool, int32_t) const { return "tip!03"; }

// The message carries a plain pointer; the tip stays owned by its family.
void TipInfo::SendShowTip() { Send::SendMsg(SendType::ShowTip, {this}); }

std::string TipInfo::GetSaveKey(std::string_view key, int32_t id) {
  return engine::Format("{0}_{1}", std::string(key), id);
}

}  // namespace bw
