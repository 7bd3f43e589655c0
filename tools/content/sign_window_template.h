// The daily sign-in calendar: one cell per day of the run, with its cash and
// its claim button, lock or claimed tick.
#pragma once

#include "content_json.h"

namespace content {

Json SignWindowTemplate();
// One day cell, which the window copies once per day.
Json SignDayTemplate();

}  // namespace content
