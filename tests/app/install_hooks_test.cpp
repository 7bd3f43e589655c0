/*
 * Installs the app's hooks and calls the play-minute hook by hand. It must send a single message
 * that adds 1 to the PlayTime missions.
 */
#include "app/install_hooks.h"

#include <gtest/gtest.h>

#include "core/bus/bus_spy.h"
#include "core/core_hooks.h"
#include "refdata/mission_type.h"

namespace bw::test {
namespace {

TEST(InstallHooks, AMinuteOfPlayCountsTowardsThePlayTimeMissions) {
  app::InstallHooks();
  BusSpy spy;
  // Stops the test if the hook was not installed, since the next line calls it.
  ASSERT_TRUE(CoreHooks::playMinute);
  CoreHooks::playMinute();
  ASSERT_EQ(spy.Messages().size(), 1u);
  const BusSpy::Message& m = spy.Messages()[0];
  EXPECT_EQ(m.type, SendType::MissionValueAdd);
  ASSERT_EQ(m.payload.size(), 3u);
  EXPECT_EQ(m.payload[0].As<MissionType>(), MissionType::PlayTime);
  EXPECT_EQ(m.payload[1].As<double>(), 1.0);
  EXPECT_EQ(m.payload[2].As<int32_t>(), 0);
}

}  // namespace
}  // namespace bw::test
