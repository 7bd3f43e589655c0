/*
 * Checks the tutorial step kept by GuideMgr and stored under GUIDEID. FinishGuide moves it on by
 * one and SkipGudie jumps to 20; from step 5 on the guide counts as finished. Floors send
 * FinishGuide themselves, but only while the guide stands at the step they complete.
 */
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"

namespace bw::test {
namespace {

GuideMgr& Guide() { return GuideMgr::Instance(); }

TEST_F(EconomyTest, GuideStepsAdvanceOneAtATimeAndAreSaved) {
  Boot();
  EXPECT_EQ(Guide().GuideID(), 0);
  EXPECT_FALSE(Guide().IsFinishGuide);
  struct Case {
    int32_t step;
    bool finished;
    bool showButton;
  };
  const Case cases[] = {{1, false, false}, {2, false, true}, {3, false, true},
                        {4, false, true},  {5, true, true},  {6, true, true}};
  for (const Case& c : cases) {
    // A new spy for each round, so the three messages belong to one step: Guide, ShowButton and
    // FinishGuide itself.
    BusSpy spy;
    Send::SendMsg(SendType::FinishGuide);
    EXPECT_EQ(Guide().GuideID(), c.step);
    EXPECT_EQ(Saved("GUIDEID"), std::to_string(c.step));
    EXPECT_EQ(Guide().IsFinishGuide, c.finished) << c.step;
    // The guide handles FinishGuide before the spy (registered later) sees it.
    ASSERT_EQ(spy.Messages().size(), 3u);
    EXPECT_EQ(spy.Messages()[0].type, SendType::Guide);
    EXPECT_EQ(spy.Messages()[1].type, SendType::ShowButton);
    EXPECT_EQ(spy.Messages()[1].payload[0].As<bool>(), c.showButton) << c.step;
  }
  // The last step is also logged, as the bare number.
  EXPECT_EQ(engine::Debug::Entries().back().text, "6");
}

TEST_F(EconomyTest, GuideResumesAtTheSavedStep) {
  // Stored before Boot(), which picks the step up from there.
  SetGuide(2);
  Boot();
  EXPECT_EQ(Guide().GuideID(), 2);
  EXPECT_FALSE(Guide().IsFinishGuide);
  EXPECT_EQ(EconomyHooks::GuideStep(), 2);
}

TEST_F(EconomyTest, SkippedGuideJumpsToTwentyAndShowsEverything) {
  Boot();
  BusSpy spy;
  Send::SendMsg(SendType::SkipGudie);
  EXPECT_EQ(Guide().GuideID(), 20);
  EXPECT_EQ(Saved("GUIDEID"), "20");
  EXPECT_TRUE(Guide().IsFinishGuide);
  EXPECT_TRUE(EconomyHooks::IsFinishGuide());
  auto buttons = Only(spy, SendType::ShowButton);
  // One jump with one refresh; the steps in between are not played through.
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].payload[0].As<bool>(), true);
  EXPECT_EQ(Only(spy, SendType::Guide).size(), 1u);
}

TEST_F(EconomyTest, FloorsReportOnlyTheStepTheGuideStandsAt) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));  // step 0: a floor reaches level 1
  EXPECT_EQ(Guide().GuideID(), 1);
  Currency().SetGold(1e9);
  ASSERT_TRUE(Floor(1).TryUpgrade());  // step 1 is the tap's, not the level-up's
  EXPECT_EQ(Guide().GuideID(), 1);
  Floor(2).TryUnlock(false);
  // Floor 2 builds for 180 seconds, and one frame then makes it ready for the second payment.
  Advance(180);
  RunFrames(1, 1.0f);
  ASSERT_TRUE(Floor(2).TryUnlock(false));  // a second opening finishes nothing either
  EXPECT_EQ(Guide().GuideID(), 1);
  SetGuide(4);
  // SetGuide changes only the stored step; the running guide has to load it again.
  Guide().InitParam();
  ASSERT_TRUE(Floor(2).TryUpgrade());  // step 4: any floor's level-up
  EXPECT_EQ(Guide().GuideID(), 5);
}

}  // namespace
}  // namespace bw::test
