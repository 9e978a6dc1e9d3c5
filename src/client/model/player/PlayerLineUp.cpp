// What the player is told about the line-up: whether it may fight, and how its ability has changed.
#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"

namespace client {
namespace {

constexpr float kAbilityToastShift = -50;

// The route is captured by value, because the button is pressed after this function has returned.
template <class Route>
base::Callback<void()> goTo(Route route) {
  return {&gameData(), [route] { navigator().go(route); }};
}

void offerLineUp(const std::string& text) {
  prompts().ask({.text = text, .onConfirm = goTo(route::PlayStates{})});
}

void offerTidying(const std::string& text, base::Callback<void()> openBag) {
  prompts().ask({.text = text,
                 .onConfirm = std::move(openBag),
                 .confirmNormalFrame = "button-nor-zhengli.png",
                 .confirmPressedFrame = "button-sel-zhengli.png"});
}

// Declining is a second way out here, not a cancel: confirming leads to the card soul shop and
// declining to the card bag.
void offerMeltingOrSale() {
  const auto openCardSoul = [] {
    // Checked when the button is pressed, not when the prompt is built.
    if (gameData().checkSystemOpenCondition(Feature::CardSoul, true))
      navigator().go(route::CardSoul{CardSoulMenu::SHOP});
  };
  prompts().ask({.text = _tr("card bag is full,clean up?"),
                 .onConfirm = {&gameData(), openCardSoul},
                 .onDecline = goTo(route::CardBag{}),
                 .confirmNormalFrame = "lianhun0.png",
                 .confirmPressedFrame = "lianhun1.png",
                 .declineNormalFrame = "chushou.png",
                 .declinePressedFrame = "chushou1.png"});
}

}  // namespace

// Sums the cards now in the line-up; an empty one costs 0. isEnabledEnterBattle holds the result
// against getLeadShip.
int Player::getCostLeadShip() const {
  int cost = 0;
  for (const auto& card : package().getBattleCards()) cost += card->getLeadCost();
  return cost;
}

// Runs the checks in order and stops at the first that fails, so the player sees one obstacle at a
// time. Since a refusal opens a prompt, this is a check for the moment of entering a fight, not
// one to poll.
bool Player::isEnabledEnterBattle() const {
  const CardList lineUp = package().getBattleCards();
  // Tested before the leader check, because none_of is also true for an empty list and would ask
  // for a leader instead of cards.
  if (lineUp.empty()) {
    offerLineUp(_tr("need_more_card_on_battle"));
  } else if (std::ranges::none_of(lineUp, &Card::getIsBoss)) {
    offerLineUp(_tr("need_leader"));
  } else if (getLeadShip() < getCostLeadShip()) {
    // A cost equal to the limit passes: with a leadership of 50, a line-up costing 50 may fight
    // and one costing 51 may not.
    prompts().alert(_tr("leadship_exceed_pls_off_battle"), goTo(route::PlayStates{}));
  } else if (!package().checkItemBagEnoughSpace(1)) {
    // From here on, each of the three bags must have room for one more entry.
    offerTidying(_tr("bag is full"), goTo(route::Bag{}));
  } else if (!package().checkCardBagEnoughSpace(1)) {
    offerMeltingOrSale();
  } else if (!package().checkEquipBagEnoughSpace(1)) {
    offerTidying(_tr("equip bag is full,clean up?"), goTo(route::CardBag{.equipment = true}));
  } else {
    return true;
  }
  return false;
}

void Player::toastBattleAbility(int64_t previousAbility) const {
  // An earlier ability of 0 or less counts as nothing to compare with.
  if (previousAbility <= 0) return;
  // Going from 1200 to 1350 floats +150, and the way back -150. No change floats nothing.
  const int64_t change = getBattleAbilityForCards(package().getBattleCards()) - previousAbility;
  if (change > 0) {
    prompts().floatNumber({"+" + std::to_string(change), "img/common/zhanLi+.png",
                           "img/client/widget/words/float_number/abilities_plus.fnt", kAbilityToastShift});
  } else if (change < 0) {
    // The number brings its own minus sign, while the gain above needs its plus added.
    prompts().floatNumber({std::to_string(change), "img/common/zhanLi-.png",
                           "img/client/widget/words/float_number/abilities_minus.fnt", kAbilityToastShift});
  }
}

}  // namespace client
