/*
 * Takes one pooled object per press of A, not per frame held.
 */
#include "scene/ts.h"

#include "core/object_pool.h"
#include "engine/input/input.h"

namespace bw {

void TS::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::A))
    ObjectPool::Instance().Get("Particle", "coinCount", false);
}

}  // namespace bw
