// Base of the fixtures of tests that touch the engine's process-wide state:
// each test leaves the process as it found it.
#pragma once

#include <gtest/gtest.h>

#include "support/engine_reset.h"

namespace bw::test {

class EngineTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetEngine(); }
};

}  // namespace bw::test
