// The base of every concrete window T: T::Instance() is the one window of
// class T, created hidden through WindowMgr on first use (controls found, no
// handlers registered until it opens).
#pragma once

#include <string_view>

#include "ui/base_window.h"
#include "ui/window_mgr.h"

namespace bw {

template <typename T>
class BaseWindowWrapper : public BaseWindow {
 public:
  // Null when the window cannot be created (the missing template is logged).
  static T* Instance() {
    if (!instance_ || instance_->destroyed())
      instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(WindowMgr::ClassName<T>()));
    return instance_;
  }

  std::string_view className() const override { return WindowMgr::ClassName<T>(); }

 protected:
  BaseWindowWrapper() = default;
  ~BaseWindowWrapper() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace bw
