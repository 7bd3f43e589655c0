// Tests for the log oracle to judge, run one at a time by log_oracle_test.cpp:
// each logs and declares as its name says.
#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

using engine::Debug;

TEST(OracleCase, LogsAnUndeclaredError) { Debug::LogError("Gauge: pressure lost"); }

TEST(OracleCase, DeclaresALineItNeverLogs) { ExpectError("Gauge: pressure lost"); }

TEST(OracleCase, DeclaresBeforeAndAfterWhateverTheRingHolds) {
  ExpectError("Gauge: pressure");
  Debug::LogError("Gauge: pressure lost");
  Debug::ClearEntries();
  Debug::LogError("Valve: stuck open");
  ExpectError("Valve: stuck");
}

TEST(OracleCase, AllowsAnyNumberOfLinesNoneIncluded) {
  AllowErrors("Gauge:");
  AllowErrors("Valve:");
  Debug::LogError("Gauge: pressure lost");
  Debug::LogError("Gauge: pressure lost again");
}

TEST(OracleCase, LogsWarningsAndInfoOnly) {
  Debug::LogWarning("Gauge: pressure low");
  Debug::Log("Gauge: pressure fine");
}

class TearingDown : public ::testing::Test {
 protected:
  void TearDown() override { Debug::LogError("Valve: stuck open"); }
};

TEST_F(TearingDown, LogsInItsFixtureTearDown) {}

}  // namespace
}  // namespace bw::test
