/*
 * Gathers the subsystems' registrations into one call, which fills a console with its commands and
 * state writers.
 */
#include "app/commands.h"

namespace bw::app {

// The order here matters for the state writers, which are kept in the order they were added; the
// commands themselves are sorted by name.
void RegisterAllCommands(Console& console) {
  RegisterCoreCommands(console);
  RegisterStateCommand(console);
  RegisterUiCommands(console);
  RegisterLocateCommand(console);
  RegisterScreenshotCommand(console);
  RegisterFrameTimeCommand(console);
  RegisterEconomyCommands(console);
  RegisterSceneCommands(console);
  RegisterPanelCommands(console);
  RegisterResearchCommands(console);
  RegisterCameraCommands(console);
  RegisterShippingCommands(console);
  RegisterSoundCommands(console);
  RegisterAdCommands(console);
  RegisterCEOCommands(console);
  RegisterShopCommands(console);
  RegisterMissionCommands(console);
  RegisterAchievementCommands(console);
  RegisterSettingsCommands(console);
  RegisterOfflineCommands(console);
  RegisterFlyRewardCommands(console);
  RegisterSpinCommands(console);
  RegisterTipCommands(console);
}

}  // namespace bw::app
