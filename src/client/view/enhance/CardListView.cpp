#include "client/view/enhance/CardListView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EnhancePicks.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Skill.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/tower/Bable.h"
#include "client/view/component/bars/SelectionBar.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/popup/FilterPopup.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "enhance/enhance.plist";
// The badges and marks of the card rows.
constexpr char kRowSheet[] = "line_up/line_up.plist";
constexpr int kWatchPriority = -300;
constexpr int kConfirmPriority = -200;
constexpr float kRowHeight = 154;
constexpr float kListWidth = 640;
constexpr Color kInfoGreen{0, 255, 16};
constexpr Color kFilterColors[] = {{199, 198, 198}, {167, 232, 0},  {0, 176, 228},
                                   {222, 1, 255},   {255, 223, 14}, {255, 239, 165}};

}  // namespace

CardListView::CardListView(SelectType mode) : ViewWithEave("CardListView"), _mode(mode) {
  FrameCache::Instance().addSheet(kSheet);
  FrameCache::Instance().addSheet(kRowSheet);
  setTitleTextureName("#playstates-image-wujiang.png");
  setHelpEnabled(false);
  setTabControlEnabled(false);

  LayoutBinding binding(*this, "CardListViewCCB");
  binding.outlet("node_fileter", _filterRow)
      .outlet("label_preFilterType", _preFilterType)
      .outlet("label_filterType", _filterType)
      .outlet("node_listContainer", _listContainer)
      .outlet("bn_selectAll", _selectAllButton)
      .outlet("label_selectAll", _selectAll)
      .outlet("sprite_selectAll", _selectAllMark)
      .outlet("node_bottom", _bottom)
      .outlet("label_selectedNum", _selectedNum)
      .outlet("node_toolbarText1", _totals1)
      .outlet("label_coinCostPre", _coinCostPre)
      .outlet("label_coinCost", _coinCost)
      .outlet("label_gainExpePre", _gainPre)
      .outlet("label_gainExpe", _gain)
      .outlet("node_toolbarText2", _totals2)
      .outlet("label_coinCost2Pre", _coinCost2Pre)
      .outlet("label_coinCost2", _coinCost2)
      .outlet("bn_confirm", _confirm)
      .on("filterCallback", this, &CardListView::filterCallback)
      .on("confirmCallback", this, &CardListView::confirmCallback)
      .on("selectAllCallback", this, &CardListView::selectAllCallback);
  getListContainer().addChild(Layouts::Instance().load("CardListView.ccbi", binding.requireEveryOutlet()));
  // The bottom bar belongs to the screen's lower edge, where the bottom menu stands while it hides.
  const NodePtr bottom = _bottom->shared_from_this();
  bottom->removeFromParent();
  addChild(bottom, 10);
  const bool several = _mode == SelectType::SELECTE_ALL;
  _selectAllButton->setVisible(several);
  _selectAll->setVisible(several);
}

void CardListView::init(std::optional<CardList> cards) {
  _preFilterType->setText(_tr("filter type"));
  _filterType->setText(_tr("default"));
  _selectAll->setText(_tr("select all"));
  for (Label* caption : {_coinCostPre, _coinCost2Pre}) caption->setText(_tr("cost") + ":");
  _gainPre->setText(_tr("gain") + ":");
  _bottom->setVisible(false);
  _selectAllMark->setVisible(false);
  setTouchPriorityWithin(*_confirm, kConfirmPriority);
  watchTouches(*this, kWatchPriority, [this](const Touch& touch) {
    _touchBeganInList = _listContainer->containsWorldPoint(touch.location);
  });

  _all = cards.value_or(CardList{});
  _shown = _all;
  resetTotals();
  _flaggedAtEntry.clear();
  for (const auto& card : _all) {
    if (!card->isSelected) continue;
    _flaggedAtEntry.insert(card->getId());
    count(*card, 1);
  }
  if (_mode == SelectType::SELECTE_ALL && !_all.empty() &&
      std::ranges::all_of(_all, [](const CardPtr& card) { return card->isSelected; }))
    _selectAllMark->setVisible(true);
  switch (_purpose) {
    case CardListType::CARD_SOUL:
    case CardListType::BABLE_SHARE: sortCards(_all, SortType::LEVEL_DOWN, SortType::RARE_UP, false); break;
    case CardListType::SKILL_UP: sortCards(_all, SortType::LEVEL_DOWN, SortType::RARE_DOWN, true); break;
    case CardListType::CARD_REBORN: sortCardsForRebornList(_all); break;
    default: break;
  }
  _shown = _all;
  UIHelper::setIsNeedScrollList(true);
}

