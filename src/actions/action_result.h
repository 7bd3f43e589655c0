// What a player's action answers: done (with what it paid), refused with the
// control's own text (the toast a button shows), or unavailable because the
// control is not on screen at all. Only a done action changed anything.
#pragma once

#include <string>
#include <utility>

namespace bw::actions {

enum class ActionStatus { Ok, Refused, Unavailable };

struct ActionResult {
  ActionStatus status = ActionStatus::Ok;
  // In the currency of the price: cash, diamonds or stars; 0 when nothing was paid.
  double paid = 0.0;
  // Ok: what changed, as "key=value" pairs ("paid=48 level=2"); Refused: the
  // control's refusal ("Not much cash"); Unavailable: why there is no such control.
  std::string text;

  bool IsOk() const { return status == ActionStatus::Ok; }
};

inline ActionResult Done(double paid, std::string outcome) {
  return {ActionStatus::Ok, paid, std::move(outcome)};
}
inline ActionResult Refused(std::string reason) { return {ActionStatus::Refused, 0.0, std::move(reason)}; }
inline ActionResult Unavailable(std::string why) { return {ActionStatus::Unavailable, 0.0, std::move(why)}; }

}  // namespace bw::actions
