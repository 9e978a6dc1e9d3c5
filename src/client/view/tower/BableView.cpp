/*
 * Shows where the player stands in the tower: initStageInfo reads the tower record and picks the
 * chest of the floor just passed, the next floor with its guardian, or the finish mark. The layout
 * loads at the first onEnter, which also subscribes to the reset and award answers. The buttons
 * send requests or open popups, and successful answers lead back to initStageInfo, directly from
 * onReset and by way of a delayed fall from onPassBonus. Without a record initStageInfo stops
 * after hiding the finish mark.
 */
#include "client/view/tower/BableView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/controller/tower/BableController.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/player/PlayerRequests.h"
#include "client/model/tower/Bable.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/StorePopup.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/tower/BablePop.h"
#include "config/campaign.pb.h"
#include "config/item.pb.h"
#include "config/tower.pb.h"
#include "config/vip.pb.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "protocol/player.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStorePopupPriority = -200;

constexpr int kHelpBox = 1061;
constexpr int kHelpZ = 1000;
constexpr int kAssistGuide = 125001;
constexpr int kSparkle = 6010011;
constexpr float kGuardianHeight = 550;
constexpr float kGuardianMargin = 150;
constexpr float kBob = 30;
constexpr double kBobSeconds = 1.5;
constexpr int kPulseOpacity = 100;
constexpr double kDropDelay = 1;
constexpr double kDropSeconds = 1.5;
constexpr double kElasticPeriod = 0.6;
constexpr int kSparkleTag = 7;

std::optional<proto::BableInfo> towerRecord() { return Bable::Instance().getBableInfo(); }

// The table's rows start one above the VIP level, so level 0 reads row 1 and level 3 reads row 4.
int resetsAllowed() { return AllConfig::vipinitdata().at(player().getVipLevel() + 1).vip_bable_reset(); }

const std::string& reviveItemName() { return AllConfig::item().at(Bable::kReviveItemId).item_name(); }

Action pulse(double down, double up) {
  return repeatForever(sequence(fadeTo(down, kPulseOpacity), fadeTo(up, 255)));
}

}  // namespace

BableView::BableView(BableController& delegate) : ViewWithEave("BableView"), _delegate(delegate) {
  setTabControlEnabled(false);
  setHelpEnabled(true);
}

// Once the scene has placed its bars, the canvas beneath the roof is known.
void BableView::loadLayout() {
  LayoutBinding binding(*this);
  binding.outlet("nodeCardInfo", _cardInfo)
      .outlet("nodeChest", _chest)
      .outlet("spriteFinish", _finish)
      .outlet("btnBonus", _bonus)
      .on("bonusCallback", this, &BableView::bonusCallback)
      .on("assistCallback", [this] { assistCallback(false); })
      .on("shopCallback", this, &BableView::shopCallback)
      .on("resetCallback", this, &BableView::resetCallback)
      .on("battleCallback", this, &BableView::battleCallback)
      .on("reviveCallback", this, &BableView::reviveCallback)
      .on("fetchPassBonus", this, &BableView::fetchPassBonus);
  _layout =
      getListContainer().addChild(Layouts::Instance().load("BableView.ccbi", binding.requireEveryOutlet()));
  // Taken once, before an animation has moved the group; playCardInfoDownAnim lets it fall back to
  // this height.
  _cardInfoHomeY = _cardInfo->position().y;
}

void BableView::onEnter() {
  ViewWithEave::onEnter();
  if (!_layout) loadLayout();
  _resetsLeft = 0;
  // The number of rows stands for the highest floor, which holds as long as floor ids run from 1
  // without gaps. With 100 rows, a bable_id of 101 means that the tower is finished.
  _floors = static_cast<int>(std::ranges::distance(AllConfig::bable()));
  setTitleTextureName("#bable_title.png");
  listen(Bable::Instance().resetDone(), &BableView::onReset);
  listen(player().awarded(), &BableView::onPassBonus);
  initStageInfo();
  _registNewBirdComponent(kAssistGuide, &_layout->get("btnAssist"));
  _executeNewBird();
}

void BableView::onHelpHandler() {
  auto help = make<HelpView>();
  runningScene().addChild(help, kHelpZ);
  help->addHelpBox(kHelpBox, {}, true);
}

bool BableView::showsChest() const {
  const auto record = towerRecord();
  // bable_id names the floor to fight next, so the bonus in question belongs to the floor below:
  // at 8 it is that of floor 7. At 1 no floor has been passed yet.
  if (!record || record->bable_id() <= 1) return false;
  const auto bonus = Bable::Instance().getAwardInfoById(record->bable_id() - 1);
  return bonus.isPassed && !bonus.isClaimed;
}

