/*
 * Draws the run as one SVG string. A first pass over the samples finds the lowest and highest
 * positive income, which fix the decades of the vertical axis; Plot then maps seconds and income
 * to pixels for everything drawn. SVG paints in document order, so the grid comes first, then the
 * milestones, and the income curve lies on top of both.
 */
#include "income_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"

namespace bw::balance {

namespace {

// Picture size and margins in pixels; they leave a plot area of 850 by 420.
constexpr double kWidth = 960.0;
constexpr double kHeight = 540.0;
constexpr double kLeft = 80.0;
constexpr double kRight = 30.0;
constexpr double kTop = 56.0;
constexpr double kBottom = 64.0;

std::string Num(double v) { return engine::FormatFixed(v, 1); }

// Milestones span minutes (the first floors) to days (the last factories), so time runs on a log scale too.
constexpr double kFirstSecond = 60.0;

// Maps data to pixels. highDecade must be above lowDecade, or Y divides by zero. The end is raised
// to at least 120 s so that span_ is never below ln 2, even for a run shorter than a minute.
class Plot {
 public:
  Plot(double endSeconds, double lowDecade, double highDecade)
      : span_(std::log(std::max(endSeconds, 2.0 * kFirstSecond) / kFirstSecond)),
        low_(lowDecade),
        high_(highDecade) {}
  // Times before the first minute land on the left edge. In a 24 hour run, 3600 s gives 80 + ln 60
  // / ln 1440 * 850, about 558.5.
  double X(double seconds) const {
    return kLeft +
           std::log(std::max(seconds, kFirstSecond) / kFirstSecond) / span_ * (kWidth - kLeft - kRight);
  }
  // SVG's y grows downwards, so the highest decade is at the top. With decades 0 to 6, an income
  // of 1000 gives 56 + 3 / 6 * 420 = 266. Zero has no logarithm and is drawn on the bottom line.
  double Y(double income) const {
    double decade = income > 0.0 ? std::clamp(std::log10(income), low_, high_) : low_;
    return kTop + (high_ - decade) / (high_ - low_) * (kHeight - kTop - kBottom);
  }
  double Bottom() const { return kHeight - kBottom; }

 private:
  double span_, low_, high_;
};

struct TimeTick {
  double seconds;
  const char* label;
};

// Must stay in ascending order: the drawing loop stops at the first tick past the end of the run.
constexpr TimeTick kTimeTicks[] = {{60, "1 min"},      {300, "5 min"},      {900, "15 min"}, {1800, "30 min"},
                                   {3600, "1 h"},      {7200, "2 h"},       {14400, "4 h"},  {28800, "8 h"},
                                   {43200, "12 h"},    {86400, "1 d"},      {172800, "2 d"}, {345600, "4 d"},
                                   {604800, "1 week"}, {1209600, "2 weeks"}};

void Line(std::string& svg, double x1, double y1, double x2, double y2, std::string_view style) {
  svg += engine::Format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{3}\" {4}/>\n", Num(x1), Num(y1),
                        Num(x2), Num(y2), style);
}

// The text goes in unescaped, so callers must not pass characters such as < or &.
void Text(std::string& svg, double x, double y, std::string_view text, std::string_view attributes) {
  svg += engine::Format("<text x=\"{0}\" y=\"{1}\" {2}>{3}</text>\n", Num(x), Num(y), attributes, text);
}

}  // namespace

