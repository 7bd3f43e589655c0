// The settings' icons under "Atlas/Icons/": the currency bar's gear button
// ("gear", a white cog on the bar's dark disc) and the settings window's
// "music", "sound", "vibration" and "language".
#pragma once

#include "content_json.h"

namespace content {

void WriteSettingIcons(Writer& writer);

}  // namespace content
