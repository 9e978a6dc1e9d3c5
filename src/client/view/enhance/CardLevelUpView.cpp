#include "client/view/enhance/CardLevelUpView.h"

#include <algorithm>
#include <cmath>

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/Prompts.h"
#include "client/model/bag/BagPropsData.h"
#include "client/model/enhance/LevelUpPace.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/CardPropertyDef.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {
constexpr int kColumns = 4;
constexpr float kRowGap = 45;
// Room above a cell for its count.
constexpr float kTopPadding = 40;
constexpr float kBarX = 85;
constexpr double kBreathSeconds = 0.8;
constexpr int kItemAreaPriority = -256;

enum GuideComponent { kGuideClose = 106016, kGuideLevelUp = 106014, kGuideFirstCell = 106700 };

// In the order of the layout's labels: Atk, Hp, Int, Dom, Str.
constexpr std::array<int, 5> kStats = {k_property_atk_fix, k_property_hp_fix, k_property_int_fix,
                                       k_property_dom_fix, k_property_str_fix};
constexpr std::array<const char*, 5> kStatWords = {"Atk", "Hp", "Int", "Dom", "Str"};
constexpr std::array<const char*, 5> kStatKeys = {"k_property_atk_fix", "k_property_hp_fix",
                                                  "k_property_int_fix", "k_property_dom_fix",
                                                  "k_property_str_fix"};

// The owned count of the first stack of that item.
int ownedOf(int configId) {
  const auto stack = package().getPropsByConfigId(configId);
  return stack ? stack->getCount() : 0;
}

}  // namespace

CardLevelUpView::CardLevelUpView(CardPtr card, base::Weak<CardDetailListener> delegate, int priority)
    : ModalPopup("CardLevelUpView", priority),
      _card(std::move(card)),
      _delegate(std::move(delegate)),
      _priority(priority) {
  if (!_card) throw std::invalid_argument("the level-up popup needs a card");
  LayoutBinding binding(*this);
  binding.outlet("sprite_bg", _board)
      .outlet("closeMenuItem", _closeItem)
      .outlet("label_son_title", _sonTitle)
      .outlet("sprite_son_bg", _itemArea)
      .outlet("levelLabel", _levelLabel)
      .outlet("nodeProgressBar", _barPlace)
      .outlet("btnLevelUpItem", _levelUpItem)
      .on("levelUpHandler", this, &CardLevelUpView::levelUpHandler)
      .on("closeHandler", this, &CardLevelUpView::closeHandler);
  for (size_t stat = 0; stat < kStats.size(); ++stat) {
    binding.outlet(std::string("labelTitle") + kStatWords[stat], _titles[stat])
        .outlet(std::string("labelBefore") + kStatWords[stat], _before[stat])
        .outlet(std::string("labelAfter") + kStatWords[stat], _after[stat]);
  }
  loadLayout(binding);
  // The popup's own listener takes what the buttons leave, one step after them.
  letTouchesPass();
  listenToTouches(*this, {.priority = priority + 1,
                          .swallows = true,
                          .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                          .cancelled = [this](const Touch&) { stopRepeating(); }});

  for (size_t stat = 0; stat < kStats.size(); ++stat) _titles[stat]->setText(_tr(kStatKeys[stat]));
  _sonTitle->setText(_tr("current_have"));
  _registNewBirdComponent(kGuideClose, _closeItem);
  _registNewBirdComponent(kGuideLevelUp, _levelUpItem);
  showLevel(_card->getLevel());
  buildItems();
  buildBar();
  _startLevel = _levelShow = _card->getLevel();
  _startPercent = _card->getExpPercentByLeve(_card->getLevel(), _card->getExperience());
  setBeforeInfosByLv(_card->getLevel());
  setAfterInfoByLv(_card->getLevel());
  listen(bagPropsData().cardFed(), &CardLevelUpView::onCardFed);
}

void CardLevelUpView::onEnter() {
  ModalPopup::onEnter();
  _executeNewBird();
}