void BableView::initStageInfo() {
  _finish->setVisible(false);
  const auto record = towerRecord();
  if (!record) return;
  updateBonusFetchTips();
  updateResetCount();
  const int floor = record->bable_id();
  auto& number = _layout->get<TextNode>("labelFloor");
  // Asked before the finish, so that the last floor's bonus can still be claimed: with 100 floors
  // and a bable_id of 101 the chest shows with the number 100, and the finish mark comes after the
  // claim.
  if (showsChest()) {
    number.setText(fmt::format("{}", floor - 1));
    return showChest();
  }
  _chest->setVisible(false);
  number.setText(fmt::format("{}", std::min(floor, _floors)));
  const bool isFinished = floor > _floors;
  _cardInfo->setVisible(!isFinished);
  _finish->setVisible(isFinished);
  // Past the last floor there is no row for the lookups below.
  if (isFinished) return;
  showCardImg(floor);
  updateProgress(floor);
  const auto& stage = AllConfig::stage().at(AllConfig::bable().at(floor).stage_id());
  _layout->get<TextNode>("labelStageName").setText(stage.stage_name());
}

void BableView::showChest() {
  _cardInfo->setVisible(false);
  _chest->setVisible(true);
  Node& frame = _layout->get("spriteChest");
  // A later refresh may show the chest again; stopping the old pulse and emptying the spark
  // holders keeps the effects from piling up.
  frame.stopAllActions();
  frame.run(pulse(1, 1));
  for (const char* side : {"nodeSparkLeft", "nodeSparkRight"}) {
    Node& holder = _layout->get(side);
    holder.removeAllChildren();
    _res(kSparkle).showIn(holder);
  }
}

void BableView::showCardImg(int floor) {
  Node& holder = _layout->get("nodeGuardian");
  holder.removeAllChildren();
  holder.stopAllActions();
  const auto& stage = AllConfig::stage().at(AllConfig::bable().at(floor).stage_id());
  if (Node* guardian = _res(stage.unit_head_pic()).showIn(holder)) {
    guardian->setAnchor({0.5f, 0});
    // As tall as the group leaves room for, under its name and above its bar.
    const float room = std::min(kGuardianHeight, _cardInfo->size().height - kGuardianMargin);
    // In a group 640 high the room is min(550, 640 - 150) = 490, so a picture 980 high is scaled
    // by 0.5. One without height keeps its scale, as it cannot be divided by.
    if (guardian->size().height > 0) guardian->setScale(room / guardian->size().height);
  }
  holder.run(repeatForever(sequence(easeSineInOut(moveBy(kBobSeconds, {0, kBob})),
                                    easeSineInOut(moveBy(kBobSeconds, {0, -kBob})))));
}

void BableView::updateProgress(int floor) {
  // The bar is made for the first floor shown and then reused, with a new percentage for each
  // refresh.
  if (!_bar) {
    _bar = _layout->get("nodeProgress")
               .add<ProgressBarView>(FrameCache::Instance().frame("bable_progress_bg.png"),
                                     FrameCache::Instance().frame("bable_progress_fg.png"));
  }
  _bar->setPercent(Bable::Instance().getHpPercent(floor));
}

void BableView::updateResetCount() {
  // Held at 0 when more resets were used than the VIP level allows: 2 allowed and 3 used give 0,
  // not -1. resetCallback relies on this stored number.
  _resetsLeft = std::max(resetsAllowed() - Bable::Instance().getResetTimes(), 0);
  _layout->get<TextNode>("labelResets").setText(_tr("left_reset_%{count}", {{"count", _resetsLeft}}));
}

void BableView::updateBonusFetchTips() {
  // This runs at a refresh and again when the bonus popup closes, so the old dot, found by its
  // name, goes first; otherwise dots would stack up or outlive the bonus.
  if (Node* old = _bonus->childByName("TipPic")) old->removeFromParent();
  if (!Bable::Instance().hasBonusForFetch()) return;
  auto* dot = _bonus->add<TipPic>();
  dot->setName("TipPic");
  dot->setPosition(_bonus->size().width - 8, _bonus->size().height - 8);
}

void BableView::battleCallback() {
  const auto record = towerRecord();
  if (!record || record->bable_id() > _floors) return;
  Bable::Instance().reqFightCheck(AllConfig::bable().at(record->bable_id()).stage_id());
}

