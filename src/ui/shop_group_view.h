// One group of the shop window: its title and a column of cards made from the
// group's hidden card template, one per shop item of the group's kind. Cards
// are made the first time a list needs them and reused afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "refdata/item_type.h"
#include "ui/group_item_view.h"

namespace bw::engine {
class GameObject;
class Text;
}  // namespace bw::engine

namespace bw {

class ShopGroupView {
 public:
  // `cardPrefab`: the UI prefab the group's cards are copied from, the one
  // its hidden template "plane/item" was made of.
  ShopGroupView(engine::GameObject* go, std::string_view cardPrefab);
  virtual ~ShopGroupView() = default;
  ShopGroupView(const ShopGroupView&) = delete;
  ShopGroupView& operator=(const ShopGroupView&) = delete;

  engine::GameObject* ItemGO = nullptr;
  engine::Text* txtTitle = nullptr;
  engine::GameObject* itemPrefab = nullptr;
  std::vector<std::unique_ptr<GroupItemView>> viewList;

  virtual void SetData() {}
  virtual void ClearData() {}
  virtual void Refresh() {}

 protected:
  // Fills a card of kind View per item of `kind`, hides the cards beyond them
  // and makes the group as tall as its title and the cards shown.
  template <typename View>
  void RefreshCards(ItemType kind) {
    std::size_t shown = 0;
    for (const auto& item : ItemsOf(kind)) {
      if (shown == viewList.size()) {
        engine::GameObject* card = NewCard(shown + 1);
        if (!card) break;
        viewList.push_back(std::make_unique<View>(card));
      }
      viewList[shown++]->SetData(item.get());
    }
    for (std::size_t i = shown; i < viewList.size(); ++i) viewList[i]->Clear();
    FitHeight(shown);
  }

 private:
  std::string cardPrefab_;

  static const std::vector<std::unique_ptr<ShopItemInfo>>& ItemsOf(ItemType kind);
  // A copy of the card template beside it, named "item" + its place from 1
  // (so the console can tap each), or null when the template is missing.
  engine::GameObject* NewCard(std::size_t place) const;
  void FitHeight(std::size_t cards) const;
};

}  // namespace bw
