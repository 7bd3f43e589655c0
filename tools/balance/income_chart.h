// The run's chart as SVG: income per second on a log scale over game time,
// with the floors of factory 1, the first floor of every factory and every
// finished factory marked.
#pragma once

#include <string>

#include "balance_run.h"

namespace bw::balance {

std::string IncomeChartSvg(const RunResult& result);

}  // namespace bw::balance
