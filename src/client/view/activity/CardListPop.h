#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/model/activity/CardReplacement.h"
#include "client/view/component/frames/TabMenu.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class ScrollView;
}

namespace client {

// One tab of the picker: its two pictures, and the cards, or roots of generals, that it lists.
struct CardListEntry {
  std::string normalImage;
  std::string selectedImage;
  std::vector<replacement::Target> cards;
};

// The general replacement's picker: a tab for each entry over its heads, five to a row. With a choice
// callback a tapped head is chosen and the picker closes; without one, the head opens the card's face. A
// touch that begins and ends beside the frame closes it.
class CardListPop : public ModalPopup, public TabControlDelegate {
public:
  static constexpr int kPriority = -200;
  static constexpr int kPerRow = 5;
  static constexpr float kCellSide = 110;

  explicit CardListPop(std::vector<CardListEntry> entries);

  void setUserCallback(base::Callback<void(CardPtr)> callback) { _callback = std::move(callback); }
  bool tabControlOnClick(int index) override;

  int shownEntry() const { return _shown; }
  // The heads that the list shows, in order.
  const std::vector<CardPtr>& shownCards() const { return _cards; }

private:
  void addTabs(engine::Node& holder);
  void showList(int entry);
  void choose(const CardPtr& card);

  std::vector<CardListEntry> _entries;
  base::Callback<void(CardPtr)> _callback;
  engine::Node* _list = nullptr;
  engine::ScrollView* _scroll = nullptr;
  std::vector<CardPtr> _cards;
  int _shown = -1;
};

}  // namespace client
