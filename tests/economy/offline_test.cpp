#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "engine/math/rounding.h"
#include "engine/text/number_text.h"

namespace bw::test {
namespace {

class OfflineTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    EconomyHooks::openOfflineWindow = [this](int64_t seconds) { windowOffers.push_back(seconds); };
  }

  static OfflineMgr& Offline() { return OfflineMgr::Instance(); }
  // Pauses, stays away `seconds` of wall clock and resumes.
  void AwayFor(int64_t seconds) {
    Offline().OnPause(true);
    Advance(static_cast<double>(seconds));
    Offline().OnPause(false);
  }

  std::vector<int64_t> windowOffers;
};

TEST_F(OfflineTest, AwayTimeIsCappedAtFiveMinutesAndOffersItsIncomeInTheWindowFromThere) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  const double income = FactoryMgr::Instance().TotalPerSecondIncome;
  ASSERT_GT(income, 0.0);
  struct Case {
    int64_t away;
    int64_t counted;
    bool window;
  };
  const Case cases[] = {{600, 300, true}, {300, 300, true}, {299, 299, false}, {0, 0, false}};
  for (const Case& c : cases) {
    windowOffers.clear();
    BusSpy spy;
    AwayFor(c.away);
    auto gains = Only(spy, SendType::OfflineTimeGain);
    ASSERT_EQ(gains.size(), 1u) << c.away;
    EXPECT_EQ(gains[0].payload[0].As<int64_t>(), c.counted) << c.away;
    EXPECT_TRUE(engine::Debug::Contains("OffTime :" + std::to_string(c.counted))) << c.away;
    EXPECT_EQ(windowOffers, c.window ? std::vector<int64_t>{c.counted} : std::vector<int64_t>{}) << c.away;
    const double offer = c.window ? income * static_cast<double>(c.counted) : 0.0;
    EXPECT_EQ(Offline().OfferReward(), offer) << c.away;
    // The resume stamps the clock again, so the next absence starts from here.
    EXPECT_EQ(Offline().OfflineDate(), clock_->UtcNowMicros() / 1000000);
    EXPECT_EQ(Saved("OfflineDate"), std::to_string(Offline().OfflineDate()));
    if (!c.window) continue;
    EXPECT_EQ(Saved("OfflineReward"), engine::ToText(offer)) << c.away;
    EXPECT_EQ(Offline().TakeOfferReward(), offer) << "paid by a button";
    EXPECT_EQ(Saved("OfflineReward"), "0");
  }
}

// The offer waits in the save until it is paid: a run that ends with the
// window open offers it again at the next start, added to what that absence
// earned, and without any income there is nothing to offer at all.
TEST_F(OfflineTest, AnUnpaidOfferIsOfferedAgainAfterARestartAndNeverWithoutIncome) {
  Boot();
  ASSERT_EQ(FactoryMgr::Instance().TotalPerSecondIncome, 0.0) << "no floor is open yet";
  AwayFor(600);
  EXPECT_TRUE(windowOffers.empty());
  EXPECT_EQ(Offline().OfferReward(), 0.0);

  ASSERT_TRUE(Floor(1).TryUnlock(false));
  const double income = FactoryMgr::Instance().TotalPerSecondIncome;
  AwayFor(600);
  ASSERT_EQ(Offline().OfferReward(), income * 300);

  // The next start: a short absence pays the piles and offers the old amount again.
  Offline().Clear();
  Offline().Init();
  EXPECT_EQ(Offline().OfferReward(), income * 300);
  windowOffers.clear();
  AwayFor(100);
  EXPECT_EQ(windowOffers, std::vector<int64_t>{100});
  EXPECT_EQ(Offline().OfferReward(), income * 300);
  AwayFor(400);
  EXPECT_EQ(Offline().OfferReward(), income * 600);
}

TEST_F(OfflineTest, AwayTimeSkillOfTenMinutesRaisesTheCapTo900) {
  // Ada's and Clara's skills 1 and 4 are not held.
  tables_["ceoskill"] =
      "s\nIndex\tCEOSkillType\tDesc\tAdd\n1\tProfits\tp\t0\n2\tProfits\tp\t0\n3\tAwayTime\ta {0}\t10\n"
      "4\tProfits\tp\t0\n";
  engine::PrefStore::Current().SetInt("CEOLv_2", 1);  // Bruno holds skills 2 and 3
  Boot();
  ASSERT_FLOAT_EQ(CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime), 10.0f);
  Offline().SetOfflineDate(kStartSeconds);
  Advance(3600);
  EXPECT_EQ(Offline().CountOffTime(), 900);
}

TEST_F(OfflineTest, NothingHappensBeforeInitAndABackwardClockCountsNothing) {
  BusSpy spy;
  Offline().OnPause(true);
  Offline().OnPause(false);
  EXPECT_TRUE(spy.Messages().empty());
  EXPECT_EQ(Saved("OfflineDate"), "<none>");

  Boot();
  EXPECT_EQ(Offline().CountOffTime(), 0);  // no stamp yet
  Offline().SetOfflineDate(kStartSeconds + 500);
  EXPECT_EQ(Offline().CountOffTime(), 0);
}

