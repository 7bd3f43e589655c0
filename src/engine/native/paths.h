// Where this run keeps its files: the data directory holds the save, crash
// notes and analytics. Set once by the app before the game starts.
#pragma once

#include <string>

namespace bw::engine {

class Paths {
 public:
  static const std::string& DataDir() { return dataDir_; }
  static void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }
  // A file inside the data directory (the bare name when none is set).
  static std::string DataFile(const std::string& name) {
    return dataDir_.empty() ? name : dataDir_ + "/" + name;
  }

 private:
  static inline std::string dataDir_;
};

}  // namespace bw::engine
