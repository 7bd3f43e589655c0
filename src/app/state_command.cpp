/*
 * Builds the JSON object that describes the running game and prints it for the `state` command, or
 * returns it as text through StateLine. Both go through BuildState, which fills the core keys and
 * then lets each registered writer add its own.
 */
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/commands.h"
#include "core/battle_mgr.h"
#include "core/game_state_mgr.h"
#include "engine/camera/screen.h"
#include "engine/time/clock.h"
#include "refdata/language_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// The stable core of the state line; later subsystems add keys, never rename them.
Json BuildState(Console& c) {
  Json s;
  s["gameState"] = GameStateName(GameStateMgr::Instance().curState);
  s["battleState"] = BattleStateName(BattleMgr::Instance().state);
  s["frame"] = c.driver().frames();
  s["clock"] = engine::Clock::Current().UtcNowMicros() / 1000000;
  // The logical screen that `click` and `drag` count their pixels in.
  s["screen"] = {engine::Screen::width(), engine::Screen::height()};
  s["language"] = LanguageMgr::Instance().CurLang();
  // Writers run after the core keys, and the ordered JSON keeps insertion order, so their keys
  // follow in registration order. A writer that reuses a key replaces its value.
  for (const Console::StateWriter& write : c.stateWriters()) write(s);
  return s;
}

}  // namespace

std::string StateLine(Console& console) { return BuildState(console).dump(); }

void RegisterStateCommand(Console& console) {
  console.Register("state", "state [KEY...]  one line of JSON describing the game, or only the keys named",
                   [](Console& c, Console::Args args) {
                     Json s = BuildState(c);
                     if (args.empty()) {
                       c.out() << s.dump() << '\n';
                       return;
                     }
                     // Nothing is printed until all names are found, so one unknown key gives only
                     // the error. The kept keys follow the order of the arguments.
                     Json part = Json::object();
                     for (const std::string& key : args) {
                       if (!s.contains(key)) return c.Error("no state key \"" + key + "\"");
                       part[key] = std::move(s[key]);
                     }
                     c.out() << part.dump() << '\n';
                   });
}

}  // namespace bw::app
