// The run's sampled time series as CSV, one row per sample.
#pragma once

#include <string>

#include "run_recorder.h"

namespace bw::balance {

std::string SeriesCsv(const RunRecorder& recorder);

}  // namespace bw::balance