void CardListView::onEnter() {
  ViewWithEave::onEnter();
  showList(_shown);
}

void CardListView::onExit() {
  ViewWithEave::onExit();
  runningScene().setBottomVisible(true);
}

void CardListView::resetTotals() {
  _selectedCount = 0;
  _money = 0;
  _experience = 0;
}

void CardListView::count(const Card& card, int sign) {
  _selectedCount += sign;
  _experience += sign * card.getGainedExpAfterEaten();
  _money += sign * EnhancePicks::moneyOf(card, _purpose);
}

void CardListView::showList(const CardList& list) {
  _shown = list;
  updateBottomBar();

  const Size canvas = getCanvasContentSize();
  const float filterHeight = _filterRow->size().height;
  const float height = canvas.height - filterHeight;
  _filterRow->setPosition((canvas.width - _filterRow->size().width) / 2, height);
  _listContainer->setSize({kListWidth, height});
  _listContainer->setPosition((canvas.width - kListWidth) / 2, 0);

  const int rowsPerPage = static_cast<int>(std::ceil(height / kRowHeight));
  if (rowsPerPage == 0) UIHelper::setIsNeedScrollList(false);
  setEmptyImgVisible(_shown.empty());
  if (_shown.empty()) _selectAllMark->setVisible(false);

  _listContainer->removeAllChildren();
  auto* table = addRowTable(*_listContainer, this,
                            {.size = {kListWidth, height},
                             .rowHeight = kRowHeight,
                             .count = [this] { return static_cast<int>(_shown.size()); },
                             .fill = [this](TableCell& cell, int index) { fillRow(cell, index); }});
  _table = table;
  table->cellTouched.connect(this, [this](TableCell& cell) { onRowTouched(cell); });
  highlightCardRowsOnPress(*table, this);
}

void CardListView::fillRow(TableCell& cell, int index) {
  auto* row = &cell.reuse<PlayStatesCardListItem>();
  const auto& card = _shown[index];
  row->setCard(card);
  row->setButtonEnableDelegate([this] { return _touchBeganInList; });
  row->setSelectedVisible(true);
  row->setSelected(false);
  if (_purpose == CardListType::SKILL_UP) {
    const Skill* skill = card->getSkill();
    row->setLevelPreName(_tr("skill level") + fmt::format("{}/{}", skill ? skill->getLevel() : 0,
                                                          skill ? skill->getMaxLevel() : 0),
                         kInfoGreen);
  } else {
    row->setLevelPreName(_tr("level") + fmt::format(":{}/{}", card->getLevel(), card->getMaxLevel()),
                         kInfoGreen);
  }
  row->setLevelString("");
  if (_mode == SelectType::SELECTE_ALL) row->setSelectedIconVisible(card->isSelected);
}

void CardListView::onRowTouched(TableCell& cell) {
  if (cell.index() >= std::ssize(_shown)) return;
  const CardPtr card = _shown[cell.index()];
  if (_mode == SelectType::SELECTE_ONE) return pickOne(card);
  if (_mode == SelectType::SELECTE_ALL) toggle(card, cell);
}

void CardListView::pickOne(const CardPtr& card) {
  switch (_purpose) {
    case CardListType::CARD_REBORN:
      if (card->getHasBattleFormation()) return prompts().toast(_tr("battle_card_cannot_dismantled"));
      if (card->getCradIsWorkState()) return prompts().toast(_tr("working_card_cannot_dismanted"));
      EnhancePicks::Instance().setRebornCards({card});
      break;
    case CardListType::SKILL_UP: Enhance::Instance().setSkillCard(card); break;
    case CardListType::BABLE_SHARE: Bable::Instance().setSharedCard(card); break;
    default: break;
  }
  leave();
}

