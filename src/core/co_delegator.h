// Lets plain objects run frame routines on the launch scene object, which
// lives for the whole process.
#pragma once

#include <string_view>

#include "core/singleton_mono_behavior.h"
#include "engine/routine/routine_runner.h"

namespace bw {

class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
 public:
  // Runs the routine to its first wait now; the name lets it be stopped by name.
  engine::RoutineHandle StartCoroutine(engine::Routine&& routine, std::string_view name = {});
  void StopCoroutine(engine::RoutineHandle handle);
  void StopCoroutine(const engine::Routine& routine);
  void StopCoroutine(std::string_view name);
};

}  // namespace bw
