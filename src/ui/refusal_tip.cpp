/*
 * Turns a refused action's text into a toast; results with another status are ignored.
 */
#include "ui/refusal_tip.h"

#include "ui/zub_msg_tip_window.h"

namespace bw {

void ShowRefusal(const actions::ActionResult& result) {
  if (result.status != actions::ActionStatus::Refused || result.text.empty()) return;
  if (ZubMsgTipWindow* tip = ZubMsgTipWindow::Instance()) tip->ShowTip(result.text);
}

}  // namespace bw
