// Scene singleton base: a component of which the scene holds one. Instance()
// returns the live one, else finds one in the scene, else creates an object
// named after T's simple type name and adds a T. A second T destroys itself and
// its object. T does its own wake-up work in AwakeSingleton(), which only the
// instance that stays runs.
#pragma once

#include <string>
#include <string_view>

#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace bw {

namespace singleton_detail {

// "SoundMgr" for bw::SoundMgr, read from the compiler's function signature.
template <typename T>
constexpr std::string_view SimpleTypeName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  std::size_t start = signature.find("T = ") + 4;
  std::string_view full = signature.substr(start, signature.find_first_of(";]", start) - start);
  std::size_t scope = full.rfind("::");
  return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

}  // namespace singleton_detail

template <typename T>
class SingletonMonoBehavior : public engine::Component {
 public:
  static T& Instance() {
    if (instance_ && !instance_->destroyed()) return *instance_;
    instance_ = engine::Scene::Current().FindObjectOfType<T>(true);
    if (!instance_)
      instance_ = engine::GameObject::Create(std::string(TypeName()))->template AddComponent<T>();
    return *instance_;
  }
  static constexpr std::string_view TypeName() { return singleton_detail::SimpleTypeName<T>(); }

  void Awake() final {
    if (instance_ && instance_ != this && !instance_->destroyed()) {
      engine::Debug::LogWarning("has instance destory " + std::string(TypeName()));
      engine::GameObject::Destroy(&gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
    AwakeSingleton();
  }

 protected:
  SingletonMonoBehavior() = default;
  ~SingletonMonoBehavior() override {
    if (instance_ == this) instance_ = nullptr;
  }
  virtual void AwakeSingleton() {}

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace bw
