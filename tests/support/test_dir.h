// A fresh, empty folder for the running test: named after the test and the
// process, so two build trees running the same test at once never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace bw::test {

inline std::filesystem::path FreshTestDir(std::string_view prefix) {
  // A parameterised test's name ends in "/" and its parameter's: one folder all the same.
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (std::string(prefix) + name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace bw::test
