// The CEOs' key of the state line: what the CEO window shows, read from the model.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "economy/ceo_mgr.h"
#include "refdata/ref_ceo.h"

namespace bw::app {

namespace {

void WriteCEOs(nlohmann::ordered_json& state) {
  const CEOMgr& ceos = CEOMgr::Instance();
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& info : ceos.InfoList())
    list.push_back({{"index", info->refCEO->Index}, {"level", info->Lv()}, {"cost", info->GetCost()}});
  state["ceos"] = {
      {"hireCost", ceos.GetHireCost(0)}, {"canHire", ceos.HasCEOLock()}, {"list", std::move(list)}};
}

}  // namespace

void RegisterCEOCommands(Console& console) { console.AddStateWriter(WriteCEOs); }

}  // namespace bw::app
