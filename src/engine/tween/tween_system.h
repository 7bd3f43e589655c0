// Runs every tween of a scene in its Tweens phase. A tween created during a
// frame first advances on the next frame and ends on the first frame at which
// its delay plus duration has passed, so a 0.2 s tween created in an Update
// ends 12 frames later at 60 fps. Start values are read on the first step
// (after the delay). Tween records are pooled: steady state allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/tween/color_target.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"

namespace bw::engine {

// Rotation tweens interpolate Euler angles. Fast takes each angle the short way
// round (350 to 10 turns +20); FastBeyond360 goes from the start angles to the
// target values as given (0 to 720 turns twice).
enum class RotateMode : uint8_t { Fast, FastBeyond360 };

struct PathOptions {
  PathType type = PathType::Linear;
  // Samples per curved segment for the arc-length table.
  int resolution = 10;
  // Turns the mover's +z along the direction of travel.
  bool orientToPath = false;
};

class TweenSystem : public FrameSystem {
 public:
  // Registers with the scene, which must outlive the system.
  explicit TweenSystem(Scene& scene);
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  ~TweenSystem() override;

  // The system of Scene::Current(), created on first use and never freed.
  static TweenSystem& Main();

  Tween Move(Transform& transform, Vector3 target, float duration);
  Tween LocalMove(Transform& transform, Vector3 target, float duration);
  Tween Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(Transform& transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
  // Turns the world rotation toward a world point (the short way on each angle).
  Tween LookAt(Transform& transform, Vector3 worldPoint, float duration);
  Tween Scale(Transform& transform, Vector3 target, float duration);
  Tween Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, {uniform, uniform, uniform}, duration);
  }
  // A float read through getter and written through setter (camera sizes, timers).
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float target, float duration);
  // Alpha of a colour target; a component target binds the tween to its object.
  Tween Fade(IColorTarget& target, float alpha, float duration);
  // World position from where the mover stands through every point in turn.
  Tween Path(Transform& transform, std::span<const Vector3> points, float duration, PathOptions options = {});

  // Kills every tween bound to the object; returns how many.
  int Kill(const GameObject& target);
  int Kill(const Transform& transform);
  // Kills every tween, bound or not (value tweens hold their getter and setter).
  int KillAll();
  std::size_t activeCount() const;

  void Step() override;
  void OnObjectDestroyed(GameObject& object) override { Kill(object); }

 private:
  friend class Tween;

  enum class Kind : uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LookAt,
    Scale,
    Float,
    Fade,
    Path
  };

  struct Record {
    uint32_t generation = 1;
    bool active = false;
    bool started = false;
    bool inCall = false;  // a getter or setter of this record is running
    bool unscaled = false;
    bool relative = false;
    Kind kind = Kind::Position;
    Ease ease = Ease::OutQuad;
    RotateMode rotateMode = RotateMode::Fast;
    PathOptions pathOptions;
    int64_t bornFrame = 0;
    double elapsed = 0.0;
    float delay = 0.0f;
    float duration = 0.0f;
    Transform* transform = nullptr;
    IColorTarget* color = nullptr;
    const GameObject* subject = nullptr;  // the object whose transform or colour is driven
    const GameObject* target = nullptr;   // SetTarget
    Vector3 goal;                         // as given; x only for floats and alpha
    Vector3 from, delta, end;             // set when the tween starts
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    std::vector<Vector3> waypoints;
    TweenPath path;
  };

  // The live record a handle names, or null.
  static Record* Find(const Tween& tween);
  Tween Create(Kind kind, Transform* transform, Vector3 goal, float duration);
  bool Alive(uint32_t slot, uint32_t generation) const;
  // Reads the start values.
  void Begin(uint32_t slot);
  // Writes the value at eased progress e (the exact end value when finished).
  void Apply(uint32_t slot, float e, bool finished);
  // After a getter or setter returned; false when it killed its own tween.
  bool EndCall(uint32_t slot);
  void Complete(uint32_t slot);
  void Release(uint32_t slot);
  void Recycle(uint32_t slot);

  Scene* scene_;
  std::vector<Record> records_;
  std::vector<uint32_t> freeSlots_;
};

}  // namespace bw::engine
