/*
 * Shows which cards a draw type can give. The constructor gathers the pool once into _allCards,
 * keyed by the unit's root; a tab then filters it by country and showCards sorts the result and
 * lays it out in a scrolling grid. _cells and _cards run in parallel, and onTouch uses them to
 * turn a tapped cell into the card to open. The card views get no listeners of their own here, as
 * a single listener on the popup serves them all.
 */
#include "client/view/draw/LotteryPreview.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "config/card.pb.h"
#include "config/draw.pb.h"
#include "config/item.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -256;
constexpr int kCardKind = 8;
constexpr int kColumns = 5;
constexpr float kRowGap = 20;
constexpr float kBadgeInset = 14;
constexpr float kMostTapMoveX = 20, kMostTapMoveY = 10;
constexpr const char* kTitles[] = {"#draw_pool_title_1.png", "#draw_pool_title_2.png"};

const google::protobuf::RepeatedField<int32_t>& poolDrops(int type) {
  // Both tables are read at row 1. Any type other than kItem takes the erniebonus pool, and the
  // constructor picks the title by the same rule.
  return type == LotteryPreview::kItem ? AllConfig::guidebonus().at(1).drop_data()
                                       : AllConfig::erniebonus().at(1).drop_data();
}

}  // namespace

LotteryPreview::LotteryPreview(int type) : ModalPopup("LotteryPreview", kPriority), _type(type) {
  Sprite* title = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("board", _board)
      .outlet("titleImage", title)
      .outlets("tab{i}", _tabs)
      .outlet("scroll", _scrollView)
      .on("closeHandler", this, &ModalPopup::close);
  loadLayout(binding, "board");
  title->setFrame(SpriteFrame(kTitles[_type == kItem ? 1 : 0]));
  for (size_t tab = 0; tab < _tabs.size(); ++tab) {
    _tabs[tab]->setTouchPriority(kPriority);
    _tabs[tab]->tapped.connect(this, [this, tab](Button&) {
      _playSnd(SFX_CLICK);
      tabControlOnClick(int(tab));
    });
  }
  _scrollView->setTouchPriority(kPriority);
  // The pool must be there before the first tab is opened, as that call filters it.
  _allCards = poolOf(_type);
  tabControlOnClick(0);
  // Set up after the scroll view, so that it hears each touch first and lets it go on.
  listenToTouches(*this, {.priority = kPriority,
                          .swallows = false,
                          .began = [](const Touch&) { return true; },
                          .ended = [this](const Touch& touch) { onTouch(touch); }});
}

// Walks the drops open at the player's level and keeps one card for each root. The level is read
// at the time of the call, so a popup left open doesn't follow a later change.
std::map<int, std::shared_ptr<CollectionCard>> LotteryPreview::poolOf(int type) {
  std::map<int, std::shared_ptr<CollectionCard>> cards;
  const auto& drops = poolDrops(type);
  const int level = player().getLevel();
  for (const int dropId : drops) {
    const auto* drop = AllConfig::drop().find(dropId);
    // Both level bounds are inclusive: a drop for 30 to 60 counts at 30 and at 60.
    if (!drop || level < drop->min_level() || level > drop->max_level()) continue;
    for (const auto& entry : drop->drop_data()) {
      // An entry's first value is its kind and the second the id; other kinds are no cards and are
      // passed over.
      if (entry.array_size() < 2 || entry.array(0) != kCardKind) continue;
      const auto* unit = AllConfig::unit().find(entry.array(1));
      // Several grades of one general share a root, and the first that leads to a known top form
      // settles it.
      if (!unit || cards.contains(unit->unit_root())) continue;
      // A unit id is the root followed by two digits for rank plus one: root 1234 with a greatest
      // rank of 4 gives 123405.
      const int top = unit->unit_root() * 100 + unit->card_max_rank() + 1;
      // A root whose top form has no record of its own is left out of the pool.
      if (!AllConfig::unit().find(top)) continue;
      auto card = std::make_shared<CollectionCard>(top);
      card->setState(proto::CardPicture::HasOwned);
      cards.emplace(unit->unit_root(), std::move(card));
    }
  }
  return cards;
}

