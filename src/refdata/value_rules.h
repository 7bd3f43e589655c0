// The values the number columns of the reference tables may hold for the game to make
// sense of them. The loader reads a cell outside its column's rule as the rule's
// fallback, with the row error log, so the game and the table checker (which fails on
// every line the loader logs) judge the tables by these same rules.
#pragma once

#include <limits>
#include <string_view>

namespace bw {

struct ValueRule {
  std::string_view rowClass;
  std::string_view field;
  // The lowest value allowed; with `aboveLeast` the values must lie above it.
  double least;
  bool aboveLeast;
  // The highest value allowed.
  double most;
  // What the game reads instead of a value the rule does not allow.
  double fallback;

  // False for NaN as for any value outside the bounds.
  bool Allows(double value) const { return (aboveLeast ? value > least : value >= least) && value <= most; }
};

// The rule of a row class's column, null when any number suits it.
const ValueRule* FindValueRule(std::string_view rowClass, std::string_view field);

}  // namespace bw
