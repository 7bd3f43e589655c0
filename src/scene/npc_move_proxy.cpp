#include "scene/npc_move_proxy.h"

#include "engine/log/debug.h"
#include "engine/pathfinding/path_agent.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw {

void NPCMoveProxy::Awake() {
  go = &gameObject();
  Tran = &transform();
  ai = go->GetComponent<engine::PathAgent>();
  if (!ai) engine::Debug::LogError("NPCMoveProxy: no path agent on " + go->name());
}

void NPCMoveProxy::Load(const engine::TemplateFields& fields) { Speed = fields.GetFloat("Speed", Speed); }

void NPCMoveProxy::ClearMoveData() {
  reachTarget = false;
  if (ai) ai->SetIsStopped(true);
  tween.Kill();
}

void NPCMoveProxy::MoveTo_AStar(engine::Vector3 target) {
  ClearMoveData();
  if (!ai) return;
  // The agent walks only while it may move and is not stopped; a new destination changes neither.
  ai->SetCanMove(true);
  ai->SetIsStopped(false);
  ai->SetDestination({target.x, 0.0f, target.z});
}

void NPCMoveProxy::Update() {
  if (reachTarget || !ai || !ai->hasDestination() || ai->pathPending() || !ai->hasArrived()) return;
  ClearMoveData();
  reachTarget = true;
  // The handler may rebind OnReach (a new walk from the arrival): call a copy.
  if (std::function<void()> reach = OnReach) reach();
}

}  // namespace bw
