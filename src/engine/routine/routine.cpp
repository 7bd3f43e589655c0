/*
 * Connects coroutine frames to the runner that resumes them. A co_await that has to suspend either
 * files a wait with the runner or passes control directly to a nested frame, which passes it back
 * through its continuation when it ends. Nested frames share the runner and slot of the routine
 * that awaits them, so a whole chain occupies one record.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <utility>

#include "engine/routine/routine_runner.h"

namespace bw::engine {

Routine::Routine(Routine&& other) noexcept
    : frame_(std::exchange(other.frame_, {})), started_(std::exchange(other.started_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (frame_) frame_.destroy();
    frame_ = std::exchange(other.frame_, {});
    started_ = std::exchange(other.started_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

bool Routine::WaitAwaiter::await_ready() const noexcept {
  // Time and frame waits suspend even for zero seconds.
  if (wait.kind != WaitKind::Routine) return false;
  return !wait.awaited.runner || !wait.awaited.runner->IsRunning(wait.awaited);
}

void Routine::WaitAwaiter::await_suspend(Frame awaiting) const noexcept {
  promise_type& p = awaiting.promise();
  p.runner->Suspend(p.slot, awaiting, wait);
}

Routine::NestedAwaiter::~NestedAwaiter() {
  if (nested) nested.destroy();
}

bool Routine::NestedAwaiter::await_ready() const noexcept {
  if (nested) return false;
  return !started.runner || !started.runner->IsRunning(started);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Frame awaiting) noexcept {
  promise_type& outer = awaiting.promise();
  if (!nested) {
    outer.runner->Suspend(outer.slot, awaiting, {WaitKind::Routine, 0.0f, started});
    return std::noop_coroutine();
  }
  // These must be set before the nested frame runs, since its first wait uses runner and slot.
  // Returning the handle resumes it without going back through the runner.
  promise_type& inner = nested.promise();
  inner.runner = outer.runner;
  inner.slot = outer.slot;
  inner.continuation = awaiting;
  return nested;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Frame finished) const noexcept {
  // A started root has no continuation, so control returns to RoutineRunner::Resume, which then
  // sees the root as done.
  if (std::coroutine_handle<> next = finished.promise().continuation) return next;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept { std::terminate(); }

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) const noexcept {
  return {{WaitKind::ScaledTime, w.seconds, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) const noexcept {
  return {{WaitKind::RealTime, w.seconds, {}}};
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& routine) const noexcept {
  // Moving the frame out makes the awaiter its owner, so only ~NestedAwaiter destroys it.
  return NestedAwaiter(std::exchange(routine.frame_, {}), routine.started_);
}

}  // namespace bw::engine
