// The economy's console commands. Each one that stands for a player's control
// parses its arguments, calls that control's action and prints its answer (see
// action_answer.h). The grants and `guide` are the console's own, for tests and
// debugging.
#include <cmath>
#include <ostream>
#include <string>

#include "actions/ceo_actions.h"
#include "actions/factory_actions.h"
#include "actions/floor_actions.h"
#include "actions/new_floor_actions.h"
#include "actions/research_actions.h"
#include "app/action_answer.h"
#include "app/commands.h"
#include "app/economy_state.h"
#include "app/node_path.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "features/guide_mgr.h"

namespace bw::app {

namespace {

using actions::ActionResult;
using engine::ToText;

// The count is tested first, so args[0] is not read when there are no arguments.
bool ParseId(Console::Args args, int32_t& id) {
  return args.size() == 1 && engine::TryParseInt32(args[0], id);
}

// A command taking one id: `usage` unless it has exactly one integer argument.
void WithId(Console& c, Console::Args args, std::string_view usage, ActionResult (*action)(int32_t)) {
  // The action is called only with a parsed id; its own result then covers ids that name nothing.
  int32_t id = 0;
  if (!ParseId(args, id)) return c.Error("usage: " + std::string(usage));
  Answer(c, action(id));
}

// The factory panel's floor id names a floor even when it is no number.
bool ParsePanelFloor(Console& c, const std::string& text, int32_t& id) {
  // On failure the error has already been printed, so callers must return without a second answer.
  if (engine::TryParseInt32(text, id)) return true;
  c.Error("no floor " + Excerpt(text));
  return false;
}

void Unlock(Console& c, Console::Args args) {
  // A wrong count gets the usage line, but a word in place of the id is answered as a floor that
  // does not exist: "unlock x" gives "no floor x".
  if (args.size() != 1) return c.Error("usage: unlock FLOOR_ID");
  int32_t id = 0;
  if (ParsePanelFloor(c, args[0], id)) Answer(c, actions::UnlockFloor(id));
}

void Skip(Console& c, Console::Args args) {
  // The way of paying is checked before the floor, so "skip x gold" answers with the usage and
  // "skip x ad" with "no floor x".
  if (args.size() != 2 || (args[1] != "diamond" && args[1] != "ad"))
    return c.Error("usage: skip FLOOR_ID diamond|ad");
  int32_t id = 0;
  if (!ParsePanelFloor(c, args[0], id)) return;
  // The check above leaves only two words, so anything but "diamond" here is "ad".
  Answer(c, args[1] == "diamond" ? actions::SkipBuildByDiamonds(id) : actions::SkipBuildByAd(id));
}

// These four differ only in their usage text and action; WithId does the parsing and the
// answering, so an action added this way must take a single int32_t and return an ActionResult.
void Upgrade(Console& c, Console::Args args) { WithId(c, args, "upgrade FLOOR_ID", actions::UpgradeFloor); }
void Reset(Console& c, Console::Args args) { WithId(c, args, "reset FLOOR_ID", actions::ResetFloor); }
void Arm(Console& c, Console::Args args) { WithId(c, args, "arm FACTORY_ID", actions::UpgradeArm); }
void Ceo(Console& c, Console::Args args) { WithId(c, args, "ceo INDEX", actions::UpgradeCEO); }

void Collect(Console& c, Console::Args args) {
  if (!args.empty()) return c.Error("usage: collect");
  // The coins shower from where the collect button shows, as they do when it is pressed.
  engine::GameObject* button = FindNode("Win_MainWindow/Root/BG/btnCollect");
  // The button can be absent from the scene, for example when its window is not there; the zero
  // vector then stands in for its position and the collect action is still called.
  Answer(c, actions::CollectCoin(button ? button->transform().position() : engine::Vector3::zero()));
}

void Factory(Console& c, Console::Args args) {
  if (args.size() != 1 || (args[0] != "next" && args[0] != "prev"))
    return c.Error("usage: factory next|prev");
  // Only "next" and "prev" get past the check, so the second branch needs no test of its own.
  Answer(c, args[0] == "next" ? actions::NextFactory() : actions::PreviousFactory());
}

void Research(Console& c, Console::Args args) {
  int32_t index = 0;
  // "research 3" buys the level and "research 3 free" takes the free action. Any other second
  // word, as in "research 3 now", gets the usage line and is not quietly treated as a purchase.
  bool free = args.size() == 2 && args[1] == "free";
  // The order of these tests matters: the empty check comes before args[0] is read, and the parse
  // runs last, once the shape of the line is known to be right.
  if (args.empty() || args.size() > 2 || (args.size() == 2 && !free) ||
      !engine::TryParseInt32(args[0], index))
    return c.Error("usage: research INDEX [free]");
  Answer(c, free ? actions::FreeResearch(index) : actions::BuyResearch(index));
}

void Hire(Console& c, Console::Args args) {
  if (!args.empty()) return c.Error("usage: hire");
  // The command takes no index, so which CEO was hired can be learned only from the action's
  // result or the state line.
  Answer(c, actions::HireCEO());
}

void NewFloorOk(Console& c, Console::Args args) {
  if (!args.empty()) return c.Error("usage: newfloor-ok");
  // No floor is named here; the action itself picks the announcement to confirm.
  Answer(c, actions::ConfirmNewFloor());
}

void Guide(Console& c, Console::Args args) {
  // The skip form is tested first, so that the check below can reject whatever other arguments
  // remain.
  if (args.size() == 1 && args[0] == "skip") {
    // The skip goes out as a message and not as a direct call on the guide manager. The step is
    // read after sending, so the answer shows where the guide stands at that moment.
    Send::SendMsg(SendType::SkipGudie);
    return c.Ok("step=" + ToText(GuideMgr::Instance().GuideID()));
  }
  if (!args.empty()) return c.Error("usage: guide [skip]");
  // The plain form prints the bare step number without "ok", unlike the skip form, which answers
  // "ok step=N".
  c.out() << GuideMgr::Instance().GuideID() << '\n';
}

// Test and debugging grants: straight onto the currency, counted by no mission.
bool ParseAmount(Console& c, Console::Args args, std::string_view usage, double& amount) {
  // NaN would pass both range comparisons, so the finite check is what stops it from reaching a
  // balance. Zero is accepted. The limit of 1e300 lies well below the largest double, about
  // 1.8e308, which leaves room for adding a grant to a balance of ordinary size.
  if (args.size() != 1 || !engine::TryParseDouble(args[0], amount) || !std::isfinite(amount) || amount < 0 ||
      amount > 1e300) {
    c.Error(std::string("usage: ") + std::string(usage) + " (0 to 1e300)");
    return false;
  }
  return true;
}

void AddCash(Console& c, Console::Args args) {
  double amount = 0;
  if (!ParseAmount(c, args, "addcash N", amount)) return;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Gold is set as a new total and not added through a separate call, so the current balance has
  // to be read first: 100 with a grant of 50 sets 150.
  currency.SetGold(currency.Gold() + amount);
  // The balance is read back from the manager, so the answer shows what is held now and not the
  // sum worked out here.
  c.Ok("cash=" + ToText(currency.Gold()));
}

void AddDiamond(Console& c, Console::Args args) {
  double amount = 0;
  if (!ParseAmount(c, args, "adddiamond N", amount)) return;
  // Diamonds go through the manager's own add call, so no total is worked out here as it is for
  // cash and stars.
  CurrencyMgr::Instance().AddDiamond(amount);
  c.Ok("diamond=" + ToText(CurrencyMgr::Instance().Diamond()));
}

void AddStar(Console& c, Console::Args args) {
  double amount = 0;
  if (!ParseAmount(c, args, "addstar N", amount)) return;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Works like the cash grant: the old total plus the amount is set, and the answer reads the
  // result back.
  currency.SetStar(currency.Star() + amount);
  c.Ok("star=" + ToText(currency.Star()));
}

}  // namespace

// Each usage string begins with the command's own name because help prints the usage alone. A name
// here must match the one in its handler's usage error, which is written separately.
void RegisterEconomyCommands(Console& console) {
  console.Register("unlock", "unlock FLOOR_ID  the factory panel's unlock (or build permit) button", Unlock);
  console.Register("upgrade", "upgrade FLOOR_ID  a floor's level-up button", Upgrade);
  console.Register("skip", "skip FLOOR_ID diamond|ad  skip a running build", Skip);
  console.Register("reset", "reset FLOOR_ID  reset a floor at level 25 (the reset window's ad)", Reset);
  console.Register("arm", "arm FACTORY_ID  the robotic arm's level-up button", Arm);
  console.Register("collect", "collect  the collect button of the current factory's coin pile", Collect);
  console.Register("factory", "factory next|prev  the world arrows: the next or the previous factory",
                   Factory);
  console.Register("guide", "guide [skip]  print the tutorial step, or skip the tutorial", Guide);
  console.Register("research", "research INDEX [free]  buy a research level (free: the ad button)", Research);
  console.Register("hire", "hire  hire a random CEO", Hire);
  console.Register("ceo", "ceo INDEX  level up a hired CEO", Ceo);
  console.Register("addcash", "addcash N  add cash", AddCash);
  console.Register("adddiamond", "adddiamond N  add diamonds", AddDiamond);
  console.Register("addstar", "addstar N  add stars", AddStar);
  console.Register("newfloor-ok", "newfloor-ok  confirm the oldest new-floor announcement", NewFloorOk);
  // The economy's state keys are added along with its commands, so their place in the state line
  // follows from when this function is called.
  AddEconomyState(console);
}

}  // namespace bw::app
