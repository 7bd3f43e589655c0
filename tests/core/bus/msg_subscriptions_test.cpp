#include "core/msg_subscriptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bus_probe.h"
#include "core/send.h"

namespace bw {
namespace {

using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An owner as the game writes one: its handlers join the bus through its own subscriptions.
struct Owner {
  Probe probe;
  MsgSubscriptions subs;

  void Listen(SendType type) { subs.Add<&Probe::OnMsg>(type, &probe); }
};

std::unique_ptr<Owner> NewOwner(std::string name, std::vector<std::string>& journal) {
  auto owner = std::make_unique<Owner>();
  owner->probe = {std::move(name), &journal, {}};
  return owner;
}

TEST(MsgSubscriptionsTest, HandlersJoinTheBusAtOnceInTheOrderAdded) {
  std::vector<std::string> journal;
  auto a = NewOwner("a", journal);
  auto b = NewOwner("b", journal);
  a->Listen(SendType::FactoryChange);
  b->Listen(SendType::FactoryChange);
  a->subs.Add(SendType::FactoryChange, BroadcastCallBack::Bind<&Probe::OnOther>(&a->probe));

  Send::SendMsg(SendType::FactoryChange);
  EXPECT_THAT(journal, ElementsAre("a", "b", "a.other"));
}

TEST(MsgSubscriptionsTest, ClearDropsExactlyItsOwnHandlers) {
  std::vector<std::string> journal;
  auto a = NewOwner("a", journal);
  auto b = NewOwner("b", journal);
  a->Listen(SendType::CEOUpgrade);
  a->Listen(SendType::StarChange);
  b->Listen(SendType::CEOUpgrade);

  a->subs.Clear();
  EXPECT_EQ(Send::HandlerCountOf(&a->probe), 0u);
  Send::SendMsg(SendType::CEOUpgrade);
  Send::SendMsg(SendType::StarChange);
  EXPECT_THAT(journal, ElementsAre("b"));

  // A second Clear has nothing left to drop; adding again joins behind the others.
  journal.clear();
  a->subs.Clear();
  a->Listen(SendType::CEOUpgrade);
  Send::SendMsg(SendType::CEOUpgrade);
  EXPECT_THAT(journal, ElementsAre("b", "a"));
}

TEST(MsgSubscriptionsTest, DestroyedOwnerLeavesTheBus) {
  std::vector<std::string> journal;
  auto gone = NewOwner("gone", journal);
  gone->Listen(SendType::SaveGame);
  gone->Listen(SendType::GoldChange);
  const void* target = &gone->probe;
  ASSERT_EQ(Send::HandlerCountOf(target), 2u);

  gone.reset();
  EXPECT_EQ(Send::HandlerCountOf(target), 0u);
  EXPECT_EQ(Send::HandlerCount(SendType::SaveGame), 0u);
  // Under the sanitizers, a call into the freed owner would be reported here.
  Send::SendMsg(SendType::SaveGame);
  EXPECT_THAT(journal, IsEmpty());
}

TEST(MsgSubscriptionsTest, OnlyTheSameHandlerForTheSameMessageIsAddedOnce) {
  std::vector<std::string> journal;
  Probe a{"a", &journal, {}};
  Probe b{"b", &journal, {}};
  struct Case {
    const char* name;
    SendType type;
    BroadcastCallBack second;
    std::size_t handlers;
  };
  const Case cases[] = {
      {"the same again", SendType::TimeUpdate, a.Callback(), 1},
      {"another message", SendType::DiamondChange, a.Callback(), 2},
      {"another method", SendType::TimeUpdate, BroadcastCallBack::Bind<&Probe::OnOther>(&a), 2},
      {"another target", SendType::TimeUpdate, b.Callback(), 2},
  };
  auto handlers = [] {
    return Send::HandlerCount(SendType::TimeUpdate) + Send::HandlerCount(SendType::DiamondChange);
  };
  for (const Case& c : cases) {
    MsgSubscriptions subs;
    subs.Add(SendType::TimeUpdate, a.Callback());
    subs.Add(c.type, c.second);
    EXPECT_EQ(handlers(), c.handlers) << c.name;
    subs.Clear();
    EXPECT_EQ(handlers(), 0u) << c.name;
  }

  MsgSubscriptions subs;
  subs.Add<&Probe::OnMsg>(SendType::TimeUpdate, &a);
  subs.Add<&Probe::OnMsg>(SendType::TimeUpdate, &a);
  Send::SendMsg(SendType::TimeUpdate);
  EXPECT_THAT(journal, ElementsAre("a"));
}

// Handlers leave the bus from inside a dispatch as views do when a message
// tears them down: the dispatch goes on as it does for any unregistration
// (a handler behind a removed one moves up past the index and waits for the
// next message) and never reaches a destroyed owner.
TEST(MsgSubscriptionsTest, LeavingDuringDispatchKeepsTheDispatchGoing) {
  using Owners = std::vector<std::unique_ptr<Owner>>;
  struct Case {
    const char* name;
    std::size_t actor;
    std::function<void(Owners&)> act;
    std::vector<std::string> first, second;
  };
  const Case cases[] = {
      {"a handler clears its own subscriptions",
       1,
       [](Owners& owners) { owners[1]->subs.Clear(); },
       {"a", "b", "d"},
       {"a", "c", "d"}},
      {"a handler destroys an owner still to be called",
       0,
       [](Owners& owners) { owners[2].reset(); },
       {"a", "b", "d"},
       {"a", "b", "d"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> journal;
    Owners owners;
    for (const char* name : {"a", "b", "c", "d"}) {
      owners.push_back(NewOwner(name, journal));
      owners.back()->Listen(SendType::Guide);
    }
    owners[c.actor]->probe.action = [&](Payload) { c.act(owners); };

    Send::SendMsg(SendType::Guide);
    EXPECT_EQ(journal, c.first) << c.name;
    journal.clear();
    Send::SendMsg(SendType::Guide);
    EXPECT_EQ(journal, c.second) << c.name;
  }
}

}  // namespace
}  // namespace bw
