/*
 * Drives the process-wide message bus through probes that append their names to one journal, so
 * the order and number of handler calls can be read back as a list. A test makes its probes,
 * registers their callbacks for a message, sends it and compares the journal; the log shows
 * whether the bus complained. Other tests check when two callbacks are equal, which numbers and
 * names the messages have, and that a payload is held to its declared shape. Registrations outlive
 * a test unless removed, so the fixture or the test must undo each one.
 */
#include "core/send.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bus_probe.h"
#include "bus_spy.h"
#include "engine/log/debug.h"
#include "refdata/mission_type.h"
#include "refdata/task_type.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using engine::Debug;
using engine::Vector3;
using test::BusSpy;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nothing resets these counters, and CallPassesThePayloadToTheBoundHandler expects saves to be
// exactly 1. A test that registers CountSave must therefore not send its message;
// HandlerCountsFollowTheRegistrations registers it and only counts.
int saves = 0;
int loads = 0;
void CountSave(Payload) { ++saves; }
void CountLoad(Payload) { ++loads; }

// The bus lives for the whole process, so every registration a test makes is
// undone when it ends.
class BusTest : public ::testing::Test {
 protected:
  // Several tests assert that the log is empty, so entries left by an earlier test have to go
  // first.
  void SetUp() override { Debug::ClearEntries(); }
  void TearDown() override {
    // Walks every recorded pair, including those a test has already unregistered or registered
    // twice. That is harmless because the bus ignores a callback it does not hold.
    for (auto& [type, probe] : registered_) Send::UnregisterMsg(type, probe->Callback());
  }

  // Each probe sits in its own allocation, so the returned reference and the address inside its
  // callback stay valid while probes_ grows.
  Probe& NewProbe(std::string name) {
    probes_.push_back(std::make_unique<Probe>(Probe{std::move(name), &journal_, {}}));
    return *probes_.back();
  }
  // Only registrations made through here are undone by TearDown. A test that calls
  // Send::RegisterMsg directly has to unregister that callback itself.
  void Register(SendType type, Probe& probe) {
    registered_.emplace_back(type, &probe);
    Send::RegisterMsg(type, probe.Callback());
  }

  std::vector<std::string> journal_;

 private:
  std::vector<std::unique_ptr<Probe>> probes_;
  std::vector<std::pair<SendType, Probe*>> registered_;
};

TEST_F(BusTest, SpyRecordsEachMessageWithItsPayload) {
  BusSpy spy;
  // The braced arguments are temporaries that end with this statement, yet the spy is read after
  // all three sends, so what it recorded has to outlive the call.
  Send::SendMsg(SendType::AddCoin, {int32_t{3}, 2.5});
  Send::SendMsg(SendType::FactoryChange);
  Arg args[] = {Arg(-10.0), Arg(90.0)};
  Send::SendMsg(SendType::GoldChange, args);

  const auto& messages = spy.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].type, SendType::AddCoin);
  ASSERT_EQ(messages[0].payload.size(), 2u);
  EXPECT_EQ(messages[0].payload[0].As<int32_t>(), 3);
  EXPECT_EQ(messages[0].payload[1].As<double>(), 2.5);
  EXPECT_EQ(messages[1].type, SendType::FactoryChange);
  EXPECT_THAT(messages[1].payload, IsEmpty());
  EXPECT_EQ(messages[2].type, SendType::GoldChange);
  ASSERT_EQ(messages[2].payload.size(), 2u);
  EXPECT_EQ(messages[2].payload[1].As<double>(), 90.0);
}

TEST_F(BusTest, MessageWithoutHandlersIsIgnoredSilently) {
  Send::SendMsg(SendType::ShowNextWorld);
  // A list emptied by unregistering stays in the table and dispatches nothing.
  Probe& gone = NewProbe("gone");
  Register(SendType::TryResetWorld, gone);
  Send::UnregisterMsg(SendType::TryResetWorld, gone.Callback());
  Send::SendMsg(SendType::TryResetWorld);

  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_THAT(Debug::Entries(), IsEmpty());
}

TEST_F(BusTest, HandlersRunInRegistrationOrder) {
  Probe& startUp = NewProbe("startUp");
  Probe& panel = NewProbe("panel");
  Register(SendType::FactoryChange, startUp);
  Register(SendType::FactoryChange, panel);
  Send::SendMsg(SendType::FactoryChange);
  EXPECT_THAT(journal_, ElementsAre("startUp", "panel"));

  // Registering again after leaving puts the handler at the end.
  journal_.clear();
  Send::UnregisterMsg(SendType::FactoryChange, startUp.Callback());
  Register(SendType::FactoryChange, startUp);
  Send::SendMsg(SendType::FactoryChange);
  EXPECT_THAT(journal_, ElementsAre("panel", "startUp"));
}

