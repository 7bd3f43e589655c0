// Owns started frame routines and resumes them once per frame in the scene's
// Routines phase. Stopping a routine destroys its frame (and the frames of the
// routines nested in it); a routine may stop itself or start others while it
// runs: a routine stopped while running goes on to its next wait and is then
// destroyed without resuming.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

namespace bw::engine {

// Optional labels of a started routine: a name to stop it by, and an object
// whose destruction stops it.
struct RoutineBinding {
  std::string_view name = {};
  GameObject* owner = nullptr;
};

class RoutineRunner : public FrameSystem {
 public:
  // Registers with the scene, which must outlive the runner.
  explicit RoutineRunner(Scene& scene);
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner() override;

  // The runner of Scene::Current(), created on first use and never freed.
  static RoutineRunner& Main();

  // Runs the routine to its first wait now. A routine that ends without waiting
  // returns a handle that is already not running.
  RoutineHandle Start(Routine&& routine, RoutineBinding binding = {});
  // Same, and leaves `routine` naming the started routine for Stop(routine) and
  // `co_await std::move(routine)`.
  RoutineHandle Start(Routine& routine, RoutineBinding binding = {});

  // All stops are safe on routines that already ended or were stopped before.
  void Stop(RoutineHandle handle);
  void Stop(const Routine& routine) { Stop(routine.handle()); }
  // Every running routine started with this name.
  void Stop(std::string_view name);
  void StopAll(const GameObject& owner);
  void StopAll();

  bool IsRunning(RoutineHandle handle) const;
  std::size_t runningCount() const;

  void Step() override;
  void OnObjectDestroyed(GameObject& object) override { StopAll(object); }

 private:
  friend class Routine;

  struct Record {
    std::coroutine_handle<> root;  // owned; null while the slot is free
    std::coroutine_handle<> leaf;  // innermost frame, suspended at `wait`
    std::string name;
    const GameObject* owner = nullptr;
    Routine::Wait wait{Routine::WaitKind::Frame, 0.0f, {}};
    double until = 0.0;
    int64_t waitFrame = 0;  // frame count when the wait began
    uint32_t generation = 1;
    bool executing = false;
    bool stopRequested = false;
  };

  // Called by a routine's awaiter as the routine suspends.
  void Suspend(uint32_t slot, std::coroutine_handle<> leaf, const Routine::Wait& wait);
  bool Ready(const Record& record) const;
  void Resume(uint32_t slot);
  void Free(uint32_t slot);
  // Resumes, in this same frame, the routines waiting on one that just finished.
  void ResumeWaiters(RoutineHandle finished);
  RoutineHandle HandleOf(uint32_t slot) { return {this, slot, records_[slot].generation}; }

  Scene* scene_;
  std::vector<Record> records_;
  std::vector<uint32_t> freeSlots_;
};

}  // namespace bw::engine
