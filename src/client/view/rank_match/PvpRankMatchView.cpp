/*
 * Runs the ladder's main screen: own place, tries, cooldown, the opponents to challenge and a
 * banner of the leading players. The constructor only binds and loads the layout; onEnter
 * registers the view with PvpRankMatch and calls updateView, which clears the screen and rebuilds
 * it from the model. Between updates a timer counts the cooldown down and asks for a new update at
 * zero. The handlers send requests to the model or open other screens, and those that cost money
 * go through askToPay first.
 */
#include "client/view/rank_match/PvpRankMatchView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/home/Home.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Rankings.h"
#include "client/model/player/Player.h"
#include "client/view/component/TextColors.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/StorePopup.h"
#include "client/view/home/popup/HomeRankView.h"
#include "client/view/rank_match/PvpRankMatchPlayerDetailView.h"
#include "client/view/rank_match/PvpRankMatchReportView.h"
#include "client/view/rank_match/PvpRankMatchRuleView.h"
#include "config/card.pb.h"
#include "config/rank_match.pb.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStorePopupPriority = -200;

constexpr float kHeadScale = 0.68f;
constexpr float kOwnRankScale = 0.8f;
constexpr float kBannerWidth = 70;
// The picture of a ranked player whose avatar names no general.
constexpr int kPlainAvatarUnit = 12050201;
constexpr int kUnitsPerAvatar = 100;
constexpr float kPreviewStep = 130;
constexpr float kPreviewScale = 0.85f;
constexpr float kPreviewWidth = 548;  // The card's panel.
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
// Beneath the buttons, which take their own touches first.
constexpr int kHoldPriority = 0;

// The ladder's prices are read from the single config row with key 1.
const cfg::rank_matchConfig& rules() { return AllConfig::rank_match().at(1); }

void setText(TextNode* label, std::string text) { label->setText(std::move(text)); }

}  // namespace

PvpRankMatchView::PvpRankMatchView() : BaseView("PvpRankMatchView") {
  setSize(runningScene().size());
  LayoutBinding binding(*this);
  binding.outlet("labelOwnRank", _ownRank)
      .outlet("labelTries", _tries)
      .outlet("labelCost", _cost)
      .outlet("labelCountDown", _countdown)
      .outlet("nodeRefresh", _refreshGroup)
      .outlet("nodeClearCd", _clearGroup)
      .outlet("btnRefresh", _refresh)
      .outlet("btnClearCd", _clear)
      .outlet("nodeDetail", _detailHolder);
  for (int i = 0; i < kSlots; ++i) {
    // The layout numbers its nodes from 1, the arrays count from 0: nodeTarget1 belongs to
    // _slots[0].
    const int number = i + 1;
    Slot& slot = _slots[i];
    binding.outlet(fmt::format("nodeTarget{}", number), slot.group)
        .outlet(fmt::format("nodeHead{}", number), slot.head)
        .outlet(fmt::format("labelName{}", number), slot.name)
        .outlet(fmt::format("labelRank{}", number), slot.rank)
        .outlet(fmt::format("labelFight{}", number), slot.fight)
        .outlet(fmt::format("btnChallenge{}", number), slot.challenge);
    Banner& banner = _banners[i];
    binding.outlet(fmt::format("nodeBannerPic{}", number), banner.picture)
        .outlet(fmt::format("labelBannerName{}", number), banner.name)
        .outlet(fmt::format("labelBannerFight{}", number), banner.fight);
  }
  binding.on("ruleHandler", this, &PvpRankMatchView::ruleHandler)
      .on("rankListHandler", this, &PvpRankMatchView::rankListHandler)
      .on("reportsHandler", this, &PvpRankMatchView::reportsHandler)
      .on("refreshTargetHandler", this, &PvpRankMatchView::refreshTargetHandler)
      .on("cleanCdHandler", this, &PvpRankMatchView::cleanCdHandler)
      .on("closeHandler", [] { navigator().goBack(); })
      .on("shopHandler", this, &PvpRankMatchView::shopHandler)
      .on("battleFormationHandler", this, &PvpRankMatchView::battleFormationHandler);
  // The three challenge buttons share one handler, which tells them apart by their tag.
  binding.on("challengeHandler", [this](Node& sender) { challenge(sender.tag()); });
  // Loading sets the members bound above, so they can be used only from here on. Every outlet is
  // required because the rest of the class uses them without a null check.
  addChild(Layouts::Instance().load("PvpRankMatchView.ccbi", binding.requireEveryOutlet()));

  _ownRank->setScale(kOwnRankScale);
  setText(_countdown, "");
  // A cancelled touch must remove the card just as a lifted finger does, or it would stay on the
  // screen.
  listenToTouches(*this, {.priority = kHoldPriority,
                          .began = [this](const Touch& touch) { return pressHead(touch.location); },
                          .ended = [this](const Touch&) { _detailHolder->removeAllChildren(); },
                          .cancelled = [this](const Touch&) { _detailHolder->removeAllChildren(); }});
}