bool LotteryPreview::isExclusive(int type, int root) {
  return AllConfig::ernieshow().findIf([type, root](const cfg::ErnieShowConfig& row) {
    return row.type() == type && row.card_show() == root;
  }) != nullptr;
}

LotteryPreview::Cards LotteryPreview::getCardsByCountry(int country) const {
  Cards found;
  for (const auto& [root, card] : _allCards) {
    if (card->getCountry() == country) found.push_back(card);
  }
  return found;
}

bool LotteryPreview::tabControlOnClick(int index) {
  // _shownTab starts at -1, so the constructor's call for tab 0 isn't taken for a repeat.
  if (index == _shownTab) return true;
  _shownTab = index;
  for (size_t tab = 0; tab < _tabs.size(); ++tab) _tabs[tab]->setSelected(int(tab) == index);
  // Tabs count from 0 and countries from 1.
  showCards(getCardsByCountry(index + 1));
  return true;
}

// Best grades first, then by id; five to a row, with a free row's height below the last.
void LotteryPreview::showCards(Cards cards) {
  Node& grid = _scrollView->container();
  if (cards.empty()) {
    // The cells are forgotten along with their nodes, or onTouch would go on asking nodes that
    // have been removed.
    grid.removeAllChildren();
    _cells.clear();
    _cards.clear();
    return;
  }
  std::ranges::sort(cards, [](const auto& a, const auto& b) {
    if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
    return a->getConfigId() < b->getConfigId();
  });
  grid.removeAllChildren();
  const float cellWidth = _scrollView->size().width / kColumns;
  float cellHeight = 0;
  std::vector<Node*> cells;
  for (const auto& card : cards) {
    auto* cell = grid.add<CollectionCardView>(card, true);
    // Kept from the last cell and used for all the rows, so the layout counts on cells of equal
    // height.
    cellHeight = cell->size().height;
    if (isExclusive(_type, card->getUnitRoot())) {
      cell->add<Sprite>("#draw_exclusive.png")->setPosition({kBadgeInset, cell->size().height - kBadgeInset});
    }
    cell->setName(fmt::format("draw_pool_card_{}", card->getConfigId()));
    cells.push_back(cell);
  }
  // Rounds up to whole rows: 11 cards need 3. The division has to be in floating point, or the
  // remainder would be lost before ceil.
  const int rows = std::max(1, int(std::ceil(cards.size() / double(kColumns))));
  const float height = (rows + 1) * cellHeight + rows * kRowGap;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int row = int(i) / kColumns, column = int(i) % kColumns;
    // Rows are measured down from the top. With 3 rows of cells 100 high the height is 460, the
    // row centres are at 390, 270 and 150, and the last row ends at 100, which leaves the free row
    // below it.
    cells[i]->setPosition(
        {(column + 0.5f) * cellWidth, height - kRowGap - (row + 0.5f) * cellHeight - row * kRowGap});
  }
  _scrollView->setContainerSize({_scrollView->size().width, height});
  _scrollView->scrollToStart();
  // Both lists are replaced together and in the sorted order, since onTouch uses one index for the
  // two.
  _cells = std::move(cells);
  _cards = std::move(cards);
}

// A tap is told from a scroll where it ends, and picks the card under that point, between the board's
// lower edge and the tabs.
void LotteryPreview::onTouch(const Touch& touch) {
  const Vec2 moved = touch.location - touch.start;
  // Either axis can rule out a tap: 19 across and 9 up still counts, while 10 up alone is a
  // scroll.
  if (std::abs(moved.x) >= kMostTapMoveX || std::abs(moved.y) >= kMostTapMoveY) return;
  const float bottom = _board->worldBounds().y, top = _tabs.front()->worldBounds().y;
  // Tested before the cells because _cells also holds those scrolled out of the visible window.
  if (touch.location.y <= bottom || touch.location.y >= top) return;
  for (size_t cell = 0; cell < _cells.size(); ++cell) {
    if (_cells[cell]->containsWorldPoint(touch.location))
      return make<OrbitCard>(_cards[cell]->getConfigId())->show();
  }
}

}  // namespace client
