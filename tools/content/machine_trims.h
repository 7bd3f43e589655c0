// The trims a factory's trade puts on every floor machine, so the machines of
// two factories differ in shape and not only in colour: toy bumpers and a
// wind-up key, a bakery's awning and chimney, electronics' cooling fins and
// LEDs, a mill's thread spools, a motor works' exhausts and hazard band.
#pragma once

#include <string>

#include "content_json.h"
#include "floor_templates.h"
#include "hall_props.h"

namespace content {

// A "Trim" node of still shapes in the floor's own frame (+z faces the belt).
// It hangs off the floor's root, so it shows, hides and grows with the floor.
Json MachineTrim(Trade trade, Archetype archetype, const std::string& main, const std::string& accent);

}  // namespace content
