/*
 * Holds the player's tower state, picks the cards that may fight there, measures what is left of a
 * floor, and sends the tower's requests. The state comes in through setters and is emptied by
 * reset; nothing here computes it. A fight starts with reqFightCheck, whose accepted reply opens
 * the battle, while reqFightBattle sends the chosen positions. Refused requests end in a toast,
 * and card changes from the server arrive through two handlers registered in the constructor.
 */
#include "client/model/tower/Bable.h"

#include <algorithm>
#include <map>
#include <utility>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/battle/CardOwnerType.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/friend/Friend.h"
#include "client/model/friend/FriendData.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/card.pb.h"
#include "config/tower.pb.h"
#include "protocol/tower.pb.h"

namespace client {

namespace {

using proto::BableState;

// Strength is counted in ten-thousandths: 10000 is unhurt and 5000 is half.
constexpr double kFullStrength = 10000;

constexpr std::pair<BableState::Word, const char*> kErrorTexts[] = {
    {BableState::ConfigError, "system error"},
    {BableState::ResetTimesLimit, "reset_times_used_out"},
    {BableState::NoItemAndNoMoney, "no_enough_money_or_item"},
    {BableState::CardNotFixCondition, "help_card_not_correct"},
    {BableState::SameCard, "same_help_card"},
    {BableState::AlreadyGetAward, "has_awarded_today"},
    {BableState::DonotFightBable, "no_bonus_for_no_bable_fight"},
    {BableState::HelpCountNoFix, "no_enough_assist_counts"},
};

const cfg::bable_initConfig& rules() { return AllConfig::bable_init().at(1); }

bool mayEnter(const Card& card) {
  // The level has to be above the limit, not at it: with a limit of 20, a card of level 20 stays
  // out and one of 21 may enter.
  return card.getLevel() > rules().card_level() && !card.getCradIsWorkState() && !card.getIsExpCard();
}

// Builds a card from what the friend offers. The help info is read unchecked, so callers must make
// sure that it is there.
std::shared_ptr<Card> helpCardOf(const PlayerRelation& lender) {
  auto card = std::make_shared<Card>(lender.getHelpInfo()->card_config_id());
  // The friend with id 57 gets the help card 10057, from which the friend's id can be had back by
  // subtraction.
  card->setId(static_cast<int>(Bable::kHelpCardIdBase + lender.getId()));
  card->setLevel(lender.getHelpInfo()->card_level());
  card->setOwnerType(CardOwnerType::Friend);
  card->setName(lender.getName());
  return card;
}

}  // namespace

// A refused tower request says why; a granted one changes nothing beyond its sync.
template <class Reply>
void toastRefusal(const Reply& reply) {
  if (reply.state() != BableState::Success) Bable::handleErrorCode(reply.state());
}

// A claimed bonus rises from the centre of the screen, gain by gain, read before its sync is applied.
template <class Reply>
void floatClaimed(const Reply& reply) {
  // Nothing floats after a refusal; the reply's sync is read for gains only on success.
  if (reply.state() != BableState::Success) return Bable::handleErrorCode(reply.state());
  prompts().floatGains(package().getGainedItemsExt(reply.client_sync()));
}

Bable::Bable()
    : _fightCheck(this, &Bable::onCheckFightResult),
      _friendCardChoice(this, &Bable::onChoiceFriendCardResult),
      _reset(this, &toastRefusal<proto::ReqBableResetResultS2C>),
      _relive(this, &toastRefusal<proto::ReqBableReliveResultS2C>),
      _dailyAward(this, &floatClaimed<proto::ReqBableDailyAwardResultS2C>),
      _assistAward(this, &floatClaimed<proto::BableGetHelpFriendAwardResultS2C>),
      _setHelpCard(this, &toastRefusal<proto::BableSetHelpFriendCardResultS2C>) {
  // These two are not answers to one of the requests above, so they are registered by message
  // type.
  net().registMsgCallback(this, &Bable::onSetHelpFriendCount);
  net().registMsgCallback(this, &Bable::onChangeHelpCard);
}

// Listeners on the signals stay connected, as they are not part of the state.
void Bable::reset() { _state = {}; }

void Bable::reqReset() { _reset.send(proto::ReqBableResetC2S()); }
void Bable::reqRelive() { _relive.send(proto::ReqBableReliveC2S()); }
void Bable::reqDailyAward() { _dailyAward.send(proto::ReqBableDailyAwardC2S()); }
void Bable::reqAssistAward() { _assistAward.send(proto::BableGetHelpFriendAwardC2S()); }

void Bable::reqSetHelpCard(int cardId) {
  proto::BableSetHelpFriendCardC2S request;
  request.set_card_id(cardId);
  _setHelpCard.send(request);
}

Bable::Cards Bable::getCardsForBattle(bool all) const {
  Cards cards;
  for (const auto& card : package().getAllCards()) {
    if (mayEnter(*card) && (all || card->getBableIsAlive())) cards.push_back(card);
  }
  return cards;
}

Bable::Cards Bable::getFriendCards() const {
  const auto& used = _state.hpInfo.friend_help_info();
  Cards cards;
  for (const auto& lender : *Friend::Instance().getCurrentFriend()) {
    // A friend whose help has already been used is not offered again.
    if (std::ranges::find(used, lender->getId()) != used.end()) continue;
    const auto& offer = lender->getHelpInfo();
    // Friends who offer nothing are skipped, and so are cards whose unit is not in the tables.
    if (offer && AllConfig::unit().find(offer->card_config_id())) cards.push_back(helpCardOf(*lender));
  }
  return cards;
}

Bable::Cards Bable::getAllCards() const {
  // Fallen cards are included, since getCardsForBattle takes all by default.
  Cards cards = getCardsForBattle();
  std::ranges::copy(getFriendCards(), std::back_inserter(cards));
  return cards;
}

std::shared_ptr<Card> Bable::getHelpCardMode() const {
  // Also null as long as no tower info has been set.
  return _state.bableInfo ? package().getCardById(_state.bableInfo->helper_card_id()) : nullptr;
}

bool Bable::hasCardToRelived() const {
  return std::ranges::any_of(package().getAllCards(), [](const auto& card) {
    // A wounded card is enough; it need not have fallen.
    return card->getCardHpperByHpType(Card::CardHpTypeBable) < kFullStrength;
  });
}

// Weighs each wound by the full strength of its target. Take a wall of 1000 and monsters of 3000
// and 6000, 10000 in all. With the wall at 5000, the first monster at 10000 and the second at 0,
// left is 5000000 + 30000000, which gives 35 percent. The wounds are not matched against the
// floor, so callers must pass the floor they belong to.
double Bable::getHpPercent(int floor) const {
  const auto& wounds = _state.hpInfo;
  // Without wounds on record the floor counts as untouched, and the tables are not consulted.
  if (wounds.target_card_info().empty()) return 100;

  const int stageId = AllConfig::bable().at(floor).stage_id();
  const double gate = AllConfig::stage().at(stageId).gate_hp();
  double full = gate;
  std::map<int, double> hpByUnit;
  for (const auto& entry : AllConfig::monstergroup().at(stageId).monster_group()) {
    const auto& monster = AllConfig::monster().at(entry.array(1));
    full += monster.hp_fix();
    // Wounds name a unit; of two monsters of one unit, the first counts.
    hpByUnit.try_emplace(monster.unit(), monster.hp_fix());
  }

  double left = gate * wounds.target_wall_hp_per();
  for (const auto& card : wounds.target_card_info()) {
    // A wound of an unknown unit is ignored, while a monster without an entry adds nothing and so
    // counts as beaten.
    if (const auto found = hpByUnit.find(card.card_id()); found != hpByUnit.end())
      left += found->second * card.card_hp_per();
  }
  return 100 * left / kFullStrength / full;
}

Bable::PassBonus Bable::getAwardInfoById(int floor) const {
  if (floor < 1) return {};
  for (const auto& award : player().getAllGetedAwards().bable()) {
    // An entry for the floor means that it was passed; its type and data tell whether the bonus
    // was taken. A BABLE_AWARD entry with data 1 is passed and claimed, with data 0 only passed.
    if (award.id() == floor) return {true, award.type() == proto::BABLE_AWARD && award.data() > 0};
  }
  return {};
}

bool Bable::hasBonusForFetch() const {
  // Either of two bonuses will do: the daily one, which needs a fight today and no claim yet, or
  // the one for lending, which needs enough helped friends.
  if (_state.dailyFightFlag && !_state.dailyAwardFlag) return true;
  return _state.bableInfo && _state.bableInfo->help_friend_count() >= rules().friend_count();
}

void Bable::reqFightCheck(int stageId) {
  // Checked before sending, so that a player with only fallen cards gets a toast and no request
  // goes out.
  if (getCardsForBattle(false).empty()) return prompts().toast(_tr("您已经没有可以战斗的武将"));
  proto::BableFightReqCheckC2S request;
  *request.mutable_map() = stageFightMap(stageId, proto::PVE_BABLE);
  _fightCheck.send(request);
}

void Bable::onCheckFightResult(const proto::FightErrorBS2CS& reply) {
  // The reply type also serves other kinds of fight. One that does not belong to the tower matches
  // neither branch and is ignored.
  if (isCheckAccepted(reply, proto::PVE_BABLE)) {
    prompts().closeOverlays();
    navigator().go(route::Battle{fight::Tower{fight::keep(reply)}});
  } else if (isCheckOf(reply, proto::PVE_BABLE)) {
    toastError(proto::FightErrorBS2CS::Error_Name(reply.error()));
  }
}

void Bable::reqFightBattle(const proto::CardPositions& cards) {
  proto::BableFightReqCS2BS request;
  *request.mutable_cards() = cards;
  net().send(request);
}

void Bable::reqBableChoiceFriendCardC2S(int64_t friendId, base::Callback<void()> onSuccess) {
  // There is room for one callback, so a second choice made before the reply replaces the first
  // one's.
  _onFriendCardChosen = std::move(onSuccess);
  proto::BableChoiceFriendCardC2S request;
  request.set_friend_id(friendId);
  _friendCardChoice.send(request);
}

void Bable::onChoiceFriendCardResult(const proto::BableChoiceFriendCardResultS2C& reply) {
  // Taken out before anything else: a refusal thereby drops it, and the callback itself may start
  // another choice without its new callback being lost.
  const auto onSuccess = std::exchange(_onFriendCardChosen, nullptr);
  if (reply.state() != BableState::Success) return toastError(BableState::Word_Name(reply.state()));
  package().parseClientSyncMsg(reply.client_sync());
  // Called after the sync, so that it finds the package up to date.
  onSuccess();
}

void Bable::onChangeHelpCard(const proto::BableChangeHelpCard& push) {
  // A push about someone who is not in the friend list stores nothing, but the signal below is
  // still sent.
  if (const auto lender = Friend::Instance().getFriendDataWithFriendId(push.friend_id())) {
    lender->setHelpInfo(push.friend_help_info());
  }
  _helpCardChanged.emit();
}

void Bable::onSetHelpFriendCount(const proto::BableSetHelpFriendCountC2B& push) {
  package().parseClientSyncMsg(push.client_sync());
}

void Bable::handleErrorCode(int word) {
  for (const auto& [listed, key] : kErrorTexts) {
    if (listed == word) prompts().toast(_tr(key));
  }
}

void Bable::toastError(const std::string& word) { prompts().toast(_tran(word)); }

}  // namespace client
