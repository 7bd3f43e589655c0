/*
 * Checks the managers first, acts second, and works out the price by comparing the diamond balance
 * before and after. No price is read here, so `paid` is whatever the manager really took, and a
 * free hire reports 0. A button with nothing to act on answers Unavailable, while a shortage of
 * diamonds answers Refused.
 */
#include "actions/ceo_actions.h"

#include <string>
#include <vector>

#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "engine/text/number_text.h"
#include "refdata/ref_ceo.h"
#include "scene/game_sounds.h"

namespace bw::actions {

namespace {

using engine::ToText;

constexpr const char* kNoDiamonds = "Not much diamonds";

}  // namespace

ActionResult HireCEO() {
  CEOMgr& ceos = CEOMgr::Instance();
  if (!ceos.HasCEOLock()) return Unavailable("no CEO left to hire");
  if (!ceos.CanHire(0)) return Refused(kNoDiamonds);
  std::vector<int32_t> before;
  // The hired CEO is found by comparing levels, so they must be copied before RandomHire: a CEO
  // going from 0 to 1 no longer matches its entry. The comparison goes by position, so it needs
  // InfoList to keep its order.
  for (const auto& info : ceos.InfoList()) before.push_back(info->Lv());
  CurrencyMgr& currency = CurrencyMgr::Instance();
  double diamonds = currency.Diamond();
  ceos.RandomHire(false);
  std::string hired;
  for (size_t i = 0; i < before.size(); ++i)
    if (ceos.InfoList()[i]->Lv() != before[i]) hired = ToText(ceos.InfoList()[i]->refCEO->Index);
  double paid = diamonds - currency.Diamond();
  GameSounds::Play(GameSounds::Reward);
  return Done(paid, "ceo=" + hired + " paid=" + ToText(paid));
}

ActionResult UpgradeCEO(int32_t index) {
  for (const auto& info : CEOMgr::Instance().InfoList()) {
    if (info->refCEO->Index != index) continue;
    // A level below 1 means not hired, so this test comes before those for maximum and cost.
    if (info->Lv() < 1) return Unavailable("CEO " + ToText(index) + " is not hired");
    if (info->IsMax()) return Unavailable("CEO " + ToText(index) + " is at its maximum level");
    if (!info->CanUpgrade()) return Refused(kNoDiamonds);
    CurrencyMgr& currency = CurrencyMgr::Instance();
    double diamonds = currency.Diamond();
    info->Upgrade(false);
    double paid = diamonds - currency.Diamond();
    GameSounds::Play(GameSounds::LevelUp);
    return Done(paid, "level=" + ToText(info->Lv()) + " paid=" + ToText(paid));
  }
  return Unavailable("no CEO " + ToText(index));
}

}  // namespace bw::actions
