// Analytics stay on this machine: JSON lines appended to the data directory's
// file, and a file that cannot be written costs one warning, not the game.
#include "platform/local_ads/analytics_file.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/time/clock.h"
#include "platform/local_ads/local_ad_service.h"
#include "support/engine_reset.h"
#include "support/test_dir.h"

namespace bw::test {
namespace {

using engine::AnalyticsValue;

class AnalyticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestDir("bw_analytics_");
    // The clock counts microseconds and stands still. The event lines hold milliseconds, so
    // 1700000000123456 is expected there as 1700000000123, the rest cut off.
    engine::Clock::Install(std::make_unique<engine::ManualClock>(1700000000123456));
  }
  void TearDown() override {
    ResetEngine();
    std::filesystem::remove_all(dir);
  }
  // Each line is parsed by itself, so an event spread over two lines, or two events on one, throws
  // and fails the test. A file that cannot be opened gives an empty list.
  std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  std::filesystem::path dir;
};

TEST_F(AnalyticsFileTest, EventsAreAppendedAsJsonLinesWithTheirTime) {
  const std::filesystem::path file = dir / "analytics.jsonl";
  {
    // The inner block closes this stream, which puts the earlier line on disk before the service
    // appends to the same file.
    std::ofstream earlier(file);
    earlier << R"({"time":1,"event":"Earlier","params":[]})" << '\n';
  }
  platform::LocalAdService ads({.analyticsPath = file.string()});
  // Strings made of digits must stay strings in the file; the mixed event below covers a number, a
  // fraction and a switch.
  const std::array<AnalyticsValue, 2> unlock = {std::string("1"), std::string("2")};
  ads.TrackEvent("UnlockFloor", unlock);
  const std::array<AnalyticsValue, 3> mixed = {int64_t{3}, 0.5, true};
  ads.TrackEvent("FactoryUnlock", mixed);
  // Named properties take the other form: params becomes an object instead of an array.
  ads.TrackEvent("Props", engine::AnalyticsProperties{{"level", int64_t{7}}});

  // Read while the service is still alive, so the events must reach the file without waiting for
  // its destructor.
  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "Earlier") << "the file was not appended to";
  EXPECT_EQ(lines[1],
            nlohmann::json::parse(R"({"time":1700000000123,"event":"UnlockFloor","params":["1","2"]})"));
  EXPECT_EQ(lines[2]["params"], nlohmann::json::parse("[3,0.5,true]"));
  EXPECT_EQ(lines[3]["params"], nlohmann::json::parse(R"({"level":7})"));
}

TEST_F(AnalyticsFileTest, AFileThatCannotBeWrittenWarnsOnceAndThePlayGoesOn) {
  // The folder "missing" is not created by the test, so the file cannot be opened there.
  platform::AnalyticsFile file((dir / "missing" / "analytics.jsonl").string());
  // Cleared after the construction, so the one warning counted must come from the appends: three
  // of them fail, and only one may speak.
  engine::Debug::ClearEntries();
  for (int i = 0; i < 3; ++i) file.Append("UnlockFloor", nlohmann::ordered_json::array());
  int warnings = 0;
  for (const engine::LogEntry& e : engine::Debug::Entries()) {
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    // Matched by its text, so that a warning about something else does not count.
    if (e.level == engine::LogLevel::Warning && e.text.find("analytics") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace bw::test
