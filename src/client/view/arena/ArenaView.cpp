/*
 * Draws the open arena from the Arena model and turns its buttons into requests to that model.
 * updateView copies the model into the labels, decides whether a search may start and restarts the
 * one-second countdown. A search adds a second ticker beside that countdown. cancleSearchHandler
 * asks the model to stop the search, while cancleSearch puts the widgets back and ends in
 * updateView. Leaving the view, a closed arena and used-up searches all go through that same
 * cancel request.
 */
#include "client/view/arena/ArenaView.h"

#include <fmt/format.h>

#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/common/Strings.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/arena/ArenaAwardListItem.h"
#include "client/view/component/controls/LayerClick.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/StorePopup.h"
#include "config/arena.pb.h"
#include "config/vip.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kEnterBackground[] = "APP_ENTER_BACKGROUND";
constexpr int kBlockPriority = -130;
constexpr int kHelpRow = 1048;
constexpr int kHelpZ = 1000;
constexpr int kStorePopupPriority = -200;
constexpr float kAwardRowHeight = 150;

// Null when the table has no row for the player's rank, so callers test the result before reading
// levels, limits or prices from it.
const cfg::Arena_RankConfig* tierOf(const ArenaPlayer& self) {
  return AllConfig::arena_rank().find(self.getRank());
}

std::string countOrText(int value, Strings key) { return value > 0 ? std::to_string(value) : _tr(key); }

}  // namespace

ArenaView::ArenaView() : BaseView("ArenaView") {
  setSize(runningScene().size());
  LayoutBinding binding(*this);
  binding.outlet("label_current_rank", _currentRank)
      .outlet("label_battle_score", _score)
      .outlet("label_battle_rank", _rank)
      .outlet("label_battle_keepwin", _keepWin)
      .outlet("label_remain_time", _remainTime)
      .outlet("label_remain_times", _remainTimes)
      .outlet("label_pre_remain_time", _preRemainTime)
      .outlet("label_searching", _searching)
      .outlet("btn_search", _search)
      .outlet("btn_cancel", _cancel)
      .outlet("nodeAwardList", _awardList)
      .outlet("nodeCancle", _cancelLine)
      .outlet("layer_block", _block)
      .outlet("btnBuyCount", _buyCount);
  // The layout numbers its rows from 1: index 0 binds name_1 and num_1, index 9 binds name_10 and
  // num_10.
  for (int i = 0; i < kRankRows; ++i) {
    binding.outlet(fmt::format("name_{}", i + 1), _names[i]).outlet(fmt::format("num_{}", i + 1), _scores[i]);
  }
  binding.on("searchTargetHandler", this, &ArenaView::searchTargetHandler)
      .on("cancleSearchHandler", this, &ArenaView::cancleSearchHandler)
      .on("onBackHandler", [] { navigator().go(route::Home{}); })
      .on("buyCountHandler", this, &ArenaView::buyCountHandler)
      .on("helpHandler", this, &ArenaView::helpHandler)
      .on("storeHandler", this, &ArenaView::storeHandler);
  // Loading fills the outlet pointers, so the bindings must be declared above and the widgets used
  // only below.
  addChild(Layouts::Instance().load("ArenaView.ccbi", binding.requireEveryOutlet()));

  for (int i = 0; i < kRankRows; ++i) {
    _names[i]->setText("");
    _scores[i]->setText("");
  }
  _cancelLine->setVisible(false);
  if (!AllConfig::arena_top().empty()) buildAwardList();
  LayerClick(*_block, {.priority = kBlockPriority});
  _preRemainTime->setText(_tr("activity_time_remain") + ":");
  _remainTime->setText(Clock::format(Arena::Instance().getLeftTime().seconds, Clock::Type::NODAY));
  _remainTimes->setText("");
}

void ArenaView::onEnter() {
  BaseView::onEnter();
  notifications().observe(kEnterBackground, this, [this] { enterBackground(); });
  notifications().observe(kWillEnterForeground, this, [this] { enterForeground(); });
}

void ArenaView::onExit() {
  // A search must not outlive the view, so the cancel request goes out first, while the view is
  // still observing.
  cancleSearchHandler();
  notifications().unobserveAll(this);
  BaseView::onExit();
}