void PvpRankMatchView::onEnter() {
  BaseView::onEnter();
  // The rankings can arrive while the screen is already shown; then the banner alone is redrawn,
  // and the countdown and opponents are left as they are.
  listen(Home::Instance().rankingsArrived(), [this](const proto::RankInformationS2C&) { updateBanner(); });
  PvpRankMatch::Instance().setView(this);
  _executeNewBird();
  updateView();
}

void PvpRankMatchView::onExit() {
  // Another view may have registered itself before this one leaves, and its registration must
  // stay.
  if (PvpRankMatch::Instance().getView() == this) PvpRankMatch::Instance().setView(nullptr);
  BaseView::onExit();
}

void PvpRankMatchView::updateView() {
  updateBanner();
  // Done before the early return below, so that missing data leaves empty labels and not those of
  // the last update.
  clearOwn();
  PvpRankMatch& model = PvpRankMatch::Instance();
  _targets = model.getTargetPlayers();
  _hasSelf = model.getSelfPlayer().has_value();
  stopAllActions();
  // Stops the tick of an earlier countdown. Otherwise startTimeCountDown would add a second one,
  // and the cooldown would lose two seconds each second.
  unscheduleAll();
  // A search that found nobody still shows the player's own place, and the way to search again.
  if (!_hasSelf || !model.hasTargetPlayers()) return;

  _ownRank->setText(std::to_string(model.getSelfPlayer()->getRank()));
  showTargets();
  setText(_cost, std::to_string(rules().clear_cd_cost()));
  setText(_countdown, "");
  showTries();
  _cooldownLeft = model.getCooldownLeft();
  const bool isCooling = _cooldownLeft > 0;
  // The text stays empty until the first tick a second later, which has already subtracted one: 90
  // seconds left first read as 00:01:29.
  if (isCooling) startTimeCountDown();
  // One group or the other shows: paying to end the cooldown, or searching for new opponents once
  // there is none.
  _clearGroup->setVisible(isCooling);
  _refreshGroup->setVisible(!isCooling);
}

// Leaves the slots visible but blank and hides both button groups; showTargets and updateView then
// decide what shows. Emptying the heads matters as well, since showTargets adds a picture without
// removing an old one.
void PvpRankMatchView::clearOwn() {
  _ownRank->setText("");
  setText(_tries, "");
  setText(_cost, "");
  setText(_countdown, "");
  _refreshGroup->setVisible(false);
  _clearGroup->setVisible(false);
  _detailHolder->removeAllChildren();
  for (Slot& slot : _slots) {
    slot.group->setVisible(true);
    slot.head->removeAllChildren();
    for (TextNode* label : {slot.name, slot.rank, slot.fight}) setText(label, "");
  }
}

// Slot i shows _targets[i], and challenge and pressHead rely on that same order. Slots beyond the
// last opponent are hidden.
void PvpRankMatchView::showTargets() {
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = _slots[i];
    const bool isFilled = i < std::ssize(_targets);
    slot.group->setVisible(isFilled);
    if (!isFilled) continue;
    const RankMatchPlayer& target = _targets[i];
    if (Node* head = target.getHead() > 0 ? _res(target.getHead()).showIn(*slot.head) : nullptr)
      head->setScale(kHeadScale);
    setText(slot.name, fmt::format("Lv.{} {}", target.getLevel(), target.getName()));
    setText(slot.rank, _tr("rank_number%{num}", {{"num", target.getRank()}}));
    setText(slot.fight, _tr("fight_number_%{num}", {{"num", target.getFightNumber()}}));
  }
}

