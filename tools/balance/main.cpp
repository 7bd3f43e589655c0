// beltworks-balance: plays the game's economy with a simulated player and
// reports when each milestone is reached (see BalanceUsage).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "balance_options.h"
#include "balance_run.h"
#include "income_chart.h"
#include "run_summary.h"
#include "series_csv.h"

namespace {

// Closing before the test flushes the buffer, so a full disk shows up as a failure here; the
// destructor would drop that error. Binary mode keeps line ends the same on every platform.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "beltworks-balance: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Exit codes: 0 for success or help, 1 when the boot or an output fails, 2 for a bad command line.
int main(int argc, char** argv) {
  using namespace bw::balance;
  std::string error;
  std::optional<BalanceOptions> options = ParseBalanceOptions(argc, argv, error);
  if (!options) {
    std::cerr << "beltworks-balance: " << error << "\n" << BalanceUsage();
    return 2;
  }
  if (options->help) {
    std::cout << BalanceUsage();
    return 0;
  }
  // Done before the simulation, so an unusable directory is reported without waiting for a long
  // run. A directory that already exists is no error.
  if (!options->outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options->outDir, ec);
    if (ec) {
      std::cerr << "beltworks-balance: cannot create " << options->outDir << ": " << ec.message() << "\n";
      return 1;
    }
  }
  std::optional<RunResult> result = RunBalance(*options);
  if (!result) return 1;
  const std::string summary = SummaryJson(*result);
  // Printed before the files are written, so the summary survives a failed write.
  std::cout << summary << "\n";
  if (options->outDir.empty()) return 0;
  const std::filesystem::path dir = options->outDir;
  // The first failed write skips the remaining files.
  bool written = WriteFile(dir / "series.csv", SeriesCsv(result->recorder)) &&
                 WriteFile(dir / "income.svg", IncomeChartSvg(*result)) &&
                 WriteFile(dir / "summary.json", summary + "\n");
  return written ? 0 : 1;
}
