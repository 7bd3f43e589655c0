/*
 * Keeps started routines in reusable slots and drives them. Start runs a routine to its first
 * wait, where its awaiter calls Suspend to store the innermost frame and the condition; Step later
 * tests that condition and calls Resume. Resume also detects the end, frees the slot and wakes
 * waiting routines. Routine code can re-enter the runner during a resume or a frame's destruction
 * and make records_ grow, so loops go by index and references are fetched again.
 */
#include "engine/routine/routine_runner.h"

#include <utility>

#include "engine/scene/slot_list.h"
#include "engine/scene/time.h"

namespace bw::engine {

namespace {

// Frame times are floats summed in double: 10 frames of 0.02f fall short of
// 0.2f by a few nanoseconds, which must not cost a whole extra frame.
constexpr double kTimeTolerance = 1e-5;

// Negative and NaN waits fail the comparison and become 0.
double WaitSeconds(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

}  // namespace

RoutineRunner::RoutineRunner(Scene& scene) : scene_(&scene) { scene_->AddSystem(FramePhase::Routines, this); }

RoutineRunner::~RoutineRunner() {
  scene_->RemoveSystem(this);
  StopAll();
}

RoutineRunner& RoutineRunner::Main() {
  static RoutineRunner* runner = new RoutineRunner(Scene::Current());
  return *runner;
}

RoutineHandle RoutineRunner::Start(Routine&& routine, RoutineBinding binding) {
  Routine::Frame frame = std::exchange(routine.frame_, {});
  if (!frame) return {};
  uint32_t slot = AcquireSlot(records_, freeSlots_);
  Record& record = records_[slot];
  record.root = frame;
  record.leaf = frame;
  record.name.assign(binding.name);
  record.owner = binding.owner;
  record.stopRequested = false;
  frame.promise().runner = this;
  frame.promise().slot = slot;
  // Taken before Resume: a routine that ends at once frees its slot and raises the generation, and
  // a handle made afterwards would name the slot's next user.
  RoutineHandle handle = HandleOf(slot);
  Resume(slot);
  return handle;
}

RoutineHandle RoutineRunner::Start(Routine& routine, RoutineBinding binding) {
  RoutineHandle handle = Start(std::move(routine), binding);
  routine.started_ = handle;
  return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Record& record = records_[handle.slot];
  // A running frame cannot be destroyed under itself, so the flag leaves that to Resume.
  if (record.executing)
    record.stopRequested = true;
  else
    Free(handle.slot);
}

void RoutineRunner::Stop(std::string_view name) {
  // Unnamed routines store an empty name; without this check an empty argument would stop them
  // all.
  if (name.empty()) return;
  for (uint32_t i = 0; i < records_.size(); ++i)
    if (records_[i].root && records_[i].name == name) Stop(HandleOf(i));
}

void RoutineRunner::StopAll(const GameObject& owner) {
  for (uint32_t i = 0; i < records_.size(); ++i)
    if (records_[i].root && records_[i].owner == &owner) Stop(HandleOf(i));
}

void RoutineRunner::StopAll() {
  for (uint32_t i = 0; i < records_.size(); ++i)
    if (records_[i].root) Stop(HandleOf(i));
}

// The generation tells a slot's users apart: a handle with generation 1 stops matching once Free
// raises the record to 2. A routine with a pending stop already counts as not running.
bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  if (handle.runner != this || handle.generation == 0 || handle.slot >= records_.size()) return false;
  const Record& record = records_[handle.slot];
  return record.root && record.generation == handle.generation && !record.stopRequested;
}

std::size_t RoutineRunner::runningCount() const {
  std::size_t count = 0;
  for (const Record& record : records_)
    if (record.root && !record.stopRequested) ++count;
  return count;
}

void RoutineRunner::Step() {
  const int64_t frame = Time::frameCount();
  // Routines started during this step already ran to their first wait.
  const std::size_t count = records_.size();
  for (uint32_t i = 0; i < count; ++i) {
    const Record& record = records_[i];
    // The waitFrame test holds back a routine that already suspended in this frame, such as a
    // waiter that ResumeWaiters woke early.
    if (!record.root || record.executing || record.stopRequested || record.waitFrame >= frame) continue;
    if (Ready(record)) Resume(i);
  }
}

void RoutineRunner::Suspend(uint32_t slot, std::coroutine_handle<> leaf, const Routine::Wait& wait) {
  Record& record = records_[slot];
  record.leaf = leaf;
  record.wait = wait;
  record.waitFrame = Time::frameCount();
  switch (wait.kind) {
    case Routine::WaitKind::ScaledTime:
      // At time 10, a wait of 0.5 sets until to 10.5, and Ready accepts it from about 10.49999 on.
      record.until = Time::time() + WaitSeconds(wait.seconds);
      break;
    case Routine::WaitKind::RealTime:
      record.until = Time::unscaledTime() + WaitSeconds(wait.seconds);
      break;
    case Routine::WaitKind::Frame:
    case Routine::WaitKind::Routine:
      break;
  }
}

bool RoutineRunner::Ready(const Record& record) const {
  switch (record.wait.kind) {
    case Routine::WaitKind::ScaledTime:
      return Time::time() + kTimeTolerance >= record.until;
    case Routine::WaitKind::RealTime:
      return Time::unscaledTime() + kTimeTolerance >= record.until;
    case Routine::WaitKind::Frame:
      return true;
    case Routine::WaitKind::Routine: {
      // Also reached for a routine stopped (not finished) by someone, one frame later.
      const RoutineHandle& awaited = record.wait.awaited;
      return !awaited.runner || !awaited.runner->IsRunning(awaited);
    }
  }
  return true;
}

void RoutineRunner::Resume(uint32_t slot) {
  records_[slot].executing = true;
  records_[slot].leaf.resume();
  // The routine may have started others: records_ may have moved.
  Record& record = records_[slot];
  record.executing = false;
  const bool finished = record.root.done();
  if (!finished && !record.stopRequested) return;
  // The handle must be made before Free changes the generation, or no waiter's stored handle would
  // match. Only a finished routine wakes waiters here; those of a stopped one are released through
  // Ready.
  RoutineHandle handle = HandleOf(slot);
  Free(slot);
  if (finished) ResumeWaiters(handle);
}

void RoutineRunner::ResumeWaiters(RoutineHandle finished) {
  for (uint32_t i = 0; i < records_.size(); ++i) {
    const Record& record = records_[i];
    if (record.root && !record.executing && !record.stopRequested &&
        record.wait.kind == Routine::WaitKind::Routine && record.wait.awaited == finished)
      Resume(i);
  }
}

void RoutineRunner::Free(uint32_t slot) {
  Record& record = records_[slot];
  // The record is emptied and its slot returned before the frame is destroyed, so a destructor
  // that starts or stops routines finds consistent state.
  std::coroutine_handle<> root = std::exchange(record.root, {});
  record.leaf = {};
  record.name.clear();
  record.owner = nullptr;
  record.stopRequested = false;
  // Zero is skipped on wrap-around because it marks a handle that names no routine.
  if (++record.generation == 0) record.generation = 1;
  freeSlots_.push_back(slot);
  // Last: the frame's destructors may call back into the runner.
  root.destroy();
}

}  // namespace bw::engine