void CardLevelUpView::buildItems() {
  const Size area = _itemArea->size();
  auto scroll = make<ScrollView>(area);
  scroll->setBounce(true);
  scroll->setTouchPriority(kItemAreaPriority);
  _scroll = _itemArea->addChild(scroll);
  for (size_t index = 0; index < kExpItems.size(); ++index) {
    const int configId = kExpItems[index];
    _cells[index] = scroll->container().add<ExpItemAddView>(
        configId, ownedOf(configId),
        ExpItemAddView::Reduce{this, [this](ExpItemAddView& cell) { reduceCount(cell); }});
  }
  const Size cellSize = _cells[0]->size();
  const int rows = (static_cast<int>(_cells.size()) + kColumns - 1) / kColumns;
  const float gap = (area.width - kColumns * cellSize.width) / (kColumns + 1);
  const float height = std::max(area.height, kTopPadding + rows * cellSize.height + (rows - 1) * kRowGap);
  scroll->setContainerSize({area.width, height});
  for (size_t index = 0; index < _cells.size(); ++index) {
    const int column = static_cast<int>(index) % kColumns, row = static_cast<int>(index) / kColumns;
    _cells[index]->setAnchor({0, 0});
    _cells[index]->setPosition({gap + column * (cellSize.width + gap),
                                height - kTopPadding - (row + 1) * cellSize.height - row * kRowGap});
    _registNewBirdComponent(kGuideFirstCell + static_cast<int>(index) + 1, _cells[index]);
  }
  scroll->setTouchEnabled(_cells.size() > kColumns);
  scroll->scrollToStart();
}

void CardLevelUpView::buildBar() {
  _bar = _barPlace->add<ProgressBarView>(SpriteFrame("#pg_bg.png"), SpriteFrame("#pg_yellow.png"),
                                         SpriteFrame("#pg_green.png"));
  _bar->setPosition({kBarX, 0});
  _bar->setPercent(0, 1);
  _bar->setPercent(_card->getExpPercentByLeve(_card->getLevel(), _card->getExperience()), 2);
  _bar->setFullPercentCallback({this, &CardLevelUpView::fullPercent});
  _bar->getFill(1)->run(repeatForever(sequence(fadeOut(kBreathSeconds), fadeIn(kBreathSeconds))));
}

void CardLevelUpView::onExit() {
  stopRepeating();
  if (_bar) _bar->stopProgressBar();
  ModalPopup::onExit();
  auto* delegate = _delegate.get();
  const auto* screen = dynamic_cast<const Node*>(delegate);
  // A detail that is leaving itself has nothing to redraw.
  if (delegate && _isFed && (!screen || screen->isOnStage())) delegate->updateView();
}

int CardLevelUpView::getShownLevel() const { return std::stoi(_levelLabel->text()); }

void CardLevelUpView::showLevel(int level) { _levelLabel->setText(std::to_string(level)); }

// Choosing

bool CardLevelUpView::onTouchBegan(const Touch& touch) {
  if (_isPlaying) return true;
  _touchStart = touch.location;
  stopRepeating();
  ExpItemAddView* cell = cellAt(touch.location);
  if (!cell) return true;
  _executeNewBird();
  if (const char* refusal = refusalOfPress()) {
    prompts().toast(_tr(refusal));
    return true;
  }
  const int capOfPlayer = player().getLevel();
  if (_endLevel && (*_endLevel >= _card->getMaxLevel() || *_endLevel >= capOfPlayer)) return true;
  addCount(*cell, 1);
  _repeater = schedule(kRepeatSeconds, [this, cell](double) { addCount(*cell); });
  return true;
}

const char* CardLevelUpView::refusalOfPress() const {
  if (_card->getLevel() >= _card->getMaxLevel()) return "upgrade_card_first";
  if (_card->getLevel() >= player().getLevel()) return "level_up_player_level_first";
  return nullptr;
}

void CardLevelUpView::onTouchMoved(const Touch& touch) {
  const Vec2 moved = touch.location - _touchStart;
  if (std::abs(moved.x) > kMoveThatStops || std::abs(moved.y) > kMoveThatStops) stopRepeating();
}

void CardLevelUpView::onTouchEnded(const Touch& touch) {
  if (_isPlaying) return;
  stopRepeating();
  if (!_board->containsWorldPoint(touch.location)) closeHandler();
}

ExpItemAddView* CardLevelUpView::cellAt(Vec2 point) const {
  for (ExpItemAddView* cell : _cells) {
    if (isHit(*cell, point)) return cell;
  }
  return nullptr;
}

