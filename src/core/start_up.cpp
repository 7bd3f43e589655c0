/*
 * Holds the one installed order in a function-local static, empty until Install overwrites it.
 */
#include "core/start_up.h"

namespace bw {

namespace {

StartUpOrder& Installed() {
  static StartUpOrder order;
  return order;
}

}  // namespace

// Only the spans are copied, so the arrays they view must stay alive.
void StartUp::Install(const StartUpOrder& order) { Installed() = order; }

const StartUpOrder& StartUp::Order() { return Installed(); }

}  // namespace bw