void CardListView::toggle(const CardPtr& card, TableCell& cell) {
  if (_purpose == CardListType::CARD_SOUL && !card->isSelected && _selectedCount >= EnhancePicks::kMaxRefined)
    return prompts().toast(_tr("657"), Prompts::Place::Low);
  card->isSelected = !card->isSelected;
  if (auto* row = cell.content<PlayStatesCardListItem>()) row->setSelectedIconVisible(card->isSelected);
  if (!card->isSelected) _selectAllMark->setVisible(false);
  count(*card, card->isSelected ? 1 : -1);
  updateBottomBar();
}

// Flags, count and totals always agree: choosing the first shown cards clears every other card's flag.
void CardListView::selectAllCallback() {
  if (_mode != SelectType::SELECTE_ALL) return;
  int wanted = static_cast<int>(_shown.size());
  if (_purpose == CardListType::CARD_SOUL) wanted = std::min(wanted, EnhancePicks::kMaxRefined);
  const bool choose = wanted != _selectedCount;
  resetTotals();
  for (const auto& card : _all) card->isSelected = false;
  if (choose) {
    for (int index = 0; index < wanted; ++index) {
      _shown[index]->isSelected = true;
      count(*_shown[index], 1);
    }
  }
  _selectAllMark->setVisible(choose);
  if (_table) _table->reloadData();
  updateBottomBar();
}

void CardListView::updateBottomBar() {
  if (!raiseSelectionBar(*_bottom, _selectedCount > 0)) return;
  _selectedNum->setText(fmt::format("{}", _selectedCount));
  const bool costOnly = _purpose == CardListType::CARD_REBORN || _purpose == CardListType::CARD_SOUL;
  _totals1->setVisible(!costOnly);
  _totals2->setVisible(costOnly);
  _coinCost->setText(fmt::format("{}", _money));
  _gain->setText(fmt::format("{}", _experience));
  _coinCost2->setText(fmt::format("{}", _money));
}

void CardListView::filterCallback() {
  _playSnd(SFX_CLICK);
  auto popup = PopupView::createFilterPopup({this, &CardListView::onFilterChosen});
  popup->node4_expFilter().setVisible(false);
  runningScene().addChildView(popup);
}

void CardListView::onFilterChosen(int choice) {
  if (choice < 1 || choice > std::ssize(kFilterColors)) return;
  _filterType->setText(choice == FilterPopup::kExpCards
                           ? _tr("pop_expCard")
                           : _tr("pop_star_%{count}", {{"count", std::to_string(choice)}}));
  _filterType->setColor(kFilterColors[choice - 1]);
  resetTotals();
  for (const auto& card : _all) card->isSelected = false;
  CardList shown;
  if (choice == FilterPopup::kExpCards) {
    std::ranges::copy_if(_all, std::back_inserter(shown),
                         [](const CardPtr& card) { return card->getIsExpCard(); });
  } else {
    shown = getItemsByRare(_all, choice);
  }
  _selectAllMark->setVisible(false);
  showList(shown);
}

void CardListView::confirmCallback() {
  _playSnd(SFX_CLICK);
  CardList picked;
  std::ranges::copy_if(_all, std::back_inserter(picked),
                       [](const CardPtr& card) { return card->isSelected; });
  if (_purpose == CardListType::CARD_SOUL) EnhancePicks::Instance().setRefinedCards(picked);
  if (_purpose == CardListType::CARD_REBORN) EnhancePicks::Instance().setRebornCards(picked);
  leave();
}

void CardListView::onBackHandler() {
  _playSnd(SFX_CLICK_BACK);
  for (const auto& card : _all) card->isSelected = _flaggedAtEntry.contains(card->getId());
  leave();
}

void CardListView::leave() {
  if (auto* host = _delegate.get()) host->displayPreView();
}

}  // namespace client
