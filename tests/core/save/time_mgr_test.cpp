/*
 * Tests TimeMgr: time stamps, the countdown to midnight, the change of day and the count of
 * minutes played. The fixture installs an in-memory store and a hand-set clock, and a bus spy
 * collects the messages sent. Two kinds of time are kept apart: Frame feeds frame time to Update,
 * which paces the ticks, while the clock tells the date and moves only when a test moves it. Tests
 * write saved values before Init, because Init reads them.
 */
#include "core/time_mgr.h"

#include <gtest/gtest.h>

#include "core/bus/bus_spy.h"
#include "core/core_hooks.h"
#include "core/local_save.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/time.h"
#include "engine/time/clock.h"
#include "support/engine_test.h"

using namespace bw;
using engine::Clock;
using engine::DateTime;
using engine::Debug;
using engine::LogLevel;
using engine::ManualClock;

namespace {

constexpr int64_t Second = 1'000'000;
// 12/23/2026 00:00:00 UTC.
constexpr int64_t Dec23 = 1797984000 * Second;

class TimeMgrTest : public test::EngineTest {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearEntries();
    engine::PrefStore::Install(std::make_unique<engine::MemoryPrefStore>());
    // The clock starts at 18:00 UTC on 23 December, six hours before midnight.
    auto manual = std::make_unique<ManualClock>(Dec23 + 18 * 3600 * Second);
    clock = manual.get();
    Clock::Install(std::move(manual));
  }
  void TearDown() override {
    // Clears the manager before the base class takes down the engine around it.
    Mgr().Clear();
    EngineTest::TearDown();
  }

  TimeMgr& Mgr() { return TimeMgr::Instance(); }
  // Leaves the wall clock alone; a test that wants both to move must also call AdvanceSeconds.
  void Frame(float seconds) {
    engine::Time::BeginFrame(seconds);
    Mgr().Update();
  }
  std::vector<std::string> Countdowns() const {
    // Collects the countdown texts in the order sent. A payload that is not a string shows up as
    // "?", so it fails the comparison instead of being skipped.
    std::vector<std::string> texts;
    for (const auto& m : spy.Messages())
      if (m.type == SendType::RefreshSecondTime)
        texts.push_back(m.payload.at(0).As<std::string>().value_or("?"));
    return texts;
  }
  size_t Count(SendType type) const {
    size_t n = 0;
    for (const auto& m : spy.Messages()) n += m.type == type;
    return n;
  }

  ManualClock* clock = nullptr;
  test::BusSpy spy;
};

