// The factory scene's console commands and its keys of the state line: the
// live products on the belt and what each floor of the shown factory has
// processed.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/screen_tap.h"
#include "economy/floor_info.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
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

// A finger on the screen point where the main camera sees a world point, so
// the tap takes the main screen's path: the catcher presses a scene button,
// closes the floor panels or taps a product.
void TapWorld(Console& c, Console::Args args) {
  float xyz[3];
  for (size_t i = 0; i < 3 && args.size() == 3; ++i)
    if (double v = 0; engine::TryParseDouble(args[i], v) && std::isfinite(v) && std::fabs(v) < 1e6)
      xyz[i] = static_cast<float>(v);
    else
      return c.Error("usage: tapworld X Y Z");
  if (args.size() != 3) return c.Error("usage: tapworld X Y Z");
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return c.Error("no main camera to see the point");
  const engine::Vector3 screen = camera->WorldToScreenPoint({xyz[0], xyz[1], xyz[2]});
  if (screen.z <= 0 || screen.x < 0 || screen.y < 0 ||
      screen.x > static_cast<float>(engine::Screen::width()) ||
      screen.y > static_cast<float>(engine::Screen::height()))
    return c.Error("the point " + Excerpt(args[0] + " " + args[1] + " " + args[2]) + " is off screen");
  c.Ok(TapScreen({screen.x, screen.y}));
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
  console.Register("tapworld", "tapworld X Y Z  tap the screen where the main camera sees a world point",
                   TapWorld);
  console.AddStateWriter(WriteScene);
}

}  // namespace bw::app
