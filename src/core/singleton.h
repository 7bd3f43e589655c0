// Process-wide manager base: T::Instance() creates T on first use and keeps it
// for the whole run. The instance is deliberately never freed, so no exit-time
// destructor order can pull the bus out from under a late unregistration.
#pragma once

namespace bw {

class ISingleton {};

template <typename T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    static T* instance = new T();
    return *instance;
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};

}  // namespace bw