TEST_F(TimeMgrTest, TimeStampsRoundHalvesToEven) {
  struct Case {
    int64_t micros;
    int64_t seconds;
    int64_t millis;
  };
  // Halves go to the even neighbour: 0.5 s gives 0, while 1.5 s and 2.5 s both give 2. The same
  // holds for milliseconds, where 2.5 gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {600'000, 1, 600},
      {500'000, 0, 500},
      {1'500'000, 2, 1500},
      {2'500'000, 2, 2500},
      {2'500, 0, 2},
      {3'500, 0, 4},
      {-500'000, 0, -500},
      {-1'500'000, -2, -1500},
      {Dec23 + 500'000, 1797984000, 1797984000500},
      {Dec23 + 1'500'000, 1797984002, 1797984001500},
  };
  for (const Case& c : cases) {
    clock->SetUtcMicros(c.micros);
    EXPECT_EQ(Mgr().GetTimeStamp(true), c.seconds) << c.micros;
    EXPECT_EQ(Mgr().GetTimeStamp(false), c.millis) << c.micros;
    EXPECT_EQ(Mgr().GetTimeStamp(DateTime::FromUnixMicros(c.micros), true), c.seconds) << c.micros;
  }
  // "Now" for stamps is UTC, whatever the local offset.
  clock->SetUtcMicros(Dec23);
  clock->SetLocalOffsetSeconds(3600);
  EXPECT_EQ(Mgr().GetTimeStamp(true), 1797984000);
}

TEST_F(TimeMgrTest, SpanConvertsFromTheEpoch) {
  EXPECT_EQ(Mgr().TimeSpanToDateTime(86400), DateTime::FromCivil(1970, 1, 2));
  EXPECT_EQ(Mgr().TimeSpanToDateTime(0).ToText(), "1/1/1970 12:00:00 AM");
  EXPECT_FALSE(Debug::Contains(LogLevel::Warning, "outside the calendar"));
  // A number of seconds beyond the calendar gives the last date and a warning, not an overflow.
  EXPECT_EQ(Mgr().TimeSpanToDateTime(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "outside the calendar"));
}

TEST_F(TimeMgrTest, TimeDescIsLocal) {
  clock->SetLocalOffsetSeconds(-5 * 3600);
  // 18:00 UTC less five hours is 13:00, written as 1 PM.
  EXPECT_EQ(Mgr().GetTimeDesc(), "12/23/2026 1:00:00 PM");
}

TEST_F(TimeMgrTest, FreshInstallCountsFromYesterdayAndShowsNoCountdown) {
  Mgr().Init();
  EXPECT_EQ(Mgr().CountMinute(), 0);
  // With no saved date, the last day is taken to be yesterday, which makes the interval 1. Init
  // does not save that assumption.
  EXPECT_EQ(Mgr().LastDateTime(), DateTime::FromCivil(2026, 12, 22));
  EXPECT_EQ(Mgr().DayInterval(), 1);
  EXPECT_FALSE(LocalSave::HasKey("LAST_DATE_TIME"));
  Frame(0.016f);
  // Thirty hours from 18:00 on the 23rd lead to midnight at the start of the 25th, so the clock
  // passes a day change while the manager runs.
  clock->AdvanceSeconds(30 * 3600);
  Frame(1.0f);
  // A day already past at start-up is never announced in this run.
  EXPECT_EQ(Countdowns(), (std::vector<std::string>{"00:00:00", "00:00:00"}));
  EXPECT_EQ(Count(SendType::RefreshDaily), 0u);
}

TEST_F(TimeMgrTest, UnreadableLastDateReadsAsMissing) {
  // The day-first text with dots does not parse. It is treated like a missing date, except that a
  // warning is logged.
  LocalSave::SetString("LAST_DATE_TIME", "23.12.2026 00:00:00");
  Mgr().Init();
  EXPECT_EQ(Mgr().LastDateTime(), DateTime::FromCivil(2026, 12, 22));
  EXPECT_EQ(Mgr().DayInterval(), 1);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "TimeMgr: unreadable LAST_DATE_TIME"));
  EXPECT_EQ(Mgr().GetNexDayIntervalDes(), "00:00:00");
}

TEST_F(TimeMgrTest, SecondTickFiresAtOnceAndNeverCatchesUp) {
  LocalSave::SetString("LAST_DATE_TIME", "12/23/2026 12:00:00 AM");
  Mgr().Init();
  // The first Update ticks at once, although only 0.016 s have passed.
  Frame(0.016f);
  EXPECT_EQ(Countdowns(), std::vector<std::string>{"06:00:00"});
  // One 2.5 s frame: one tick, and the accumulator restarts at 0.
  clock->AdvanceSeconds(2.5);
  Frame(2.5f);
  EXPECT_EQ(Countdowns().size(), 2u);
  // After 2.5 s, 5:59:57.5 remain and the half second is cut. Had the accumulator kept the spare
  // 1.5 s, the 0.9 s frame below would already tick; instead it takes 0.9 + 0.1 to make the next
  // full second.
  EXPECT_EQ(Countdowns().back(), "05:59:57");
  Frame(0.9f);
  EXPECT_EQ(Countdowns().size(), 2u);
  Frame(0.1f);
  EXPECT_EQ(Countdowns().size(), 3u);
}

TEST_F(TimeMgrTest, RunningGameAnnouncesTheNewDayOnce) {
  // Two seconds before midnight, so the 3 s step below lands one second into the 24th.
  clock->SetUtcMicros(Dec23 + (23 * 3600 + 59 * 60 + 58) * Second);
  LocalSave::SetString("LAST_DATE_TIME", "12/23/2026 12:00:00 AM");
  Mgr().Init();
  EXPECT_EQ(Mgr().DayInterval(), 0);
  Frame(1.0f);
  clock->AdvanceSeconds(3);
  Frame(1.0f);
  Frame(1.0f);
  // The tick that finds the new day shows 00:00:00 and announces it. The next one counts towards
  // the following midnight, and with the clock at 00:00:01 that leaves 23:59:59.
  EXPECT_EQ(Countdowns(), (std::vector<std::string>{"00:00:02", "00:00:00", "23:59:59"}));
  EXPECT_EQ(Count(SendType::RefreshDaily), 1u);
  // The new day is saved as its midnight, so a restart on the same day finds an interval of 0.
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME", ""), "12/24/2026 12:00:00 AM");
  EXPECT_EQ(Mgr().LastDateTime(), DateTime::FromCivil(2026, 12, 24));
  EXPECT_EQ(Mgr().DayInterval(), 0);
}

TEST_F(TimeMgrTest, DaysFollowTheLocalCalendar) {
  // 23:30 UTC on the 23rd is already the 24th at UTC+1.
  clock->SetUtcMicros(Dec23 + (23 * 3600 + 1800) * Second);
  clock->SetLocalOffsetSeconds(3600);
  LocalSave::SetString("LAST_DATE_TIME", "12/23/2026 12:00:00 AM");
  Mgr().Init();
  EXPECT_EQ(Mgr().DayInterval(), 1);
}

TEST_F(TimeMgrTest, PlayMinutesNeedIncome) {
  static double income = 0.0;
  static int minutes = 0;
  CoreHooks::playMinute = [] { ++minutes; };
  Mgr().Init();
  // No totalIncome hook is set yet, and 200 s of play must count nothing. The second run has the
  // hook, but an income of 0.
  for (int i = 0; i < 200; ++i) Frame(1.0f);
  EXPECT_EQ(Mgr().CountMinute(), 0);
  EXPECT_EQ(minutes, 0);

  CoreHooks::totalIncome = [] { return income; };
  for (int i = 0; i < 200; ++i) Frame(1.0f);
  EXPECT_EQ(Mgr().CountMinute(), 0);

  // Without income the accumulator keeps what it had.
  income = 3.5;
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  income = 0.0;
  for (int i = 0; i < 100; ++i) Frame(1.0f);
  income = 3.5;
  // The 30 s from before the pause and these 29 make 59, one short of a minute; the 100 s without
  // income add nothing. The next frame completes the minute, saves the count and calls the
  // playMinute hook once.
  for (int i = 0; i < 29; ++i) Frame(1.0f);
  EXPECT_EQ(Mgr().CountMinute(), 0);
  Frame(1.0f);
  EXPECT_EQ(Mgr().CountMinute(), 1);
  EXPECT_EQ(LocalSave::GetInt("CountMinute", 0), 1);

  EXPECT_EQ(minutes, 1);
}

TEST_F(TimeMgrTest, SavedCounterAndDayAreRead) {
  LocalSave::SetInt("CountMinute", 41);
  LocalSave::SetString("LAST_DATE_TIME", "12/20/2026 12:00:00 AM");
  Mgr().Init();
  EXPECT_EQ(Mgr().CountMinute(), 41);
  // From the saved 20 December to the clock's 23rd is three days.
  EXPECT_EQ(Mgr().DayInterval(), 3);
  // The setter also writes the count to the store, with no need for a separate save.
  Mgr().SetCountMinute(42);
  EXPECT_EQ(LocalSave::GetInt("CountMinute", 0), 42);
}

}  // namespace
