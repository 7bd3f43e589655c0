// The controls of a factory as a whole: the arm panel's level-up button, and
// the bottom panel's collect button and world arrows.
#pragma once

#include <cstdint>

#include "actions/action_result.h"
#include "engine/math/vector3.h"

namespace bw::actions {

// The arm's level-up button, with the arm view's level-up effect; it also finishes the tutorial's arm step.
ActionResult UpgradeArm(int32_t factoryID);
// The collect button of the current factory's coin pile: calls the worker and,
// when the pile holds coins, pays them into cash (finishing the tutorial's collect
// step) while coins shower from the pile at `flyFrom` (UI space) to the cash counter.
ActionResult CollectCoin(engine::Vector3 flyFrom);
// The world arrows; the factory scene makes the move.
ActionResult NextFactory();
ActionResult PreviousFactory();

}  // namespace bw::actions
