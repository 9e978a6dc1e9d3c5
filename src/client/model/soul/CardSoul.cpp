/*
 * Manages the cards and chips picked for refining, the cards picked for rebirth, and the requests
 * that carry both out. Card picks live in EnhancePicks and chip picks in _chips. The getters match
 * them against the inventory by id and store the result, so picks that are gone drop out before
 * they are shown or sent. Each send notes what its reply handler will need, and a successful reply
 * keeps the gains and clears the picks.
 */
#include "client/model/soul/CardSoul.h"

#include <algorithm>

#include "base/Log.h"
#include "client/common/Consts.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EnhancePicks.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/item/Skill.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "schema/RebirthMaterials.h"

namespace client {
namespace {

constexpr int kCoinCurrency = 1;

// The inventory's present object for each card still owned, marked as selected.
CardList owned(const CardList& cards) {
  // A pick may point to an older object than the inventory's, so each is looked up again by id.
  // The order of the picks is kept.
  CardList kept;
  for (const auto& card : cards) {
    if (!card) continue;
    if (auto present = package().getCardById(card->getId())) {
      present->isSelected = true;
      kept.push_back(std::move(present));
    }
  }
  return kept;
}

void clearMarks(const CardList& cards) {
  for (const auto& card : cards) card->isSelected = false;
}

}  // namespace

CardSoul::CardSoul() : _refine(this, &CardSoul::handleRefineResult), _rebirth(this, &CardSoul::onReborn) {}

// Stores the refreshed list as well as returning it, so that the picks and the caller share the
// same card objects.
CardList CardSoul::getRefinedCards() {
  auto cards = owned(EnhancePicks::Instance().getRefinedCards());
  EnhancePicks::Instance().setRefinedCards(cards);
  return cards;
}

void CardSoul::setRefinedCards(CardList cards) { EnhancePicks::Instance().setRefinedCards(std::move(cards)); }

// A login rebuilds the stacks: the count chosen moves to the new stack of the same id, no higher than it
// holds.
PropsList CardSoul::getRefinedChips() {
  PropsList kept;
  for (const auto& chip : _chips) {
    auto present = package().getPropsById(chip->getId());
    if (!present) continue;
    // A choice of 5 from a stack that now holds 3 becomes 3.
    const int count = std::min(chip->getSelectedCount(), present->getCount());
    present->setSelectedCount(count);
    if (count > 0) kept.push_back(std::move(present));
  }
  _chips = kept;
  return kept;
}

void CardSoul::setRefinedChips(PropsList chips) { _chips = std::move(chips); }

// Refreshes the picks as getRefinedCards does, but leaves the selected marks alone.
CardList CardSoul::getRebornCards() {
  CardList kept;
  for (const auto& card : EnhancePicks::Instance().getRebornCards()) {
    if (auto present = package().getCardById(card->getId())) kept.push_back(std::move(present));
  }
  EnhancePicks::Instance().setRebornCards(kept);
  return kept;
}

void CardSoul::setRebornCards(CardList cards) { EnhancePicks::Instance().setRebornCards(std::move(cards)); }

CardList CardSoul::getCardsForRefinedList() { return EnhancePicks::getCardsForRefinedList(); }

CardList CardSoul::getCardsForRebornList() { return EnhancePicks::getCardsForRebornList(); }

// NODE gives an empty list and GRADE_ALL takes every chip stack; another grade must equal the
// stack's highest. The list holds the inventory's own stacks, so setting a count on one changes it
// for all who read it.
PropsList CardSoul::getChipsForRefinedList(ChipGrade grade) {
  PropsList chips;
  if (grade == ChipGrade::NODE) return chips;
  for (const auto& stack : package().getPropsArray()) {
    if (stack->getItemType() != iType_CardChip) continue;
    if (grade == ChipGrade::GRADE_ALL || stack->getMaxGrade() == static_cast<int>(grade))
      chips.push_back(stack);
  }
  return chips;
}

// Clears the marks on the picks as well as on the listed cards, since a picked card need not be in
// the list. The picks are emptied last because the step before still reads them.
void CardSoul::resetCardRefineData() {
  clearMarks(getCardsForRefinedList());
  clearMarks(EnhancePicks::Instance().getRefinedCards());
  EnhancePicks::Instance().setRefinedCards({});
}

void CardSoul::resetChipRefineData() {
  _chips.clear();
  // Goes over all chip stacks and not just the former picks, so that no count outlives the
  // selection.
  for (const auto& chip : getChipsForRefinedList()) chip->setSelectedCount(0);
}

void CardSoul::resetCardRebornData() {
  clearMarks(getCardsForRebornList());
  EnhancePicks::Instance().setRebornCards({});
}

// A null card gives no materials. A card without a skill passes on an absent level, which is not
// the same as level 0.
RewardList CardSoul::getCardRebornMaterials(const Card* card) {
  RewardList materials;
  if (!card) return materials;
  const Skill* skill = card->getSkill();
  const auto skillLevel = skill ? std::optional(skill->getLevel()) : std::nullopt;
  for (const auto& material :
       schema::rebirthMaterials(card->getConfigId(), card->getLevel(), skillLevel, player().getLevel())) {
    // An id has to be above the limit to be kept; otherwise the kind takes its place as the id.
    const int id = material.id > kResourceIdLimit ? material.id : material.kind;
    materials.push_back({material.kind, id, material.count});
  }
  return materials;
}

// Sends the first kMaxCards picks at most, and nothing when the inventory holds none of them any
// more.
void CardSoul::refineCards() {
  const auto cards = getRefinedCards();
  const int count = std::min<int>(kMaxCards, std::ssize(cards));
  if (count == 0) return;
  proto::ReqJianghun request;
  for (int index = 0; index < count; ++index) request.add_card_id(cards[index]->getId());
  // Noted before the send, because both sorts of refining share one reply handler, which reads
  // _sentChips to know which selection to clear.
  _sentCount = count;
  _sentChips = false;
  _refine.send(request);
}

// The cap counts stacks, not chips: one entry carries the whole count chosen from its stack.
void CardSoul::refineChips() {
  const auto chips = getRefinedChips();
  const int count = std::min<int>(kMaxChipKinds, std::ssize(chips));
  if (count == 0) return;
  proto::ReqJianghun request;
  for (int index = 0; index < count; ++index) {
    auto& entry = *request.add_item_id();
    entry.set_id(chips[index]->getId());
    entry.set_count(chips[index]->getSelectedCount());
  }
  _sentCount = count;
  _sentChips = true;
  _refine.send(request);
}

// A card the inventory no longer holds is not sent.
void CardSoul::rebirth(const Card& card) {
  if (!package().getCardById(card.getId())) return;
  proto::SmeltCard request;
  request.add_card_id(card.getId());
  const auto* unit = AllConfig::unit().find(card.getConfigId());
  // Remembered for the reply, whose NotEnoughCurrency does not say which currency was short. A
  // card without a unit row is treated as paid in coins.
  _rebirthInCoins = !unit || unit->currency_type() == kCoinCurrency;
  _rebirth.send(request);
}

// The request applies the sync once this has run, whether or not the page that asked is still shown; the
// melted selection goes with it, so no later entry shows or sends what has gone.
void CardSoul::handleRefineResult(const RefineReply& reply) {
  // Emptied before the result is looked at, so that a refusal does not leave the gains of an
  // earlier success behind.
  _gains.clear();
  switch (reply.result()) {
    case RefineReply::Success:
      _gains = package().getGainedItemsExt(reply.client_sync());
      if (_sentChips) {
        resetChipRefineData();
      } else {
        resetCardRefineData();
      }
      return;
    case RefineReply::NoSuchCardInBackupGroup: return prompts().toast(_tr("no such card"));
    case RefineReply::NoSuchItemInItemBag: return prompts().toast(_tr(Strings::SOUL_NO_SUCH_CHIP));
    case RefineReply::WorkInMine: return prompts().toast(_tr(Strings::SOUL_CANNOT_REFINE_WORKING_CARD));
    case RefineReply::NotEnoughCurrency: return prompts().toast(_tr("not enough coin"));
    default: return prompts().toast(_tr("system error"));
  }
}

// Only Ok clears the picks. After a refusal they stay, so the player can try again without
// choosing anew.
void CardSoul::onReborn(const RebirthReply& reply) {
  _gains.clear();
  if (reply.state() == proto::CardResult::Ok) {
    _gains = package().getGainedItemsExt(reply.client_sync());
    prompts().showRewards(_gains);
    resetCardRebornData();
  } else if (reply.state() == proto::CardResult::NotEnoughCurrency) {
    prompts().toast(_tr(_rebirthInCoins ? "not enough coin" : "not enough money"));
  } else {
    Enhance::handleErrorCode(proto::CardResult::State_Name(reply.state()));
  }
}

}  // namespace client
