// The one-line JSON summary of a run: its settings, the game second of every
// milestone (null when not reached), the worst stretch without anything to buy
// and a few totals.
#pragma once

#include <string>

#include "balance_run.h"

namespace bw::balance {

std::string SummaryJson(const RunResult& result);

}  // namespace bw::balance
