// The factory scene's console commands and its keys of the state line: the
// live products on the belt and what each floor of the shown factory has
// processed.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "core/send.h"
#include "economy/floor_info.h"
#include "engine/spline/spline_mover.h"
#include "engine/text/number_text.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "scene/product_view.h"
#include "scene/robotic_view.h"
#include "scene/spline_move_proxy.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// A tap on the scene at a world point, as the main screen sends it.
void TapWorld(Console& c, Console::Args args) {
  float xyz[3];
  for (size_t i = 0; i < 3 && args.size() == 3; ++i)
    if (double v = 0; engine::TryParseDouble(args[i], v) && std::isfinite(v) && std::fabs(v) < 1e6)
      xyz[i] = static_cast<float>(v);
    else
      return c.Error("usage: tapworld X Y Z");
  if (args.size() != 3) return c.Error("usage: tapworld X Y Z");
  Send::SendMsg(SendType::ProcessingProduct, {engine::Vector3{xyz[0], xyz[1], xyz[2]}});
  c.Ok();
}

void WriteScene(Json& state) {
  Json products = Json::array();
  Json processed = Json::array();
  const FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  if (view && view->IsInUse()) {
    if (view->RoboticView)
      for (const auto& product : view->RoboticView->products) {
        const engine::SplineMover* mover = product->splineMove ? product->splineMove->follower : nullptr;
        products.push_back({{"factory", product->FactoryID},
                            {"level", product->Level},
                            {"count", product->count},
                            {"percent", mover ? mover->percent() : 0.0}});
      }
    for (const auto& floor : view->floorViewList)
      processed.push_back({{"factory", floor->FloorInfo->FactoryID},
                           {"index", floor->Index},
                           {"count", floor->processCount}});
  }
  state["products"] = std::move(products);
  state["processCounts"] = std::move(processed);
}

}  // namespace

void RegisterSceneCommands(Console& console) {
  console.Register("tapworld", "tapworld X Y Z  a tap on the factory scene at a world point", TapWorld);
  console.AddStateWriter(WriteScene);
}

}  // namespace bw::app
