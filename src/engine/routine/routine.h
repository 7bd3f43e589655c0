// Frame routines: C++20 coroutines resumed once per frame by a RoutineRunner.
//
//   Routine Blink(GameObject* go, int times) {
//     for (int i = 0; i < times; ++i) {
//       go->SetActive(!go->activeSelf());
//       co_await WaitForSeconds{0.2f};
//     }
//     co_await NextFrame{};
//     co_await FadeOut(go);          // a nested routine: runs now, continues when it ends
//   }
//   RoutineRunner::Main().Start(Blink(go, 3));
//
// A routine does nothing until a runner starts it; the start runs it to its
// first wait inside the Start call. Awaiting a started routine (its handle)
// continues at once when it already ended, else right when it ends, in that
// same frame; one stopped by someone else releases its waiters a frame later.
//
// Parameters are copied into the routine's frame, so take them by value: a
// reference parameter outlives nothing (a temporary argument is gone when the
// caller's statement ends). For the same reason routines are plain functions
// or member functions, never lambdas: a lambda's captures live in the lambda
// object, not in the frame.
#pragma once

#include <coroutine>
#include <cstdint>

namespace bw::engine {

class RoutineRunner;

// Names one started routine. It stays safe to use after the routine ended (it
// then reports not running), as long as its runner lives.
struct RoutineHandle {
  RoutineRunner* runner = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: names no routine

  bool operator==(const RoutineHandle&) const = default;
};

// Resumes on the first frame at which at least this much scaled time (Time::time)
// has passed, and never in the frame that started the wait.
struct WaitForSeconds {
  float seconds;
};
// Same on unscaled time: runs while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds;
};
// Resumes on the next frame.
struct NextFrame {};

class [[nodiscard]] Routine {
  enum class WaitKind : uint8_t { ScaledTime, RealTime, Frame, Routine };

  // What a suspended routine waits for.
  struct Wait {
    WaitKind kind;
    float seconds = 0.0f;
    RoutineHandle awaited;
  };

 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // Destroys a frame that no runner took over.
  ~Routine();

  // After RoutineRunner::Start(Routine&): the started routine (lets the caller
  // stop it through this object, or wait for it with `co_await std::move(r)`).
  RoutineHandle handle() const { return started_; }

 private:
  struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept;
    void await_suspend(Frame awaiting) const noexcept;
    void await_resume() const noexcept {}
  };

  // `co_await SomeRoutine()`: runs the nested routine at once as part of the
  // awaiting one and owns its frame; a routine started elsewhere is waited for.
  struct NestedAwaiter {
    Frame nested;
    RoutineHandle started;
    NestedAwaiter(Frame n, RoutineHandle s) : nested(n), started(s) {}
    NestedAwaiter(const NestedAwaiter&) = delete;
    NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    ~NestedAwaiter();
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Frame awaiting) noexcept;
    void await_resume() const noexcept {}
  };

  // A finished nested routine hands control straight back to its parent.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    void await_resume() const noexcept {}
  };

 public:
  struct promise_type {
    RoutineRunner* runner = nullptr;
    uint32_t slot = 0;
    // The routine that awaits this one as a nested step; resumed when this ends.
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;

    // Only these can be awaited inside a routine.
    WaitAwaiter await_transform(WaitForSeconds w) const noexcept;
    WaitAwaiter await_transform(WaitForSecondsRealtime w) const noexcept;
    WaitAwaiter await_transform(NextFrame) const noexcept { return {{WaitKind::Frame, 0.0f, {}}}; }
    WaitAwaiter await_transform(RoutineHandle h) const noexcept { return {{WaitKind::Routine, 0.0f, h}}; }
    NestedAwaiter await_transform(Routine&& routine) const noexcept;
  };

 private:
  friend class RoutineRunner;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
  RoutineHandle started_;
};

}  // namespace bw::engine
