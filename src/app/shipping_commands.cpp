// The shipping line's keys of the state line: the worker, the trucks and the
// boxes waiting on the current factory's line.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "scene/box_line_view.h"
#include "scene/car_view.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/worker_mgr.h"
#include "scene/worker_view.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

void WriteShipping(Json& state) {
  WorkerMgr& mgr = WorkerMgr::Instance();
  if (const WorkerView* worker = mgr.worker.get())
    state["worker"] = {{"state", WorkerStateName(worker->State)}, {"boxes", worker->BoxViews.size()}};
  else
    state["worker"] = nullptr;
  Json trucks = Json::array();
  for (const auto& car : mgr.carViews)
    trucks.push_back(
        {{"boxes", car->boxes.size()}, {"working", car->isWork}, {"loading", car.get() == mgr.car}});
  state["trucks"] = std::move(trucks);
  const FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  state["boxes"] = view && view->IsInUse() && view->BoxLineView ? view->BoxLineView->boxes.size() : 0;
}

}  // namespace

void RegisterShippingCommands(Console& console) { console.AddStateWriter(WriteShipping); }

}  // namespace bw::app
