/*
 * Writes a header and then one line per sample, with the per-factory columns in the middle. Header
 * and row code are separate, so both must list the columns in the same order.
 */
#include "series_csv.h"

#include "engine/text/format.h"
#include "engine/text/number_text.h"

namespace bw::balance {

namespace {

// Each name brings its own comma, so a count of 0 adds nothing. Numbers follow table position, not
// FactoryID: arm_f with 2 gives arm_f1 and arm_f2.
void AppendColumns(std::string& out, const char* prefix, std::size_t count) {
  for (std::size_t i = 1; i <= count; ++i) out += engine::Format(",{0}{1}", prefix, static_cast<int32_t>(i));
}

void AppendValues(std::string& out, const std::vector<int32_t>& values) {
  for (int32_t v : values) out += "," + engine::ToText(v);
}

}  // namespace

std::string SeriesCsv(const RunRecorder& recorder) {
  const std::vector<Sample>& samples = recorder.Samples();
  // The first sample sets the column count for the whole table; with no samples only the fixed
  // header columns remain.
  const std::size_t factories = samples.empty() ? 0 : samples.front().floorsOpen.size();
  std::string out = "time_s,cash,stars,diamonds,income_per_s,screen_factory";
  AppendColumns(out, "floors_f", factories);
  AppendColumns(out, "arm_f", factories);
  AppendColumns(out, "research_f", factories);
  out += ",research_epic,ceos_hired,ceo_levels,resets\n";
  for (const Sample& s : samples) {
    out += engine::ToText(s.time) + "," + engine::ToText(s.cash) + "," + engine::ToText(s.stars) + "," +
           engine::ToText(s.diamonds) + "," + engine::ToText(s.income) + "," + engine::ToText(s.screen);
    AppendValues(out, s.floorsOpen);
    AppendValues(out, s.armLevels);
    AppendValues(out, s.researchLevels);
    out += "," + engine::ToText(s.epicLevels) + "," + engine::ToText(s.ceosHired) + "," +
           engine::ToText(s.ceoLevels) + "," + engine::ToText(s.resets) + "\n";
  }
  return out;
}

}  // namespace bw::balance
