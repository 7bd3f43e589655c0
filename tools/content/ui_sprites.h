// The UI sprites under "Atlas/": rounded panels and a button with their
// 9-slice borders ("Atlas/Common/..."), a ring for round gauges, and the currency icons
// ("Atlas/Icons/coin", "diamond", "star", each also under the name its flying
// piece goes by: "coin_02", "diamond_11", "coin_22"), the main screen's
// tutorial hand, coin pile, world arrow and new-floor button ("Atlas/Main/..."),
// painted by our own code.
// Panels and the button are near-white so an Image's colour tints them; the
// icons keep their own colours. The in-scene panels add a round button
// ("Common/circle"), icons for the level-up arrow, the tutorial's pointer, the
// build timer and rewarded ads ("Icons/arrow_up", "guide", "clock", "ad"), and
// the reset medals "UI/ranking1".."ranking10". One sprite pixel is one canvas unit of the 750-wide screen.
#pragma once

#include <filesystem>

#include "content_json.h"

namespace content {

// fontFile: the font the coin's "$" is cut from. False (with a log line) when
// it cannot be read; the coin is then not written.
bool WriteUiSprites(Writer& writer, const std::filesystem::path& fontFile);

}  // namespace content
