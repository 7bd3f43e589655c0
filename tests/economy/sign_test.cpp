// The daily sign-in's model: which day may be claimed when, what a claim
// saves, sends and pays, and damaged saves read as a first run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg_subscriptions.h"
#include "economy_fixture.h"
#include "features/sign_mgr.h"
#include "refdata/ref_sign.h"
#include "refdata/task_type.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

// The manager under test is a singleton, so it outlives the fixture. SetUp boots the economy and
// loads three days but leaves Init to the tests, which lets a test write saves before the manager
// reads them.
class SignTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    Boot();
    // Day 2 is written as a diamond row: the claim pays cash all the same.
    LoadRows<RefSign>("sign",
                      "sign\nDay\tRewardType\tRewardNum\n1\tCoin\t500\n2\tDiamond\t1000\n3\tCoin\t2500\n");
  }
  void TearDown() override {
    // Drops this test's sign-in state, which would otherwise still be in the singleton when the
    // next test starts.
    SignMgr::Instance().Clear();
    EconomyTest::TearDown();
  }

  static SignMgr& Sign() { return SignMgr::Instance(); }
  // Copies the states out in signInfoList order, so one comparison checks the whole table instead
  // of a single day.
  static std::vector<SignState> States() {
    std::vector<SignState> states;
    for (const auto& info : Sign().signInfoList) states.push_back(info->signState);
    return states;
  }
};

using enum SignState;

TEST_F(SignTest, FirstRunClaimsDayOneThenDayTwoOnlyOnTheNextCalendarDay) {
  Sign().Init();
  EXPECT_EQ(Sign().SignDay(), 0);
  EXPECT_EQ(States(), (std::vector{CanSign, SignLock, SignLock}));
  ASSERT_TRUE(Sign().HasCanSign());

  Sign().TrySign(1);
  EXPECT_EQ(States(), (std::vector{Signed, SignLock, SignLock}));
  EXPECT_FALSE(Sign().HasCanSign());
  // The clock starts at 22:13: an hour later is the same day, two hours later the next.
  Advance(3600);
  EXPECT_FALSE(Sign().HasCanSign());
  // The two steps of 3600 s move the clock from 22:13 to 23:13 and then to 00:13. Day 2 opens on
  // the change of date, long before 24 hours have passed since the claim.
  Advance(3600);
  ASSERT_TRUE(Sign().HasCanSign());
  EXPECT_EQ(States(), (std::vector{Signed, CanSign, SignLock}));
}

TEST_F(SignTest, SkippedDaysKeepTheSequence) {
  Sign().Init();
  Sign().TrySign(1);
  // Five days without a claim open day 2, not day 6: the next day follows the last one claimed,
  // not the time gone by.
  Advance(5 * 86400);
  ASSERT_TRUE(Sign().HasCanSign());
  EXPECT_EQ(States(), (std::vector{Signed, CanSign, SignLock}));
}

TEST_F(SignTest, AClaimCountsSendsAndPaysCashWhateverTheRowsType) {
  Sign().Init();
  Sign().TrySign(1);
  Advance(86400);
  // Opens day 2 before the spy subscribes, so that the messages recorded below come from the claim
  // alone.
  Sign().RefreshList();
  std::vector<std::string> sent;
  struct Spy {
    std::vector<std::string>* sent;
    void OnTask(Payload objs) {
      // The fallbacks (Nothing here, -1 in OnDay) turn a payload of the wrong type into a readable
      // mismatch in the final comparison.
      sent->push_back("task " + std::string(EnumName(objs[0].As<TaskType>().value_or(TaskType::Nothing))));
    }
    void OnDay(Payload objs) { sent->push_back("day " + std::to_string(objs[0].As<int32_t>().value_or(-1))); }
  } spy{&sent};
  // Declared after the spy and therefore destroyed before it, so the subscriptions never outlive
  // the object they point to.
  MsgSubscriptions subs;
  subs.Add<&Spy::OnTask>(SendType::TaskValueChange, &spy);
  subs.Add<&Spy::OnDay>(SendType::SignDayChange, &spy);
  const double cash = Currency().Gold(), diamonds = Currency().Diamond();

  Sign().TrySign(2);
  EXPECT_EQ(Currency().Gold(), cash + 1000);
  EXPECT_EQ(Currency().Diamond(), diamonds);
  EXPECT_EQ(Saved("SignInDay"), "2");
  EXPECT_EQ(Saved(SignMgr::LAST_SIGNED_TIME), engine::DateTime::Today().ToText());
  // The comparison is exact, so it fixes the order too: the task message goes out before the day
  // message, and each is sent once.
  EXPECT_EQ(sent, (std::vector<std::string>{"task SignInDay", "day 2"}));
  EXPECT_EQ(Sign().dayInterval, 0);
}

// A second tap, a locked day and a day the table lacks change nothing.
TEST_F(SignTest, OnlyTheClaimableDayPays) {
  Sign().Init();
  Sign().TrySign(1);
  const double cash = Currency().Gold();
  Sign().TrySign(1);
  Sign().TrySign(2);
  ExpectError("signInfo is null:9");
  Sign().TrySign(9);
  EXPECT_EQ(Currency().Gold(), cash);
  EXPECT_EQ(Sign().SignDay(), 1);
}

TEST_F(SignTest, AfterTheLastDayNothingMoreOpens) {
  Sign().Init();
  // The refresh after the third claim looks for a fourth day on a new date; the table ends at 3,
  // so nothing opens.
  for (int day = 1; day <= 3; ++day) {
    Sign().TrySign(day);
    Advance(86400);
    Sign().RefreshList();
  }
  EXPECT_EQ(Sign().SignDay(), 3);
  EXPECT_FALSE(Sign().HasCanSign());
  EXPECT_EQ(States(), (std::vector{Signed, Signed, Signed}));
}

TEST_F(SignTest, DamagedSavesReadAsAFirstRun) {
  struct Case {
    const char* name;
    int32_t day;
    const char* lastSigned;  // null: none saved
    const char* warning;
  } cases[] = {
      {"negative day", -3, nullptr, "SignMgr: negative SignInDay -3, read as a first run"},
      {"unreadable date", 0, "yesterday-ish",
       "SignMgr: unreadable LastSignedTime \"yesterday-ish\", read as a first run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written in both cases, so the second replaces the -3 left by the first with 0 and the date
    // is its only damaged value.
    engine::PrefStore::Current().SetInt("SignInDay", c.day);
    if (c.lastSigned) engine::PrefStore::Current().SetString(SignMgr::LAST_SIGNED_TIME, c.lastSigned);
    // Empties the log so that a warning from the previous case cannot satisfy this one.
    engine::Debug::ClearEntries();
    Sign().Init();
    bool warned = false;
    for (const engine::LogEntry& e : engine::Debug::Entries()) warned = warned || e.text == c.warning;
    EXPECT_TRUE(warned);
    EXPECT_EQ(Sign().SignDay(), 0);
    EXPECT_EQ(States(), (std::vector{CanSign, SignLock, SignLock}));
  }
}

}  // namespace
}  // namespace bw::test
