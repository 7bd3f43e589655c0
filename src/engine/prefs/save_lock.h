// One game per save: an advisory lock on a file in the data directory, held
// until the process ends (the kernel drops it on a kill too). Two games that
// committed to one save would leave it a per-key mix that neither of them held.
#pragma once

#include <string>

namespace bw::engine {

class SaveLock {
 public:
  static constexpr const char* FileName = "beltworks.lock";
  enum class Result {
    Taken,
    HeldElsewhere,  // another game plays on this save
    Unavailable,    // no lock file can be made (logged): the save cannot be written either
  };
  // Takes the lock of dataDir for this process, giving up any other it held.
  static Result Take(const std::string& dataDir);
};

}  // namespace bw::engine