void CardLevelUpView::addCount(ExpItemAddView& cell, std::optional<int> delta) {
  const int capLevel = std::min(_card->getMaxLevel(), player().getLevel());
  const int64_t capExp = _card->getExpByLeve(capLevel).totalExp;
  // Only this item's own need counts, whatever the other items have chosen.
  const int64_t needed = level_up_pace::unitsNeeded(capExp - _card->getExperience(), cell.getEachExp());
  const int64_t most = std::min<int64_t>(needed, cell.getCount());
  int64_t next = delta ? cell.getSelectedCount() + *delta : level_up_pace::grown(cell.getSelectedCount());
  next = std::min(std::max<int64_t>(next, 0), most);
  if (next >= 0) cell.setSelectedCount(static_cast<int>(next));

  int64_t total = _card->getExperience();
  for (const ExpItemAddView* each : _cells) total += each->getSelectedExp();
  const int previewLevel = std::min(_card->getLevelByExp(total), _card->getMaxLevel());
  const double previewPercent = _card->getExpPercentByLeve(previewLevel, total);
  showLevel(previewLevel);
  _startPercent = _card->getExpPercentByLeve(_card->getLevel(), _card->getExperience());
  // The current experience shows under the preview while both lie in the same level.
  _bar->setPercent(previewLevel > _card->getLevel() ? 0 : _startPercent, 2);
  _bar->setPercent(previewPercent, 1);
  _endPercent = previewPercent;
  _startLevel = _levelShow = _card->getLevel();
  _endLevel = previewLevel;
  setAfterInfoByLv(previewLevel);
}

// Feeding

void CardLevelUpView::levelUpHandler() {
  _executeNewBird();
  std::vector<BagPropsData::FeedEntry> entries;
  for (const ExpItemAddView* cell : _cells) {
    const auto stack = package().getPropsByConfigId(cell->getConfigId());
    if (!stack) continue;
    entries.insert(entries.end(), cell->getSelectedCount(), stack->getId());
  }
  if (entries.empty()) return prompts().toast(_tr("select_add_exp_item_first"));
  _isFed = true;
  bagPropsData().useExpProp(entries, _card->getId());
}

void CardLevelUpView::closeHandler() {
  close();
  _executeNewBird();
}

void CardLevelUpView::onCardFed(int /*cardId*/) {
  for (ExpItemAddView* cell : _cells) {
    cell->setCount(ownedOf(cell->getConfigId()));
    cell->setSelectedCount(0);
  }
  const int gained = _endLevel.value_or(_startLevel) - _startLevel;
  _bar->setFullPercentCallback({this, &CardLevelUpView::fullPercent});
  showLevel(_startLevel);
  _levelShow = _startLevel;
  _isPlaying = true;
  const double to = _endPercent + 100.0 * gained;
  // A run with equal ends never finishes by itself.
  if (to == _startPercent) return endAnimation();
  _bar->startProgressing({this, &CardLevelUpView::endAnimation}, _startPercent, to, 2);
}

void CardLevelUpView::fullPercent() {
  ++_levelShow;
  showLevel(_levelShow);
  _bar->setPercent(1, 1);
  setAfterInfoByLv(_levelShow);
}

void CardLevelUpView::endAnimation() {
  _endLevel = _card->getLevel();
  _bar->stopProgressBar();
  showLevel(_card->getLevel());
  _isPlaying = false;
  _startLevel = _levelShow = _card->getLevel();
  _startPercent = _endPercent = _card->getExpPercentByLeve(_card->getLevel(), _card->getExperience());
  _bar->setPercent(_startPercent, 2);
  _bar->setPercent(0, 1);
  _bar->setFullPercentCallback({this, &CardLevelUpView::fullPercent});
  setBeforeInfosByLv(_card->getLevel());
  setAfterInfoByLv(_card->getLevel());
}

// Stats

void CardLevelUpView::setBeforeInfosByLv(int level) { fillStats(_before, level); }

void CardLevelUpView::setAfterInfoByLv(int level) { fillStats(_after, level); }

void CardLevelUpView::fillStats(const std::array<Label*, 5>& labels, int level) {
  for (size_t stat = 0; stat < kStats.size(); ++stat) {
    labels[stat]->setText(std::to_string(_card->getPropertyByTypeAndLevel(kStats[stat], level).value));
  }
}

}  // namespace client
