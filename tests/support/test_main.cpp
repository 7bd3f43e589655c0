// The main of every test binary: GoogleTest with the log oracle listening.
#include <gtest/gtest.h>

#include "support/log_oracle.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bw::test::InstallLogOracle();
  return RUN_ALL_TESTS();
}
