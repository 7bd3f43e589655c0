/*
 * Shows the CEOs as a column of entries, with a hire area while some CEO is still locked. Each
 * opening runs RefreshList, which reuses the entries already made, creates those lacking and hides
 * any surplus, then sizes the scroll content to what is visible. Hiring and upgrading go through
 * actions, and a refusal is shown to the player.
 */
#include "ui/ceo_window.h"

#include <string>

#include "actions/ceo_actions.h"
#include "core/util.h"
#include "economy/ceo_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/ui_util.h"

namespace bw {

void CEOWindow::InitCtrl() {
  engine::GameObject* root = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
  // Found before the cost text and hire button, which are looked up beneath it.
  hire = Util::GetChildControl<engine::GameObject>(root, "Root/BG/hire");
  txtHireCost = Util::GetChildControl<engine::Text>(hire, "btnHire/txtCount");
  btnHire = Util::GetChildControl<engine::Button>(hire, "btnHire");
  // Serves only to locate the column the entries belong in; the copies are made from the template
  // resource, and this node stays hidden.
  viewPrefab = Util::GetChildControl<engine::GameObject>(root, "Root/BG/CEOBG/CEOS/CEO");
  if (viewPrefab) viewPrefab->SetActive(false);
}

void CEOWindow::OnPreOpen() {
  RefreshList();
  RefreshButton();
}

void CEOWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  buttons_.Add(btnHire, [this] { OnHireClick(); });
  subs_.Add<&CEOWindow::OnCEOUpgrade>(SendType::CEOUpgrade, this);
  subs_.Add<&CEOWindow::OnDiamondChange>(SendType::DiamondChange, this);
}

void CEOWindow::ClearMsg() {
  buttons_.Clear();
  subs_.Clear();
}

void CEOWindow::RefreshList() {
  const auto& list = CEOMgr::Instance().InfoList();
  engine::Transform* parent = viewPrefab ? viewPrefab->transform().parent() : nullptr;
  for (size_t i = 0; i < list.size(); ++i) {
    // Entries are added one at a time, so i meets the size exactly when one is lacking: with 3
    // entries and 5 CEOs, copies are made at i = 3 and i = 4.
    if (i == viewList.size()) {
      auto entryTemplate = engine::Resources::Load<engine::ObjectTemplate>(kViewTemplate);
      if (!entryTemplate || !parent) {
        engine::Debug::LogError(std::string("CEOWindow: no CEO entry to copy (") + kViewTemplate + ")");
        // Later entries would fail the same way, so the loop stops after one error; the entries
        // already made stay usable.
        break;
      }
      engine::GameObject* copy = engine::Instantiate(*entryTemplate, parent);
      // Numbered from 1 in table order, so each entry has a path of its own.
      copy->SetName("CEO" + engine::ToText(static_cast<int32_t>(i + 1)));
      viewList.push_back(std::make_unique<CEOView>(copy));
    }
    viewList[i]->SetData(*list[i]);
  }
  // With 5 entries and 3 CEOs, entries 3 and 4 are hidden and kept for reuse.
  for (size_t i = list.size(); i < viewList.size(); ++i) viewList[i]->Clear();
  // Has to follow the loops above, because it counts only the entries they left active.
  FitContent();

  const CEOMgr& ceos = CEOMgr::Instance();
  if (hire) hire->SetActive(ceos.HasCEOLock());
  const int32_t price = ceos.GetHireCost(0);
  // A price of 0 or less reads "Free" instead of a number.
  if (price < 1)
    UiUtil::SetText(txtHireCost, "Free");
  else
    UiUtil::SetPlainText(txtHireCost, ToolMgr::ACNum(price, false, 3));
}

// Updates just the level-up buttons, leaving texts and layout alone.
void CEOWindow::RefreshButton() {
  for (const auto& view : viewList) view->RefreshButton();
}

void CEOWindow::OnHireClick() { UiUtil::ShowRefusal(actions::HireCEO()); }

void CEOWindow::OnCloseClick() { WindowMgr::Instance().CloseWindow<CEOWindow>(); }

// Sets the content height by hand from padding, visible entries and the gaps between them. With
// padding 10 + 10, three entries of 100 and spacing 5, it is 20 + 300 + 10 = 330.
void CEOWindow::FitContent() {
  engine::Transform* parent = viewPrefab ? viewPrefab->transform().parent() : nullptr;
  auto* content = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  auto* column = parent ? parent->gameObject().GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  if (!content || !column) return;
  float height = column->padding().top + column->padding().bottom;
  int shown = 0;
  for (const auto& view : viewList) {
    // An inactive entry must add neither height nor a gap, or empty space would be left below the
    // last visible one.
    if (!view->go || !view->go->activeSelf()) continue;
    height += engine::RectTransform::Of(*view->go).sizeDelta().y;
    ++shown;
  }
  // There is one gap fewer than entries, so none or one adds no spacing.
  if (shown > 1) height += column->spacing() * static_cast<float>(shown - 1);
  content->SetSizeDelta({content->sizeDelta().x, height});
}

}  // namespace bw
