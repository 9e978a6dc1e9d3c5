/*
 * Fills one layout as either of two popups, the bonuses or the card to lend, and passes the
 * player's presses on to Bable. A press on a claim button only sends a request; the listeners
 * attached in the constructor change the buttons, or close the popup, when a successful answer
 * arrives. Picking another card is left to the controller, and confirmCallback decides whether the
 * pick is worth a request.
 */
#include "client/view/tower/BablePop.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/controller/tower/BableController.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/Prompts.h"
#include "client/model/item/Card.h"
#include "client/model/tower/Bable.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/tower.pb.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// The popup takes every touch, and its five buttons take theirs just before it.
constexpr int kPriority = -199;
constexpr int kButtonPriority = -200;
constexpr float kCardWidth = 135;
constexpr int kStars = 5;
constexpr float kStarStep = 36;
constexpr int kDimmed = 100;
constexpr double kDimSeconds = 0.8;
constexpr double kLightSeconds = 1;

const cfg::bable_initConfig& rules() { return AllConfig::bable_init().at(1); }

int assists() {
  const auto& record = Bable::Instance().getBableInfo();
  return record ? record->help_friend_count() : 0;
}

// The count of the first reward of a drop row, when the row is there.
std::optional<int> firstCountOf(int drop) {
  const auto* row = AllConfig::drop().find(drop);
  // The count is the third number of the row's first entry, so {1, 900, 50} gives 50. A shorter
  // entry gives nothing, and showBonus then leaves the label as the layout has it.
  if (!row || row->drop_data().empty() || row->drop_data(0).array_size() < 3) return std::nullopt;
  return row->drop_data(0).array(2);
}

}  // namespace

BablePop::BablePop(BableController& delegate, Kind kind)
    : ModalPopup("BablePop", kPriority), _delegate(delegate), _kind(kind) {
  LayoutBinding binding(*this);
  binding.outlet("btnFightClaim", _fightClaim)
      .outlet("btnAssistClaim", _assistClaim)
      .on("closeCallback", this, &ModalPopup::close)
      .on("fetchBonusForPassBabel", this, &BablePop::fetchDailyFightBonus)
      .on("fetchBonusForAssist", this, &BablePop::fetchAssistBonus)
      .on("confirmCallback", this, &BablePop::confirmCallback)
      .on("selectCardCallback", this, &BablePop::selectCardCallback);
  // Loading fills _fightClaim and _assistClaim through the binding, so outlets and handlers are
  // named before it, while touch order and contents are set after it.
  _layout = &loadLayout(binding, "board");
  setTouchPriorityWithin(*_layout, kButtonPriority);
  listen(Bable::Instance().dailyAwardClaimed(), &BablePop::onDailyClaimed);
  listen(Bable::Instance().assistAwardClaimed(), &BablePop::onAssistClaimed);
  listen(Bable::Instance().helpCardSet(), &BablePop::onHelpCardSet);
  showPopByType();
}

void BablePop::onExit() {
  ModalPopup::onExit();
  // Empty unless a caller set it; BableView uses it to refresh the dot on its bonus button.
  if (_onExit) _onExit();
}

void BablePop::showPopByType() {
  _layout->get("nodeBonus").setVisible(_kind == kBonus);
  _layout->get("nodeHelpCard").setVisible(_kind == kHelpCard);
  _layout->get<TextNode>("labelTitle").setText(_tr(_kind == kBonus ? "tower_bonus" : "tower_help_card"));
  if (_kind == kBonus) return showBonus();
  showHelpCard();
}

void BablePop::showBonus() {
  Bable& tower = Bable::Instance();
  if (!rules().daily_award_bonus().empty()) {
    if (const auto count = firstCountOf(rules().daily_award_bonus(0)))
      _layout->get<TextNode>("labelFightAmount").setText(fmt::format("{}", *count));
  }
  showFightClaim(tower.getDailyFightFlag(), tower.getDailyAwardFlag());

  // Without a tower record nobody has been helped yet.
  const int helped = assists();
  const int needed = rules().friend_count();
  // The progress stops at the goal while the amount below keeps growing: with 7 helped, 5 needed
  // and an award of 100 they read 5/5 and 700.
  _layout->get<TextNode>("labelAssistProgress")
      .setText(_tr("assist_friends_pass_bable_%{count}",
                   {{"count", fmt::format("{}/{}", std::min(helped, needed), needed)}}));
  _layout->get<TextNode>("labelAssistAmount")
      .setText(fmt::format("{}", int64_t{rules().friend_award()} * helped));
  _assistClaim->setEnabled(helped >= needed);
}

