// The settings window's switches and language buttons.
#pragma once

#include <cstdint>

#include "actions/action_result.h"

namespace bw::actions {

enum class SettingSwitch { Music, Sound, Vibration };

// Turns one switch on or off, saved at once ("music=off").
ActionResult SetSetting(SettingSwitch which, bool on);
// Shows every text in that language from now on, and keeps it for the next
// starts. Unavailable for a language the game has no texts in.
ActionResult ChooseLanguage(int32_t language);

}  // namespace bw::actions