void BableView::resetCallback() {
  if (_resetsLeft <= 0) return prompts().alert(_tr("times_used_out"));
  const auto record = towerRecord();
  if (!record || record->bable_id() > _floors) return;
  // While a chest is still unclaimed the question has a text of its own.
  Prompts::Question question{.text = _tr(showsChest() ? "reset_when_has_bonus" : "reset_bable_tips")};
  question.onConfirm = {this, [] { Bable::Instance().reqReset(); }};
  prompts().ask(std::move(question));
}

void BableView::onReset(const proto::ReqBableResetResultS2C& reply) {
  if (reply.state() == proto::BableState::Success) initStageInfo();
}

// With no card to revive a toast is the whole answer. If the player owns the revive item the
// question offers its use, otherwise it names a price. No request goes out before the player
// confirms.
void BableView::reviveCallback() {
  Bable& tower = Bable::Instance();
  if (!tower.hasCardToRelived()) return prompts().toast(_tr("no_card_for_revive"));
  Prompts::Question question;
  if (package().getPropsNumByConfigId(Bable::kReviveItemId) > 0) {
    question.text = _tr("use_%{name}_to_revive", {{"name", reviveItemName()}});
    question.onConfirm = {this, [] { Bable::Instance().reqRelive(); }};
  } else {
    const int price = AllConfig::bable_init().at(1).cost();
    question.text =
        _tr("use_money_to_revive_%{name}_%{count}", {{"name", reviveItemName()}, {"count", price}});
    // The gold counted when the question was put.
    question.onConfirm = {this, [price, gold = player().getMoney()] {
                            // A price equal to the gold can still be paid: 50 against 50 sends the
                            // request, 50 against 49 brings the notice instead.
                            if (price > gold) return gameData().notifyForPoorMoney();
                            Bable::Instance().reqRelive();
                          }};
  }
  prompts().ask(std::move(question));
}

void BableView::fetchPassBonus() {
  const auto record = towerRecord();
  if (!record || !showsChest()) return;
  // Marks the next award answer as the chest's. onPassBonus clears the mark even when the answer
  // is an error, and without the mark it ignores answers, so awards fetched elsewhere do not start
  // the fall.
  _awaitsPassBonus = true;
  player().reqQueryAwardC2S(record->bable_id() - 1, proto::BABLE_AWARD);
}

void BableView::onPassBonus(const proto::QueryAwardResultS2C& reply) {
  if (!std::exchange(_awaitsPassBonus, false) || reply.error() != proto::QueryAwardResultS2C::NO_ERROR_CODE)
    return;
  scheduleOnce(kDropDelay, [this](double) { playCardInfoDownAnim(); });
}

// The next floor falls into place from the top of the screen.
void BableView::playCardInfoDownAnim() {
  _chest->setVisible(false);
  _cardInfo->setVisible(true);
  // The group's position is relative to its parent, so the top edge of the screen is first turned
  // into the parent's coordinates.
  const float top = _cardInfo->parent()->toLocal(Vec2{0, screenSize().height}).y;
  _cardInfo->setPosition(_cardInfo->position().x, top);
  // Puts the next floor into the group before it falls. When the last floor has been passed this
  // hides the group again and shows the finish mark.
  initStageInfo();
  _cardInfo->run(
      easeElasticOut(moveTo(kDropSeconds, {_cardInfo->position().x, _cardInfoHomeY}), kElasticPeriod));
}

void BableView::bonusCallback() {
  auto& popup = ModalPopup::open<BablePop>(_delegate, BablePop::kBonus);
  // Bonuses can be claimed inside the popup, so the dot is worked out anew when it closes.
  popup.setCallbackWhenExit({this, [this] { updateBonusFetchTips(); }});
}

void BableView::assistCallback(bool fromPicker) {
  // The two classes differ only in kGrowFrom, a static constant, so the choice is one of type and
  // not an argument.
  if (fromPicker) {
    ModalPopup::open<BablePopAtOnce>(_delegate, BablePop::kHelpCard);
  } else {
    ModalPopup::open<BablePop>(_delegate, BablePop::kHelpCard);
  }
}

// The tower's store is not on sale yet.
// The store of this mode, over the screen; the bars show again when it closes.
void BableView::shopCallback() {
  StorePopup* popup = StorePopup::find();
  if (!popup) return prompts().toast(_tr("feature_not_open"));
  popup->open(ShopCurViewType::Bable, kStorePopupPriority, /*showsBarsOnExit=*/true);
}

}  // namespace client