// A fight not yet made leaves the button off and the mark hidden, a made one lights the button,
// and a claimed one turns the button off and shows the mark.
void BablePop::showFightClaim(bool isMade, bool isClaimed) {
  _fightClaim->setEnabled(isMade && !isClaimed);
  _layout->get("spriteClaimed").setVisible(isMade && isClaimed);
}

void BablePop::showHelpCard() {
  Node& slot = _layout->get("nodeCard");
  slot.removeAllChildren();
  Bable& tower = Bable::Instance();
  const auto card = tower.getSharedCard() ? tower.getSharedCard() : tower.getHelpCardMode();
  Node& plus = _layout->get("spritePlus");
  plus.stopAllActions();
  _layout->get("nodeAddTip").setVisible(!card);
  // All stars start hidden, since showStarOrNot only turns stars on and shows none for a card
  // without a unit row.
  for (int i = 1; i <= kStars; ++i) {
    _layout->get(fmt::format("spriteStarOn{}", i)).setVisible(false);
    _layout->get(fmt::format("spriteStarOff{}", i)).setVisible(false);
  }
  if (card) {
    showMidCard(*card);
    showStarOrNot(*card);
  } else {
    plus.run(repeatForever(sequence(fadeTo(kDimSeconds, kDimmed), fadeTo(kLightSeconds, 255))));
  }
  _executeNewBird();
}

void BablePop::showMidCard(const Card& card) {
  auto* face = _layout->get("nodeCard").add<MiddleCardHeadView>();
  face->setCard(card);
  // A face 270 wide is scaled by 0.5 to fill 135. A width of 0 cannot be divided by and keeps its
  // scale.
  if (face->size().width > 0) face->setScale(kCardWidth / face->size().width);
}

// The card's grade in lit stars among as many as its highest grade, centred under the slot.
void BablePop::showStarOrNot(const Card& card) {
  const auto* unit = AllConfig::unit().find(card.getConfigId());
  if (!unit) return;
  // Ranks count from 0: card_rank 2 and card_max_rank 4 give three lit stars among five. The row
  // is cut at kStars, the highest star number that showHelpCard hides beforehand.
  const int grade = unit->card_rank() + 1;
  const int top = std::min(unit->card_max_rank() + 1, kStars);
  const float centre = _layout->get("nodeAddTip").position().x;
  // The first star lies half the row's span left of the centre: five stars run from -72 to 72
  // around it, four from -54 to 54.
  const float firstX = centre - kStarStep * static_cast<float>(top - 1) / 2;
  for (int i = 1; i <= top; ++i) {
    Node& star = _layout->get((i <= grade ? "spriteStarOn" : "spriteStarOff") + std::to_string(i));
    star.setVisible(true);
    star.setPosition(firstX + kStarStep * static_cast<float>(i - 1), star.position().y);
  }
}

void BablePop::fetchDailyFightBonus() { Bable::Instance().reqDailyAward(); }

void BablePop::fetchAssistBonus() { Bable::Instance().reqAssistAward(); }

void BablePop::onDailyClaimed(const proto::ReqBableDailyAwardResultS2C& reply) {
  if (reply.state() == proto::BableState::Success) showFightClaim(true, true);
}

void BablePop::onAssistClaimed(const proto::BableGetHelpFriendAwardResultS2C& reply) {
  if (reply.state() == proto::BableState::Success) _assistClaim->setEnabled(false);
}

void BablePop::selectCardCallback() { _delegate.disPlayCardListForBable(); }

// With neither card the popup stays open and asks for one. A lent card with nothing picked, or a
// pick with the same config id, closes it without a request. Otherwise the request carries the
// pick's own id, and the popup stays until onHelpCardSet hears of success.
void BablePop::confirmCallback() {
  Bable& tower = Bable::Instance();
  const auto& picked = tower.getSharedCard();
  const auto lent = tower.getHelpCardMode();
  if (!picked && !lent) return prompts().toast(_tr("please select card"));
  // Another card of the same general counts as no change.
  if (!picked || (lent && picked->getConfigId() == lent->getConfigId())) return close();
  tower.reqSetHelpCard(picked->getId());
}

void BablePop::onHelpCardSet(const proto::BableSetHelpFriendCardResultS2C& reply) {
  if (reply.state() == proto::BableState::Success) close();
}

}  // namespace client