std::string IncomeChartSvg(const RunResult& result) {
  const std::vector<Sample>& samples = result.recorder.Samples();
  double lowest = 0.0, highest = 0.0;
  for (const Sample& s : samples)
    if (s.income > 0.0) {
      // Zero means that no positive income was seen yet, so the first one is taken as it is.
      lowest = lowest > 0.0 ? std::min(lowest, s.income) : s.income;
      highest = std::max(highest, s.income);
    }
  // Rounds outwards to whole decades: incomes from 3 to 4500 give 0 to 4. The range is at least
  // one decade, so a constant income of 100 gives 2 to 3, and a run without income 0 to 1.
  const double low = lowest > 0.0 ? std::floor(std::log10(lowest)) : 0.0;
  const double high = std::max(low + 1.0, highest > 0.0 ? std::ceil(std::log10(highest)) : 1.0);
  const double end = result.options.hours * 3600.0;
  const Plot plot(end, low, high);

  std::string svg = engine::Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
      static_cast<int32_t>(kWidth), static_cast<int32_t>(kHeight));
  Text(svg, kLeft, 24,
       engine::Format("Income per second over game time (both log scales) — {0} player, ads {1}, seed {2}",
                      ProfileName(result.options.profile), result.options.ads ? "on" : "off",
                      engine::ToText(static_cast<int64_t>(result.options.seed))),
       "font-size=\"15\" font-weight=\"bold\"");

  // Keeps the grid to 13 lines at most: 30 decades give ceil(2.5) = 3, so every third one is
  // drawn.
  const double decadeStep = std::ceil((high - low) / 12.0);
  for (double d = low; d <= high; d += decadeStep) {
    double y = plot.Y(std::pow(10.0, d));
    Line(svg, kLeft, y, kWidth - kRight, y, "stroke=\"#e4e4e4\"");
    Text(svg, kLeft - 8, y + 4, "1e" + engine::ToText(static_cast<int32_t>(d)), "text-anchor=\"end\"");
  }
  for (const TimeTick& tick : kTimeTicks) {
    if (tick.seconds > end) break;
    double x = plot.X(tick.seconds);
    Line(svg, x, kTop, x, plot.Bottom(), "stroke=\"#f0f0f0\"");
    Text(svg, x, plot.Bottom() + 18, tick.label, "text-anchor=\"middle\"");
  }
  Text(svg, (kLeft + kWidth - kRight) / 2, kHeight - 14, "game time (log scale)", "text-anchor=\"middle\"");
  Line(svg, kLeft, kTop, kLeft, plot.Bottom(), "stroke=\"#444\"");
  Line(svg, kLeft, plot.Bottom(), kWidth - kRight, plot.Bottom(), "stroke=\"#444\"");

  // Labels of milestones close together take turns on three rows.
  int32_t factoryLabels = 0, finishedLabels = 0;
  for (const auto& [name, time] : result.recorder.Milestones()) {
    // A milestone that was not reached has no time and no mark.
    if (!time) continue;
    const double x = plot.X(*time);
    if (name.starts_with("f1_floor")) {
      Line(svg, x, plot.Bottom() - 10, x, plot.Bottom(), "stroke=\"#2a7\" stroke-width=\"2\"");
      Text(svg, x, plot.Bottom() - 13, name.substr(8),
           "text-anchor=\"middle\" font-size=\"9\" fill=\"#2a7\"");
    } else if (name.starts_with("factory")) {
      Line(svg, x, kTop, x, plot.Bottom(), "stroke=\"#36c\" stroke-dasharray=\"5,4\"");
      // The rows are at y 68, 81 and 94; those of finished factories start at 112, so the two
      // groups do not share a row.
      Text(svg, x + 3, kTop + 12 + 13 * (factoryLabels++ % 3), "F" + name.substr(7), "fill=\"#36c\"");
    } else {
      Line(svg, x, kTop, x, plot.Bottom(), "stroke=\"#c63\" stroke-dasharray=\"2,3\"");
      // Every other name is taken as a finished factory and loses its first eight characters, so a
      // new kind of milestone needs its own branch above.
      Text(svg, x + 3, kTop + 56 + 13 * (finishedLabels++ % 3), "done " + name.substr(8), "fill=\"#c63\"");
    }
  }

  std::string points;
  for (const Sample& s : samples) points += Num(plot.X(s.time)) + "," + Num(plot.Y(s.income)) + " ";
  svg += "<polyline fill=\"none\" stroke=\"#d22\" stroke-width=\"1.6\" points=\"" + points + "\"/>\n";
  Text(svg, kWidth - kRight, kTop - 8,
       "green ticks: floors of factory 1 · blue: first floor of factory n · orange: factory finished",
       "text-anchor=\"end\" font-size=\"11\" fill=\"#555\"");
  svg += "</svg>\n";
  return svg;
}

}  // namespace bw::balance
