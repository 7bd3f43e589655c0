// The platform's store rating flow. A phone hands it to the store's native
// component; the desktop has no store, so it logs "ShowRate" and shows nothing.
#pragma once

namespace bw::engine {

class NativeRating {
 public:
  // The static "ShowRate" of the app's native rating class: no arguments, no result.
  static void ShowRate();
};

}  // namespace bw::engine