TEST_F(BusTest, DuplicateRegistrationKeepsOneEntry) {
  Probe& probe = NewProbe("probe");
  Register(SendType::SaveGame, probe);
  // The pair is now in registered_ twice although the bus holds it once; the extra removal in
  // TearDown finds nothing to do.
  Register(SendType::SaveGame, probe);
  Send::SendMsg(SendType::SaveGame);
  EXPECT_THAT(journal_, ElementsAre("probe"));

  // One unregistration removes it completely, so there was only one entry.
  journal_.clear();
  Send::UnregisterMsg(SendType::SaveGame, probe.Callback());
  Send::SendMsg(SendType::SaveGame);
  EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(BusTest, FreshCallbackRemovesOnlyTheMatchingRegistration) {
  Probe& a = NewProbe("a");
  Probe& b = NewProbe("b");
  Register(SendType::CEOUpgrade, a);
  Register(SendType::CEOUpgrade, b);
  // Same target as the previous entry but another method, so it counts as a separate handler. It
  // bypasses Register and is removed by hand below.
  Send::RegisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Bind<&Probe::OnOther>(&b));
  Send::SendMsg(SendType::CEOUpgrade);
  EXPECT_THAT(journal_, ElementsAre("a", "b", "b.other"));

  journal_.clear();
  Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Bind<&Probe::OnMsg>(&a));
  Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Bind<&Probe::OnOther>(&b));
  Send::SendMsg(SendType::CEOUpgrade);
  EXPECT_THAT(journal_, ElementsAre("b"));
}

TEST_F(BusTest, UnregisteringAnUnknownCallbackIsIgnored) {
  Probe& kept = NewProbe("kept");
  Probe& stranger = NewProbe("stranger");
  Register(SendType::StarChange, kept);
  // Two kinds of unknown: here the message has a handler but not this one, and on the next line
  // this test has registered nothing for the message at all.
  Send::UnregisterMsg(SendType::StarChange, stranger.Callback());
  Send::UnregisterMsg(SendType::RefreshUpgrade, stranger.Callback());
  Send::SendMsg(SendType::StarChange);

  EXPECT_THAT(journal_, ElementsAre("kept"));
  EXPECT_THAT(Debug::Entries(), IsEmpty());
}

// The counts tests read to find handlers left behind, per message and per object.
TEST_F(BusTest, HandlerCountsFollowTheRegistrations) {
  Probe& a = NewProbe("a");
  Probe& b = NewProbe("b");
  Register(SendType::WorldChange, a);
  Register(SendType::WorldChange, b);
  Register(SendType::NextFactory, a);
  // A free function has no target object, so it is counted under nullptr. WorldChange then has
  // three handlers: a, b and this one.
  Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&CountSave>());
  EXPECT_EQ(Send::HandlerCount(SendType::WorldChange), 3u);
  EXPECT_EQ(Send::HandlerCount(SendType::NextFactory), 1u);
  EXPECT_EQ(Send::HandlerCount(SendType::PreFactory), 0u);
  EXPECT_EQ(Send::HandlerCountOf(&a), 2u);
  EXPECT_EQ(Send::HandlerCountOf(&b), 1u);
  EXPECT_EQ(Send::HandlerCountOf(nullptr), 1u);

  // Removes a from WorldChange only. Its NextFactory registration stays, so the count for a falls
  // from 2 to 1.
  Send::UnregisterMsg(SendType::WorldChange, a.Callback());
  Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&CountSave>());
  EXPECT_EQ(Send::HandlerCount(SendType::WorldChange), 1u);
  EXPECT_EQ(Send::HandlerCountOf(&a), 1u);
  EXPECT_EQ(Send::HandlerCountOf(nullptr), 0u);
}

TEST_F(BusTest, HandlerRegisteredDuringDispatchRunsInThatDispatch) {
  Probe& first = NewProbe("first");
  Probe& late = NewProbe("late");
  first.action = [&](Payload) {
    Register(SendType::ResearchRefresh, late);
    // Already in the list, so this adds nothing; otherwise first would run again and register
    // itself without end. On the second send both calls are duplicates and the order stays first,
    // late.
    Register(SendType::ResearchRefresh, first);
  };
  Register(SendType::ResearchRefresh, first);
  Send::SendMsg(SendType::ResearchRefresh);
  EXPECT_THAT(journal_, ElementsAre("first", "late"));

  journal_.clear();
  Send::SendMsg(SendType::ResearchRefresh);
  EXPECT_THAT(journal_, ElementsAre("first", "late"));
}

