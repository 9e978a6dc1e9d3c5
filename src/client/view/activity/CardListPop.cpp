/*
 * Lists cards under tabs and hands the tapped one to a callback, if there is one. Each tab stands
 * for the entry at the same index, and showList turns that entry's targets into _cards and lays
 * out a fresh container of heads. A tap on a head goes to choose, which either reports the card
 * and closes, or opens the card and leaves the picker as it is.
 */
#include "client/view/activity/CardListPop.h"

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/frames/TabControlEx.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kTabBarSize{552, 74};
constexpr float kTabWidth = 162;
constexpr int kListPriority = -1300;
// Derived from the popup's own priority, -200 - 3 = -203, so it follows when that changes.
constexpr int kHeadPriority = CardListPop::kPriority - 3;
constexpr float kHeadScale = 0.85f;
constexpr float kNameBelow = 50;
constexpr int kNameFont = 20;
constexpr Color kNameColor{255, 239, 165};
constexpr float kListMargin = 20;

// A root stands for the collection book's card of that general; null for one that the book lacks.
CardPtr cardOf(const replacement::Target& target) {
  if (const auto* card = std::get_if<CardPtr>(&target)) return *card;
  const Illustrated* book = player().getIllustratedInstance();
  return book ? book->getCardByUnitRoot(std::get<int>(target)) : nullptr;
}

}  // namespace

CardListPop::CardListPop(std::vector<CardListEntry> entries)
    : ModalPopup("CardListPop", kPriority), _entries(std::move(entries)) {
  LayoutBinding binding(*this, "CardListPopCCB");
  Node* tabHolder = nullptr;
  binding.outlet("node_TabMenu", tabHolder).outlet("node_list", _list);
  loadLayout(binding, "sprite9_bg");
  auto scroll = make<ScrollView>(_list->size());
  scroll->setBounce(true);
  scroll->setTouchPriority(kListPriority);
  _scroll = _list->addChild(scroll);
  // Without entries the frame stays empty and _shown remains -1.
  if (!_entries.empty()) {
    addTabs(*tabHolder);
    showList(0);
  }
}

void CardListPop::addTabs(Node& holder) {
  auto* tabs = holder.add<TabControlEx>(kTabBarSize, kTabWidth, kPriority);
  tabs->setDelegate(this);
  std::vector<TabItem> items;
  // Items keep the order of _entries, on which the tab index relies.
  for (const CardListEntry& entry : _entries) items.push_back({entry.normalImage, entry.selectedImage});
  tabs->setMenuArray(items);
  tabs->setItemSelectedByIndex(1);
}

bool CardListPop::tabControlOnClick(int index) {
  _playSnd(SFX_CLICK);
  showList(index);
  return true;
}

void CardListPop::showList(int entry) {
  // An index out of range keeps the list that is showing.
  if (entry < 0 || entry >= std::ssize(_entries)) return;
  _shown = entry;
  _cards.clear();
  for (const replacement::Target& target : _entries[entry].cards) {
    // Targets without a card are skipped here, so the grid has no gaps.
    if (CardPtr card = cardOf(target)) _cards.push_back(std::move(card));
  }
  const Size window = _scroll->size();
  // The cast keeps the fraction: 7 cards / 5 = 1.4, hence 2 rows and a height of 2 * 110 + 20 =
  // 240.
  const float rows = std::ceil(static_cast<float>(_cards.size()) / kPerRow);
  auto container = make<Node>();
  container->setSize({window.width, rows * kCellSide + kListMargin});
  const float top = container->size().height - kListMargin / 2;
  for (int i = 0; i < std::ssize(_cards); ++i) {
    // In that container top is 230, and i = 6 falls in column 1 of row 1: x = 110 * 1.5 = 165, y =
    // 230 - 165 = 65. The row needs the whole-number division.
    const Vec2 centre{kCellSide * (static_cast<float>(i % kPerRow) + 0.5f),
                      top - kCellSide * (static_cast<float>(i / kPerRow) + 0.5f)};
    auto* head = container->add<CardHeadView>(_cards[i]);
    head->setName("pickerHead" + std::to_string(i + 1));
    head->setPosition(centre);
    head->setScale(kHeadScale);
    head->enableClick(true);
    head->setHeadClickPriority(kHeadPriority);
    head->setClickCallback({this, [this](CardPtr card) { choose(card); }});
    auto* name = container->add<Label>(_cards[i]->getName(), kNameFont);
    name->setColor(kNameColor);
    name->setPosition(centre - Vec2{0, kNameBelow});
  }
  _scroll->setContainer(container);
}

// Without a choice to make, a head shows the general's card.
void CardListPop::choose(const CardPtr& card) {
  _playSnd(SFX_CLICK);
  if (!_callback) return make<OrbitCard>(card->getConfigId())->show();
  // Copied first, so that the call does not depend on a member of a popup that has been closed.
  auto callback = _callback;
  close();
  callback(card);
}

}  // namespace client
