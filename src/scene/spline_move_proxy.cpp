#include "scene/spline_move_proxy.h"

#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/spline/spline_mover.h"
#include "engine/spline/spline_path.h"

namespace bw {

namespace {

// How long a product glides from the old path onto the new one.
constexpr float kSwitchGlideTime = 0.3f;

}  // namespace

void SplineMoveProxy::Awake() {
  follower = Util::AddMissingComponent<engine::SplineMover>(&gameObject());
  follower->onEndReached = [this] { OnReach(); };
}

void SplineMoveProxy::Move(engine::SplinePath* spline) {
  if (!follower) return;
  follower->SetSpline(spline);
  if (!spline) {
    engine::Debug::LogError("SplineMoveProxy.Move: no spline for " + gameObject().name());
    follower->SetFollow(false);
    return;
  }
  transform().SetPosition(spline->EvaluatePosition(0.0));
  follower->Rebuild();
  follower->Restart(0.0);
  follower->SetFollow(true);
}

void SplineMoveProxy::SwitchSpline(engine::SplinePath* spline) {
  if (!follower || !spline) return;
  const engine::Vector3 shown = transform().position();
  follower->SetSpline(spline);
  follower->SetPercent(spline->Project(shown));
  // The new path rounds the corner the old one ended at: glide over, do not jump.
  follower->BlendFrom(shown, kSwitchGlideTime);
}

void SplineMoveProxy::ClearData() {
  if (!follower) return;
  follower->Rebuild();
  follower->SetSpline(nullptr);
  follower->SetFollow(false);
}

void SplineMoveProxy::OnReach() {
  // The product clears itself from here, which drops this callback.
  if (!onReach) return;
  // The copy keeps the callback's captures alive while it runs, even after onReach has been
  // emptied.
  auto reach = onReach;
  reach();
}

}  // namespace bw
