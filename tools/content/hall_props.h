// The props of a factory's trade: racks along the far walls and clusters on
// the open floor, in the shapes of what the factory makes (toy blocks, flour
// sacks, server racks, fabric bolts, tyres), plus the trade's floor and wall
// surfaces. The trades repeat after the fifth factory.
#pragma once

#include "content_json.h"
#include "themes.h"

namespace content {

enum class Trade { Toys, Bakery, Electronics, Textiles, Motors };

Trade TradeOf(int factoryIndex);

// The floor of the hall in the trade's pattern (tiles, terracotta, grid, planks, concrete).
void AddHallFloor(Json& hall, Trade trade, const std::string& main, const Mood& mood);
// The far walls' inner faces in the trade's finish (paint band, brick, panels, wainscot, ribs).
void AddWallFinish(Json& hall, Trade trade, const std::string& main, const std::string& accent);
// Racks and clusters of the trade's goods, kept off the worker's and the truck's lanes.
void AddTradeProps(Json& hall, Trade trade, const std::string& accent);

}  // namespace content
