/*
 * Forwards coroutine starts and stops to the main routine runner. A started routine is registered
 * under its name together with this component's game object, and stops go by handle, routine or
 * name.
 */
#include "core/co_delegator.h"

namespace bw {

using engine::RoutineRunner;

engine::RoutineHandle CoDelegator::StartCoroutine(engine::Routine&& routine, std::string_view name) {
  return RoutineRunner::Main().Start(std::move(routine), {name, &gameObject()});
}

void CoDelegator::StopCoroutine(engine::RoutineHandle handle) { RoutineRunner::Main().Stop(handle); }
void CoDelegator::StopCoroutine(const engine::Routine& routine) { RoutineRunner::Main().Stop(routine); }
void CoDelegator::StopCoroutine(std::string_view name) { RoutineRunner::Main().Stop(name); }

}  // namespace bw
