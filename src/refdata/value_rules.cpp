/*
 * Keeps the limits of the number columns in one constant array and finds a column's rule by its
 * row class and field names. Three small builders fill in the bounds and the fallback, so that an
 * entry states just what differs. A column without an entry gets null and is not limited.
 */
#include "refdata/value_rules.h"

#include <algorithm>
#include <array>

namespace bw {

namespace {

// As the upper bound it lets every number through, while NaN still fails the comparison.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The bound is allowed and doubles as the fallback: a RefProduct Count of 0 is read as 1.
constexpr ValueRule AtLeast(std::string_view rowClass, std::string_view field, double least) {
  return {rowClass, field, least, false, kNoLimit, least};
}
// The bound itself is not allowed, so it cannot be the fallback and another value must be given.
constexpr ValueRule Above(std::string_view rowClass, std::string_view field, double least, double fallback) {
  return {rowClass, field, least, true, kNoLimit, fallback};
}
// A value above the top also falls back to the lowest: an EndFactory of 300000000 exceeds
// 214748364 and is read as 1.
constexpr ValueRule Between(std::string_view rowClass, std::string_view field, double least, double most) {
  return {rowClass, field, least, false, most, least};
}

// Factory f holds the floor ids 10 f - 9 to 10 f, and the game counts with them as ints.
constexpr double kLastFactory = std::numeric_limits<int32_t>::max() / 10;

// Counts, prices and durations the game divides by, raises to powers or counts down.
constexpr std::array kRules = {
    Between("RefFloor", "Factory", 1, kLastFactory),
    Between("RefWorld", "StartFactory", 1, kLastFactory),
    Between("RefWorld", "EndFactory", 1, kLastFactory),
    AtLeast("RefFloor", "GrindRate", 1),
    AtLeast("RefFloor", "UnlockTime", 0),
    AtLeast("RefFloor", "AttackBase", 1),
    AtLeast("RefFloor", "AttackMul", 0),
    AtLeast("RefProduct", "Count", 1),
    AtLeast("RefProduct", "Star", 0),
    AtLeast("RefUpgrade", "BaseCost", 1),
    AtLeast("RefUpgrade", "Max", 1),
    Above("RefUpgrade", "Profit", 0, 0.01),
    Above("RefUpgrade", "GrindRate", 0, 1),
    AtLeast("RefBoost", "Multiple", 1),
    AtLeast("RefBoost", "Time", 1),
    AtLeast("RefCEO", "Probability", 0),
    AtLeast("RefCEO", "Cost", 1),
    AtLeast("RefMission", "Condition", 1),
    AtLeast("RefMission", "RewardValue", 1),
    AtLeast("RefSpin", "Probability", 0),
    AtLeast("RefSpin", "Value", 1),
    AtLeast("RefAchievement", "Condition", 1),
    Above("RefAchievement", "Profit", 0, 0.01),
    Above("RefAchievement", "Difficulty", 0, 1),
    AtLeast("RefTipGuide", "Time", 0),
    AtLeast("RefSign", "RewardNum", 1),
    AtLeast("RefTask", "Condition", 1),
};

}  // namespace

// Both names must match exactly. The result points into the constant array, so it stays valid and
// the caller must not free it.
const ValueRule* FindValueRule(std::string_view rowClass, std::string_view field) {
  auto it = std::find_if(kRules.begin(), kRules.end(), [&](const ValueRule& rule) {
    return rule.rowClass == rowClass && rule.field == field;
  });
  return it == kRules.end() ? nullptr : &*it;
}

}  // namespace bw
