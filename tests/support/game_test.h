// Base of the fixtures of tests that run the game's managers: each test leaves
// the process as it found it.
#pragma once

#include <gtest/gtest.h>

#include "support/game_reset.h"

namespace bw::test {

class GameTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetGame(); }
};

}  // namespace bw::test