TEST_F(BusTest, ListGrowingDuringDispatchCallsEveryNewHandler) {
  // Enough registrations to move the list's storage while it is walked.
  constexpr int kAdded = 100;
  Probe& grower = NewProbe("grower");
  std::vector<Probe*> added;
  // All probes exist before the send, so the handler below does nothing but grow the bus's list
  // while that list is being walked.
  for (int i = 0; i < kAdded; ++i) added.push_back(&NewProbe("added" + std::to_string(i)));
  grower.action = [&](Payload) {
    for (Probe* p : added) Register(SendType::FloorUnlock, *p);
  };
  Register(SendType::FloorUnlock, grower);
  Send::SendMsg(SendType::FloorUnlock);

  // The grower plus 100 added handlers gives 101 calls, the last one from added99.
  ASSERT_EQ(journal_.size(), static_cast<std::size_t>(kAdded + 1));
  EXPECT_EQ(journal_.front(), "grower");
  EXPECT_EQ(journal_.back(), "added" + std::to_string(kAdded - 1));
}

TEST_F(BusTest, HandlerRemovingItselfSkipsTheNextOneInThatDispatch) {
  Probe& a = NewProbe("a");
  Probe& leaver = NewProbe("leaver");
  Probe& c = NewProbe("c");
  Probe& d = NewProbe("d");
  // The walk goes by position. With a, leaver, c, d at 0 to 3, leaver removes itself at position 1
  // and c slides into its place; the walk moves on to position 2, which now holds d, so c is
  // missed once. The next send sees a, c, d and calls all three.
  leaver.action = [&](Payload) { Send::UnregisterMsg(SendType::Guide, leaver.Callback()); };
  for (Probe* p : {&a, &leaver, &c, &d}) Register(SendType::Guide, *p);

  Send::SendMsg(SendType::Guide);
  EXPECT_THAT(journal_, ElementsAre("a", "leaver", "d"));

  journal_.clear();
  Send::SendMsg(SendType::Guide);
  EXPECT_THAT(journal_, ElementsAre("a", "c", "d"));
}

TEST_F(BusTest, NestedSendIsDispatchedCompletelyFirst) {
  Probe& outer1 = NewProbe("outer1");
  Probe& outer2 = NewProbe("outer2");
  Probe& inner1 = NewProbe("inner1");
  Probe& inner2 = NewProbe("inner2");
  // This inner send returns only after inner1 and inner2 have run, which is why outer2 comes last
  // in the journal.
  outer1.action = [](Payload) { Send::SendMsg(SendType::GoldChange, {1.0, 2.0}); };
  std::vector<double> innerSaw;
  // A missing or differently typed value would be recorded as -1, so the 2.0 expected below proves
  // that the second argument arrived as a double.
  inner2.action = [&](Payload objs) { innerSaw.push_back(objs[1].As<double>().value_or(-1)); };
  Register(SendType::CollectCoin, outer1);
  Register(SendType::CollectCoin, outer2);
  Register(SendType::GoldChange, inner1);
  Register(SendType::GoldChange, inner2);

  Send::SendMsg(SendType::CollectCoin);
  EXPECT_THAT(journal_, ElementsAre("outer1", "inner1", "inner2", "outer2"));
  EXPECT_THAT(innerSaw, ElementsAre(2.0));
}

TEST_F(BusTest, SameMessageFromItsOwnHandlerRecurses) {
  Probe& echo = NewProbe("echo");
  Probe& after = NewProbe("after");
  int depth = 0;
  echo.action = [&](Payload) {
    // The first two calls send again and the third stops, so three dispatches are open at once.
    // The innermost reaches after first, then each outer one resumes behind its echo, giving three
    // echoes followed by three afters.
    if (++depth < 3) Send::SendMsg(SendType::MissionTip);
  };
  Register(SendType::MissionTip, echo);
  Register(SendType::MissionTip, after);

  Send::SendMsg(SendType::MissionTip);
  EXPECT_THAT(journal_, ElementsAre("echo", "echo", "echo", "after", "after", "after"));
}