TEST_F(OfflineTest, StartUpMeasuresTheTimeSinceTheStoredStamp) {
  engine::PrefStore::Current().SetString("OfflineDate", std::to_string(kStartSeconds - 7200));
  Boot();
  EXPECT_TRUE(Offline().hasInit);
  EXPECT_EQ(Offline().preGameTime, 7200);
  EXPECT_EQ(Offline().CountOffTime(), 300);
}

TEST_F(OfflineTest, BoostRewardPaysEachPeriodAtTheMultipliersStillRunning) {
  Boot();
  auto leaveAtSave = [](BoostType type, int64_t secondsLeft) {
    BoostTimer& timer = *BoostMgr::Instance().GetTimer(type);
    timer.SetLastTime(kStartSeconds);
    timer.SetTotalTime(kStartSeconds + secondsLeft);
  };
  // Nothing boosted: plain income.
  EXPECT_EQ(Offline().CountBoostReward(100, 500), 50000);
  // One x2 boost with 200 s left at the last save.
  leaveAtSave(BoostType::Boost_x2, 200);
  EXPECT_EQ(Offline().CountBoostReward(100, 500), 2 * 100 * 200 + 300 * 100);
  EXPECT_EQ(Offline().CountBoostReward(100, 500), 70000);
  EXPECT_EQ(Offline().CountBoostReward(100, 150), 2 * 100 * 150);
  // x5 with 490 s left as well: x7 for 200 s, x5 for its other 290 s, then plain income.
  leaveAtSave(BoostType::Boost_x5, 490);
  EXPECT_EQ(Offline().CountBoostReward(100, 1000), 100 * (7 * 200 + 5 * 290 + 1 * 510));
  EXPECT_EQ(Offline().CountBoostReward(100, 300), 100 * (7 * 200 + 5 * 100));
  // Two boosts ending together run side by side to the end.
  leaveAtSave(BoostType::Boost_x5, 200);
  EXPECT_EQ(Offline().CountBoostReward(100, 300), 100 * (7 * 200 + 1 * 100));
}

TEST_F(OfflineTest, ShortAbsencesPayTheBoostAwareShareIntoThePiles) {
  tables_["ceoskill"] =
      "s\nIndex\tCEOSkillType\tDesc\tAdd\n1\tProfits\tp\t0\n2\tAwayProfit\tp\t0.5\n3\tAwayTime\ta\t0\n"
      "4\tProfits\tp\t0\n";
  engine::PrefStore::Current().SetInt("CEOLv_2", 1);
  Boot();
  EXPECT_FLOAT_EQ(Offline().GetOffTimeRewardMul(), 0.1f * 1.5f);
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  double income = Factory(1).FloorsPerSecondIncome;
  AwayFor(200);
  double share = static_cast<double>(Offline().GetOffTimeRewardMul());
  EXPECT_EQ(Factory(1).Coin(), engine::RoundHalfEven(income * 200 * share));
  EXPECT_EQ(Factory(2).Coin(), 0);  // nothing open there
  EXPECT_TRUE(windowOffers.empty());
  // From five minutes on the window makes the offer and the piles get nothing.
  double pile = Factory(1).Coin();
  AwayFor(400);
  EXPECT_EQ(windowOffers, std::vector<int64_t>{300});
  EXPECT_EQ(Offline().OfferReward(), FactoryMgr::Instance().TotalPerSecondIncome * 300);
  EXPECT_EQ(Factory(1).Coin(), pile);
}

// The boost reward holds each period's multiplier already; the running boost
// must not be applied to it a second time.
TEST_F(OfflineTest, AShortAbsenceUnderABoostPaysItsMultiplierOnce) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  BoostMgr::Instance().GetTimer(BoostType::Boost_x10)->AddTime(600);
  ASSERT_FLOAT_EQ(BoostMgr::Instance().GetTotalMul(), 10.0f);
  double income = Factory(1).FloorsPerSecondIncome;
  AwayFor(290);
  double share = static_cast<double>(Offline().GetOffTimeRewardMul());
  EXPECT_EQ(Factory(1).Coin(), engine::RoundHalfEven(10 * income * 290 * share));
}

// Each save while playing stamps the clock, so a killed run counts only the
// time since its last save; the stamp of a pause (or of the last run, until
// start-up resumes) is kept by every save until the resume.
TEST_F(OfflineTest, SavesWhilePlayingStampTheClockAndSavesWhileAwayKeepThePause) {
  engine::PrefStore::Current().SetString("OfflineDate", std::to_string(kStartSeconds - 100));
  Boot();
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(Offline().OfflineDate(), kStartSeconds - 100) << "start-up has not resumed yet";
  Offline().OnPause(false);
  Advance(30);
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(Offline().OfflineDate(), kStartSeconds + 30);
  EXPECT_EQ(Saved("OfflineDate"), std::to_string(kStartSeconds + 30));

  Offline().OnPause(true);
  Advance(120);
  Send::SendMsg(SendType::SaveGame);  // quitting from the background
  EXPECT_EQ(Offline().OfflineDate(), kStartSeconds + 30);
  BusSpy spy;
  Offline().OnPause(false);
  auto gains = Only(spy, SendType::OfflineTimeGain);
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0].payload[0].As<int64_t>(), 120);
}

}  // namespace
}  // namespace bw::test