// Needs the player's own record, which updateView checks before it calls this. A count below zero
// reads as 0. Without tries neither searching nor ending the cooldown is offered; a challenge then
// leads to buying tries.
void PvpRankMatchView::showTries() {
  const int left = PvpRankMatch::Instance().getSelfPlayer()->getRemainCountToday();
  const bool hasTries = left > 0;
  setText(_tries, std::to_string(hasTries ? left : 0));
  _tries->setColor(hasTries ? pnGREEN : pnRED);
  _refresh->setEnabled(hasTries);
  _clear->setEnabled(hasTries);
}

// Takes its data from Rankings alone, so it works before the ladder's own data is there. Each
// place is blanked first and stays blank when the ranking is shorter than the banner.
void PvpRankMatchView::updateBanner() {
  const auto ranking = Rankings::Instance().getPlayersRank(RankEnum::Match);
  for (int i = 0; i < kSlots; ++i) {
    Banner& banner = _banners[i];
    banner.picture->removeAllChildren();
    setText(banner.name, "");
    setText(banner.fight, "");
    if (i >= std::ssize(ranking)) continue;
    const proto::PlayerSummary& player = ranking[i].player;
    setText(banner.name, player.name());
    if (player.has_fight_value())
      setText(banner.fight, _tr("fight_number_%{num}", {{"num", player.fight_value()}}));
    // The unit number is the avatar with 01 appended: 120502 becomes 120502 * 100 + 1 = 12050201.
    // An avatar of 0 or 1 takes the plain picture.
    const int unit = player.avatar() > 1 ? player.avatar() * kUnitsPerAvatar + 1 : kPlainAvatarUnit;
    const auto* row = AllConfig::unit().find(unit);
    if (!row || !row->has_unit_head_pic()) continue;
    // Scales each picture to the same width, so one 140 wide gets 70 / 140 = 0.5. A width of 0 is
    // left alone, as it would be divided by.
    if (Node* picture = _res(row->unit_head_pic()).showIn(*banner.picture);
        picture && picture->size().width > 0)
      picture->setScale(kBannerWidth / picture->size().width);
  }
}

// Chooses by tries first and cooldown second. With tries left and no cooldown the fight is
// requested at once; with tries left during a cooldown the player is asked to pay to end it; with
// no tries the question is about buying them, whatever the cooldown. Both paid requests carry the
// chosen opponent along, while cleanCdHandler sends none.
void PvpRankMatchView::challenge(int slot) {
  if (!player().isEnabledEnterBattle()) return;
  // The slot is the button's tag and counts from 1. The own record must exist, because its
  // remaining tries are read below.
  if (!_hasSelf || slot < 1 || slot > std::ssize(_targets)) return;
  // A copy: a later search may replace the list while the question is open.
  const RankMatchPlayer target = _targets[slot - 1];
  PvpRankMatch& model = PvpRankMatch::Instance();
  const int left = model.getSelfPlayer()->getRemainCountToday();
  if (left > 0 && _cooldownLeft > 0) {
    return askToPay("cost_%{price}_reset_cd", rules().clear_cd_cost(),
                    {this, [target] { PvpRankMatch::Instance().reqPVPRankMatchClearCDC2S(&target); }});
  }
  if (left > 0) return model.reqPVPRankMatchFightCheckC2S(target);
  askToPay("ask_buy_rank_match%{price}", rules().buy_count_cost(),
           {this, [target] { PvpRankMatch::Instance().reqPVPRankMatchBuyCountC2S(&target); }});
}

void PvpRankMatchView::cleanCdHandler() {
  askToPay("cost_%{price}_reset_cd", rules().clear_cd_cost(),
           {this, [] { PvpRankMatch::Instance().reqPVPRankMatchClearCDC2S(); }});
}

// Asks first and compares the money only on confirming, so what was gained or spent while the
// question was open counts. The price is captured with the question, so the one checked is the one
// shown: at a price of 50, having 50 pays and having 49 brings the notice about too little money.
void PvpRankMatchView::askToPay(const char* key, int64_t price, base::Callback<void()> paid) {
  Prompts::Question question{.text = _tr(key, {{"price", price}})};
  question.onConfirm = {this, [price, paid = std::move(paid)] {
                          if (player().getMoney() < price) return gameData().notifyForPoorMoney();
                          paid();
                        }};
  prompts().ask(std::move(question));
}