TEST(BroadcastCallBackTest, EqualityIsTargetAndMethod) {
  std::vector<std::string> journal;
  Probe a{"a", &journal, {}};
  Probe b{"b", &journal, {}};
  struct Case {
    const char* name;
    BroadcastCallBack lhs, rhs;
    bool equal;
  };
  // Each row compares separately built callbacks, so equality has to come from what they are bound
  // to. The two free functions share the absence of a target and differ only in the function
  // itself.
  const Case cases[] = {
      {"same target and method", a.Callback(), BroadcastCallBack::Bind<&Probe::OnMsg>(&a), true},
      {"other target", a.Callback(), b.Callback(), false},
      {"other method", a.Callback(), BroadcastCallBack::Bind<&Probe::OnOther>(&a), false},
      {"same function", BroadcastCallBack::Bind<&CountSave>(), BroadcastCallBack::Bind<&CountSave>(), true},
      {"other function", BroadcastCallBack::Bind<&CountSave>(), BroadcastCallBack::Bind<&CountLoad>(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lhs == c.rhs, c.equal) << c.name;
}

TEST(BroadcastCallBackTest, CallPassesThePayloadToTheBoundHandler) {
  std::vector<std::string> journal;
  std::vector<int32_t> seen;
  Probe probe{"probe", &journal, [&](Payload objs) { seen.push_back(objs[0].As<int32_t>().value_or(-1)); }};
  Arg args[] = {Arg(int32_t{41})};
  probe.Callback()(args);
  // Calls the bound function directly, without the bus. This is the one call that raises saves,
  // and loads stays 0 because CountLoad is only ever compared.
  BroadcastCallBack::Bind<&CountSave>()({});

  EXPECT_THAT(journal, ElementsAre("probe"));
  EXPECT_THAT(seen, ElementsAre(41));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(loads, 0);
}

TEST(SendTypeTest, NamesAndNumbersFollowTheMessageTable) {
  // These numbers are pinned on both sides of the gaps, so inserting or removing a message that
  // shifts later values fails here.
  EXPECT_EQ(static_cast<int32_t>(SendType::TimeUpdate), 1);
  EXPECT_EQ(static_cast<int32_t>(SendType::ShowTopClose), 61);
  EXPECT_EQ(static_cast<int32_t>(SendType::FocusOn), 63);
  EXPECT_EQ(static_cast<int32_t>(SendType::RefreshSecondTime), 65);
  EXPECT_EQ(static_cast<int32_t>(SendType::FactoryCoinCollect), 73);
  EXPECT_EQ(static_cast<int32_t>(SendType::SetItemBubble), 100);
  // The text must match the enumerator letter for letter, so renaming either one alone breaks this
  // check.
  EXPECT_STREQ(SendTypeName(SendType::SkipGudie), "SkipGudie");
  EXPECT_STREQ(SendTypeName(SendType::SignChane), "SignChane");
  // One number below the first message, three gaps between used numbers, and 101, just past
  // SetItemBubble at 100.
  for (int32_t unused : {0, 62, 66, 72, 101})
    EXPECT_STREQ(SendTypeName(static_cast<SendType>(unused)), "Unknown");
}

TEST(SendShapeTest, EveryMessageTheGameNamesHasADeclaredPayload) {
  // The range has to reach past the highest message number, and 100 is the highest pinned above.
  // Gaps are skipped because their name is Unknown.
  for (int32_t n = 0; n < 128; ++n) {
    auto type = static_cast<SendType>(n);
    if (std::string_view(SendTypeName(type)) == "Unknown") continue;
    EXPECT_NE(DeclaredPayload(type), nullptr) << SendTypeName(type);
  }
}

// Each send is held to its declared shape, whether or not anything listens.
TEST_F(BusTest, APayloadOfAnotherShapeIsLoggedAsItIsSent) {
  const Vector3 here{1, 2, 3};
  struct Case {
    const char* name;
    SendType type;
    std::vector<Arg> payload;
    const char* error;  // "" when the shape fits
  };
  // Types are compared without conversion, so an int does not pass for a double. TaskValueChange
  // accepts either of two shapes, and 62 is an unused number, reported by number because it has no
  // name.
  const Case cases[] = {
      {"fits", SendType::AddCoin, {int32_t{1}, 2.0}, ""},
      {"no payload", SendType::SaveGame, {}, ""},
      {"an int for a double",
       SendType::AddCoin,
       {int32_t{1}, int32_t{2}},
       "Send: AddCoin carries (int, int), declared (int, double)"},
      {"an argument too many", SendType::SaveGame, {true}, "Send: SaveGame carries (bool), declared ()"},
      {"an argument missing",
       SendType::FlyText,
       {1.0, here},
       "Send: FlyText carries (double, Vector3), declared (double, Vector3, CurrencyType)"},
      {"an enum by its name", SendType::MissionValueAdd, {MissionType::Earn, 5.0, int32_t{0}}, ""},
      {"either shape, first", SendType::TaskValueChange, {TaskType::BestScore}, ""},
      {"either shape, second", SendType::TaskValueChange, {}, ""},
      {"a number the game does not use",
       static_cast<SendType>(62),
       {},
       "Send: message 62 has no declared payload"},
  };
  for (const Case& c : cases) {
    // The count below expects exactly one entry, so each row needs an empty log.
    Debug::ClearEntries();
    Send::SendMsg(c.type, Payload(c.payload));
    if (*c.error == '\0') {
      EXPECT_THAT(Debug::Entries(), IsEmpty()) << c.name;
    } else {
      test::ExpectError(c.error);
      ASSERT_EQ(Debug::Entries().size(), 1u) << c.name;
      EXPECT_EQ(Debug::Entries()[0].text, c.error) << c.name;
    }
  }
}

}  // namespace
}  // namespace bw
