// What the factory scene asks of the control panels that float in it. The
// panels themselves are windows' kin and live above the scene; the views hold
// them through these interfaces and the scene hooks make them.
#pragma once

namespace bw::engine {
class Transform;
}  // namespace bw::engine

namespace bw {

// The factory's unlock and build-permit panel, serving its next floor to build.
class FactoryPanel {
 public:
  virtual ~FactoryPanel() = default;
  virtual void RefreshUI() = 0;
  // The build timer ticked: the countdown and the skip price.
  virtual void RefreshUnlock() = 0;
  // Unbinds and returns the panel's object to the pool.
  virtual void ClearData() = 0;
  // The build-timer panel, where the camera looks while a floor builds.
  virtual engine::Transform* TimeLockTran() const = 0;
};

// A floor's level-up panel, or the arm's: opened by its hint button or a tap on its object.
class UpgradePanel {
 public:
  virtual ~UpgradePanel() = default;
  virtual void Refresh() = 0;
  virtual void OnUIClick() = 0;
  virtual void CloseUI() = 0;
  virtual bool IsOpen() const = 0;
  virtual void ClearData() = 0;
};

}  // namespace bw
