/*
 * Fills a level-up button from values the caller has worked out, replacing the price with "Max" at
 * the top level.
 */
#include "ui/panel_controls.h"

#include "economy/tool_mgr.h"
#include "ui/ui_util.h"

namespace bw {

void ShowLevelUpCost(engine::Text* txtCost, engine::Transform* grayTran, engine::Transform* maxTran, bool max,
                     bool canUpgrade, double cost) {
  if (max)
    UiUtil::SetText(txtCost, "Max");
  else
    UiUtil::SetPlainText(txtCost, ToolMgr::ACNum(cost, false, 3));
  // The covers are independent: with max true and canUpgrade false both show.
  ShowControl(grayTran, !canUpgrade);
  ShowControl(maxTran, max);
}

}  // namespace bw
