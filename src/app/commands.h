// The console commands, registered by subsystem.
#pragma once

#include "app/console.h"

namespace bw::app {

// Every command of the game, the same in the window and headless.
void RegisterAllCommands(Console& console);

// advance, frames, clock, get, set, flush, log, quit
void RegisterCoreCommands(Console& console);
// state: one line of JSON describing the running game
void RegisterStateCommand(Console& console);
// The state line as `state` prints it, without its newline.
std::string StateLine(Console& console);
// screenshot FILE: the picture the game shows now, as PNG
void RegisterScreenshotCommand(Console& console);
// timeframes N: the median frame and bare-frame milliseconds, with the draw calls
void RegisterFrameTimeCommand(Console& console);
// unlock, upgrade, skip, reset, arm, collect, factory, guide, research, hire, ceo,
// addcash, adddiamond, addstar, newfloor-ok, and the economy's keys of the state line
void RegisterEconomyCommands(Console& console);
// tap, click, and the windows and toasts of the state line
void RegisterUiCommands(Console& console);
// locate PATH: where a node shows in the window, for real window-system clicks
void RegisterLocateCommand(Console& console);
// tapworld X Y Z, and the scene's keys of the state line (products, processCounts)
void RegisterSceneCommands(Console& console);
// the in-scene panels' key of the state line (panels)
void RegisterPanelCommands(Console& console);
// drag, pinch, and the camera's key of the state line
void RegisterCameraCommands(Console& console);
// ad: steer the local ad service, and its key of the state line (ads)
void RegisterAdCommands(Console& console);
// the research and reset windows' keys of the state line (research, resetWindow)
void RegisterResearchCommands(Console& console);
// the CEOs' key of the state line (ceos: hire cost, and each CEO's level and level-up price)
void RegisterCEOCommands(Console& console);
// buy ITEM_ID, and the shop's keys of the state line (shop, boosts)
void RegisterShopCommands(Console& console);
// mission SLOT, and the missions' keys of the state line (missions, missionTip, missionWindow)
void RegisterMissionCommands(Console& console);
// achieve INDEX, and the achievements' keys of the state line (achievements, achievementWindow)
void RegisterAchievementCommands(Console& console);
// the settings' key of the state line (settings)
void RegisterSettingsCommands(Console& console);
// the tips' keys of the state line (tips, tipFamilies, tipWindow)
void RegisterTipCommands(Console& console);
// pause, resume, and the offline earnings' key of the state line (offline)
void RegisterOfflineCommands(Console& console);
// the flying bonus's key of the state line (flyReward: the bonus and its offer window)
void RegisterFlyRewardCommands(Console& console);
// the shipping line's keys of the state line (worker, trucks, boxes)
void RegisterShippingCommands(Console& console);
// the sounds' key of the state line (sounds: the music and the latest sounds played)
void RegisterSoundCommands(Console& console);
// the spin wheel's and the sign-in's keys of the state line (spin, sign)
void RegisterSpinCommands(Console& console);

}  // namespace bw::app
