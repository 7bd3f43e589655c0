// A bus handler: one method bound to one target object. Two callbacks are equal
// when they bind the same method to the same target, so a callback built anew
// to unregister matches the one registered earlier.
#pragma once

#include <functional>
#include <type_traits>

#include "core/payload.h"

namespace bw {

class BroadcastCallBack {
 public:
  // BroadcastCallBack::Bind<&FactoryMgr::OnAddCoin>(this)
  template <auto Method, typename T>
  requires std::is_member_function_pointer_v<decltype(Method)> &&
      std::is_invocable_v<decltype(Method), T*, Payload>
  static BroadcastCallBack Bind(T* target) {
    return BroadcastCallBack(const_cast<void*>(static_cast<const void*>(target)),
                             [](void* t, Payload objs) { std::invoke(Method, static_cast<T*>(t), objs); });
  }

  // A free or static function: BroadcastCallBack::Bind<&OnSaveGame>()
  template <auto Function>
  requires std::is_invocable_v<decltype(Function), Payload>
  static BroadcastCallBack Bind() {
    return BroadcastCallBack(nullptr, [](void*, Payload objs) { Function(objs); });
  }

  void operator()(Payload objs) const { invoke_(target_, objs); }
  // The bound object, null for a free function.
  const void* target() const { return target_; }

  // The invoker is unique per bound method and target type, so it stands for the method.
  bool operator==(const BroadcastCallBack&) const = default;

 private:
  using Invoker = void (*)(void*, Payload);

  BroadcastCallBack(void* target, Invoker invoke) : target_(target), invoke_(invoke) {}

  void* target_;
  Invoker invoke_;
};

}  // namespace bw