void PvpRankMatchView::refreshTargetHandler() { PvpRankMatch::Instance().reqPVPRankMatchSearchC2S(true); }

// The ladder's store is not on sale yet.
// The store of this mode, over the screen; the bars stay hidden when it closes.
void PvpRankMatchView::shopHandler() {
  StorePopup* popup = StorePopup::find();
  // When no store popup is found, the player gets just this notice.
  if (!popup) return prompts().toast(_tr("feature_not_open"));
  popup->open(ShopCurViewType::JingJiChang, kStorePopupPriority, /*showsBarsOnExit=*/false);
}

void PvpRankMatchView::battleFormationHandler() {
  navigator().go(route::FormationEditor{.slot = proto::BATTLE_INDEX_RANK_MATCH, .isAttacker = false});
}

void PvpRankMatchView::ruleHandler() { ModalPopup::open<PvpRankMatchRuleView>(); }

void PvpRankMatchView::rankListHandler() { ModalPopup::open<HomeRankView>(RankEnum::Match); }

void PvpRankMatchView::reportsHandler() {
  // The popup comes back from open with its table already built, so it can take the reports at
  // once.
  ModalPopup::open<PvpRankMatchReportView>().setLists(PvpRankMatch::Instance().getRepotrs());
}

void PvpRankMatchView::startTimeCountDown() {
  schedule(1, [this](double) { onCountDownTick(); });
}

// Counts ticks and does not look at the clock. At zero updateView stops the timer and reads the
// cooldown from the model again, so the countdown restarts if the model still has time left.
void PvpRankMatchView::onCountDownTick() {
  --_cooldownLeft;
  if (_cooldownLeft <= 0) {
    setText(_countdown, "");
    return updateView();
  }
  setText(_countdown, cooldownText(_cooldownLeft));
}

// A whole day or less reads as a clock; more reads as days, any part of one counting whole.
std::string PvpRankMatchView::cooldownText(int64_t left) {
  // 3725 seconds read as 01:02:05 and exactly 86400 as 24:00:00; one second more is already 2
  // days, from (86401 + 86399) / 86400.
  const std::string time =
      left > kDay ? _tr("day %{count}", {{"count", (left + kDay - 1) / kDay}})
                  : fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute);
  return _tr("after_%{time}_time_reset_cd", {{"time", time}});
}

// A press on an opponent's head shows that player's card until the finger lifts.
bool PvpRankMatchView::pressHead(Vec2 point) {
  // Bounded by both counts, as there may be fewer opponents than slots or more.
  for (int i = 0; i < std::min<int>(kSlots, std::ssize(_targets)); ++i) {
    const Node& head = *_slots[i].head;
    // A slot that is hidden or has no picture cannot be pressed; this also keeps front() below
    // from being called on an empty list.
    if (head.children().empty() || !_slots[i].group->isVisible()) continue;
    if (!head.children().front()->worldBounds().contains(point)) continue;
    _detailHolder->removeAllChildren();
    // Created without touch handling of its own; the ended and cancelled handlers of this view
    // take it away.
    auto* detail = _detailHolder->add<PvpRankMatchPlayerDetailView>(_targets[i], false);
    // Beside the opponent's slot, yet whole on the screen.
    detail->setScale(kPreviewScale);
    const Vec2 centre = screenCenter();
    // Half the scaled card is 548 * 0.85 / 2 = 232.9. On a screen 640 wide the first slot asks for
    // 320 - 130 = 190 and is moved to 232.9, the second stays at 320, and the third asks for 450
    // and is moved to 407.1. The clamp needs a screen at least as wide as the scaled card, 465.8.
    const float half = kPreviewWidth * kPreviewScale / 2;
    const float x = centre.x + static_cast<float>(i - 1) * kPreviewStep;
    detail->setPosition(std::clamp(x, half, screenSize().width - half), centre.y);
    return true;
  }
  // The touch is taken even when no head lies under it; lifting the finger then finds no card to
  // remove.
  return true;
}

}  // namespace client