void ArenaView::updateView() {
  Arena& model = Arena::Instance();
  const auto& self = model.getSelfPlayer();
  // Without the player's record nothing is touched, the running timers included.
  if (!self) return;
  _score->setText(countOrText(self->getScore(), Strings::HIT_ARENA_NO_SCORE));
  _rank->setText(countOrText(model.getSelfRankNum(), Strings::HIT_ARENA_NO_RANK));
  _keepWin->setText(countOrText(self->getKeepWin(), Strings::HIT_ARENA_NO_KEEP_WIN));
  const auto* tier = tierOf(*self);
  _currentRank->setText(
      tier ? formatText(Strings::ARENAVIEW_CURRENT_RANK, tier->rank_min_lv(), tier->rank_max_lv()) : "");

  const auto& ranking = model.getRankList();
  // Rows past the end of the ranking are blanked, so a shorter list leaves no names behind from a
  // longer one.
  for (int i = 0; i < kRankRows; ++i) {
    const bool has = i < std::ssize(ranking);
    _names[i]->setText(has ? ranking[i].getName() : "");
    _scores[i]->setText(has ? std::to_string(ranking[i].getScore()) : "");
  }

  // The countdown is scheduled anew below; without this, a second update would leave two tickers
  // and the clock would lose two seconds every second.
  unscheduleAll();
  if (model.getSeverState() == ArenaState::ARENA_OPEN) {
    _search->setEnabled(true);
    const ArenaTime left = model.getLeftTime();
    _leftTime = left.seconds;
    // Past today's window the next opening is no time left today.
    if (left.state == ArenaPhase::Over || _leftTime <= 0) {
      setFinished();
    } else {
      _remainTime->setText(Clock::format(_leftTime, Clock::Type::NODAY));
      schedule(1, [this] { onCountDownTick(); });
    }
  } else {
    _search->setEnabled(false);
    cancleSearchHandler();
    setFinished();
  }

  const int extra = [] {
    const auto* vip = AllConfig::vipinitdata().find(player().getVipLevelId());
    return vip ? vip->arena_activity_count_charge() : 0;
  }();
  // Tier allowance plus VIP extra minus searches used: 5 + 2 - 4 leaves 3. A missing tier or VIP
  // row counts as 0. The result can fall below 0, which is why the label is held at 0 or more.
  const int left = (tier ? tier->search_max_count() : 0) + extra - self->getSearchTime();
  _buyCount->setVisible(left <= 0);
  if (left <= 0) {
    // Has to come after the check of the arena's state, which may just have enabled the button.
    _search->setEnabled(false);
    cancleSearchHandler();
  }
  _remainTimes->setText(std::to_string(std::max(left, 0)));
}

// Puts the finished text in the countdown's place. It leaves the timers alone, so a caller with a
// running countdown stops that itself.
void ArenaView::setFinished() {
  _search->setEnabled(false);
  _buyCount->setVisible(false);
  _buyCount->setEnabled(false);
  _remainTime->setText(_tr(Strings::ARENAVIEW_FINISH));
}

// The end comes one tick after 0 is shown: from 1, the first tick writes 0 and the second
// finishes. cancleSearch then runs updateView, which asks the model for phase and time again.
void ArenaView::onCountDownTick() {
  if (_leftTime <= 0) {
    unscheduleAll();
    setFinished();
    return cancleSearch();
  }
  --_leftTime;
  _remainTime->setText(Clock::format(_leftTime, Clock::Type::NODAY));
}

void ArenaView::searchTargetHandler() {
  if (!player().isEnabledEnterBattle()) return;
  // The widgets switch before the request is sent, without waiting for an answer. The countdown
  // goes on beside the new ticker.
  _cancelLine->setVisible(true);
  _search->setVisible(false);
  _searchSeconds = 0;
  _searching->setText(_tr("searching_target_for_arena") + "......");
  schedule(1, [this] { onSearchingTick(); });
  _buyCount->setVisible(false);
  // The flag tells the two requests apart: false starts a search, true calls it off.
  Arena::Instance().reqPVPArenaSearchC2S(false);
}

void ArenaView::onSearchingTick() {
  ++_searchSeconds;
  _searching->setText(_tr("searching_target_for_arena") + std::to_string(_searchSeconds));
}

// Sends the request only; the widgets are put back by cancleSearch. With no search running it does
// nothing, so onExit and updateView can call it without checking.
void ArenaView::cancleSearchHandler() {
  if (Arena::Instance().getIsSearching()) Arena::Instance().reqPVPArenaSearchC2S(true);
}

void ArenaView::cancleSearch() {
  // This stops the countdown along with the search counter, so updateView has to follow to start
  // it again from the model's time.
  unscheduleAll();
  _cancelLine->setVisible(false);
  _search->setVisible(true);
  updateView();
}

void ArenaView::buyCountHandler() {
  const auto& self = Arena::Instance().getSelfPlayer();
  // Without the player's record there is no tier, and so no price.
  if (!self) return;
  const auto* tier = tierOf(*self);
  if (!tier) return;
  // Captured by value below, so buySearch gets the sum the player was asked about even if the tier
  // changes before the answer.
  const int64_t price = tier->search_add_cost();
  prompts().ask({.text = _tr("spend_%{count}_for_challenge?", {{"count", price}}),
                 .onConfirm = {this, [price] { Arena::Instance().buySearch(price); }}});
}

void ArenaView::enterBackground() {
  if (!isOnStage()) return;
  unscheduleAll();
  Arena::Instance().dropConnection();
}

void ArenaView::enterForeground() {
  // The timers were stopped on the way to the background; going back to the idle state restarts
  // the countdown from the model instead of from a stale _leftTime.
  if (isOnStage()) cancleSearch();
}

void ArenaView::storeHandler() {
  StorePopup* popup = StorePopup::find();
  if (!popup) return prompts().toast(_tr("feature_not_open"));
  popup->open(ShopCurViewType::JingJiChang, kStorePopupPriority, /*showsBarsOnExit=*/false);
}

void ArenaView::helpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpRow);
}

void ArenaView::buildAwardList() {
  _awards = _awardList->add<TableView>(_awardList->size());
  // Before the block beneath it.
  _awards->setTouchPriority(kBlockPriority - 1);
  _awards->setSource(this, {.count = [] { return static_cast<int>(AllConfig::arena_top().size()); },
                            .cellSize = {_awardList->size().width, kAwardRowHeight},
                            .fill =
                                [](TableCell& cell, int index) {
                                  // Clearing first keeps the item of an earlier fill from staying
                                  // under the new one.
                                  cell.removeAllChildren();
                                  cell.add<ArenaAwardListItem>(index + 1, cell.size());
                                }});
}

}  // namespace client
