/*
 * Spreads server messages about the logged-in player over this object's fields and the singletons
 * that hold related state. A full state enters through update, which calls beginLogin first so
 * that nothing of a former player survives. Partial states enter through updateBaseInfo and
 * updatePlayerDailyChangedInformation, and a day change through refreshAllData. The spirit, token
 * and leadership limits are not stored whole but added up on each call from config rows and
 * bonuses.
 */
#include "client/model/player/Player.h"

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/activity/Activity.h"
#include "client/model/chat/Chat.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/draw/Mall.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/shop/Shop.h"
#include "client/model/talent/Talent.h"
#include "client/model/tower/Bable.h"
#include "config/player.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/player.pb.h"

namespace client {
namespace {

// The talents that raise the player's own limits.
constexpr int kMaxTokenTalent = 3022;
constexpr int kMaxSpiritTalent = 3041;
constexpr int kLeadShipTalent = 3042;

}  // namespace

// Both message holders exist from the start, so the getters that dereference them work before any
// state has arrived.
Player::Player()
    : _awards(std::make_unique<proto::PlayerAwardRecord>()),
      _fighterBuffers(std::make_unique<proto::FighterBuffers>()) {
  Talent::Instance().resetData();
  net().registMsgCallback(this, &Player::refreshAllData);
}

// Defaulted here because the header only forward-declares the types behind the unique_ptr members,
// and deleting them needs the full definitions.
Player::~Player() = default;

void Player::beginLogin(int64_t playerId) {
  const int64_t previous = std::exchange(_id, playerId);
  // The new id is stored by now in either case. Going from 0 to 7 is a first login and 7 to 7 a
  // repeated state, so both keep everything; 7 to 9 runs the reset below.
  if (previous == 0 || previous == playerId) return;

  // Assigning an empty value to one base resets that part alone. PlayerRequests is not among them,
  // so its requests and waiting callback are untouched.
  static_cast<PlayerVip&>(*this) = {};
  static_cast<PlayerDay&>(*this) = {};
  static_cast<PlayerLiveness&>(*this) = {};
  static_cast<PlayerTalents&>(*this) = {};
  // update replaces the record only when the state carries one, so without this the former
  // player's awards could remain.
  _awards->Clear();
  // update does not write this field, so the former player's friend bonus would go on counting in
  // getLeadShipAt.
  _friendLeadShip = 0;
  BattleFormation::Instance().reset();
  Bable::Instance().reset();
  Chat::Instance().reset();
  gameData().forgetSession();
}

void Player::update(const proto::PlayerBaseInformation& state) {
  // Has to come first: on a change of player it clears the VIP, talent and award parts that later
  // lines fill.
  beginLogin(state.id());
  _name = state.nick_name();
  Scenario::Instance().update(state.instance());
  setIllustratedInstance(state);
  _rechargeMoneyCount = state.money_history().total_recharge_money();
  Quest::Instance().update(state.task());
  Quest::Instance().updateDailyTask(state.daily_task_table());
  Achievement::Instance().initAchievementState(state.achievement_state());
  // An absent protobuf part reads as defaults, so without the check a state that lacks it would
  // set money, level and bag sizes to 0.
  if (state.has_common()) updateBaseInfo(state.common());
  updateVipState(state.vip_state());
  if (state.has_talent()) updateTalentBank(state.talent());
  Guide::Instance().setCurGuideInfoById(state.newbird_step());
  _lastFreeGreatTime = state.last_free_great_draw_time();
  _lastItemFreeDrawTime = state.last_free_draw_time();
  _lastLoyaltyFreeDrawTime = state.last_loyalty_free_draw_time();
  setRebateData(state.rebate());
  if (state.has_award_record()) updateAwardsRecordSync(state.award_record());
  BattleFormation::Instance().update(state.battle());
  if (state.has_bable_info()) Bable::Instance().setBableInfo(state.bable_info());
  setAppendFighterBuffers(state.append_buffer());
}

void Player::updateBaseInfo(const proto::SyncCommon& common) {
  // Two server balances are shown as one: money 100 and point 20 read as 120.
  _money = base::saturatedSum(common.money(), common.point());
  _coin = common.coin();
  if (std::exchange(_level, common.level()) != common.level()) updatePlayerInfo();
  _loyalty = common.loyalty();
  _maxItemBagCount = common.limit().max_item_bag_size();
  _maxCardBagCount = common.limit().max_backup_card_bag_size();
  _maxEquipBagCount = common.limit().max_equipment_bag_size();
  _addedBuyItemBagCount = common.added_buy().item_cell();
  _experience = common.experience();
  _avatar = common.avatar();
  _levelReward = common.level_reward();
  Clock::Instance().setPlayerCreateTime(common.statics().character_create_time());
  _drawCardGreatCount = common.statics().draw_card_great_count();
  // The message carries the starter general's flag in its score field.
  _cardGiftFlag = common.score();
  _cardSoul = common.jianghun();
  setVip(common.vip_level(), common.vip_exp());
  _rankPoint = common.rank_point();
  _guildPoint = common.guild_point();
  _bablePoint = common.bable_point();
  // Posted after the last field is set, so that listeners reading the getters see the whole new
  // state.
  updatePlayerInfo();
}

// Each part is applied only if the message has it; the others keep their earlier values.
void Player::updatePlayerDailyChangedInformation(const proto::PlayerDailyChangedInformation& daily,
                                                 bool isFromSync) {
  updateRegeneration(daily);
  updateCounters(daily);
  if (daily.has_increase_buy()) Shop::Instance().updateShopInfo(daily.increase_buy());
  // initLiveness starts by wiping all liveness data, so a sync must not reach it from here.
  // refreshAllData, which does need the rebuild, calls it directly.
  if (daily.has_liveness() && !isFromSync) initLiveness(daily.liveness());
  if (daily.has_exchange()) Activity::Instance().updateExchangeTimesLimit(daily.exchange());
  if (daily.has_bable_info()) Bable::Instance().setHpInfo(daily.bable_info());
  if (daily.has_friend_card_info()) Bable::Instance().setFriendHelpInfo(daily.friend_card_info());
}

// A new day has begun on the server.
void Player::refreshAllData(const proto::InstanceRefresh& refresh) {
  if (refresh.has_client()) {
    // Applied before any signal below, so listeners find the package already updated. Without a
    // current package this step is skipped.
    if (Package* inventory = gameData().getCurrentPackage()) inventory->parseClientSyncMsg(refresh.client());
    if (auto* view = Quest::Instance().getQuestView()) view->updateView();
    Scenario::Instance().stagesChanged().emit();
    const auto& daily = refresh.client().changed_information();
    if (daily.has_liveness()) initLiveness(daily.liveness());
  }
  Activity::Instance().askForMonthRegister();
  // Comes last and is emitted even when the message had no client part.
  _refreshed.emit();
}

void Player::setIllustratedInstance(const proto::PlayerBaseInformation& state) {
  // The book is created once and then refilled, so a pointer from getIllustratedInstance stays
  // valid through later states.
  if (!_illustrated) _illustrated = std::make_unique<Illustrated>();
  _illustrated->updateCollection(state.collection());
  _illustrated->updateEquipment(state.equipment_statics());
}

void Player::setRebateData(const proto::DrawCardRebateList& rebate) {
  // An empty list leaves the rebate data in Mall and Activity as it was.
  if (rebate.list().empty()) return;
  Mall::Instance().setRebateData(rebate);
  Activity::Instance().setDaySurpriseRebateData(rebate);
}

// Copies into the existing object, so a reference from getAllGetedAwards stays valid and shows the
// new content.
void Player::updateAwardsRecordSync(const proto::PlayerAwardRecord& record) { *_awards = record; }

void Player::setAppendFighterBuffers(const proto::FighterBuffers& buffers) { *_fighterBuffers = buffers; }

void Player::setName(std::string name) {
  _name = std::move(name);
  updatePlayerInfo();
}

void Player::setAvatar(int unitRoot) {
  _avatar = unitRoot;
  updatePlayerInfo();
}

// The row count equals the top level only while the table has one row for each level, counted from
// 1.
int Player::getMaxLevel() const { return AllConfig::charlevel().size(); }

// Reads 0 while the clock has no creation time; updateBaseInfo supplies it.
int64_t Player::getCreateTime() const { return Clock::Instance().getPlayerCreateTime().value_or(0); }

int Player::getItemCountLimit() const { return static_cast<int>(initData(InitData::ItemCountLimit)); }

// A base of 100, a talent bonus of 10 and a VIP bonus of 20 give 130. Tokens have no VIP share.
int Player::getMaxSpirit() const {
  return static_cast<int>(initData(InitData::MaxSpirit)) + getTalentBonus(kMaxSpiritTalent) +
         getVipSpiritBonus();
}

int Player::getMaxToken() const {
  return static_cast<int>(initData(InitData::MaxToken)) + getTalentBonus(kMaxTokenTalent);
}

// A level without a row counts as 0 but keeps the bonuses: with 5 from friends and 2 from the
// talent, a row of 30 gives 37 and a missing row 7.
int Player::getLeadShipAt(int level) const {
  const auto* row = AllConfig::charlevel().find(level);
  return (row ? row->leadship() : 0) + _friendLeadShip + getTalentBonus(kLeadShipTalent);
}

void Player::setFriendLeadShip(int friendCount) {
  const auto* row = AllConfig::friend_leadership().find(friendCount);
  // The new bonus replaces the old one instead of adding to it, and a count without a row gives 0.
  _friendLeadShip = row ? row->leadership_add() : 0;
  engine::notifications().post(EventType::UPDATE_LEADSHIP);
}

// Writes the digits twice, from two parts of the alphabet, then pads and cuts to eight characters.
// For 12, the first pass gives 7M, the second 2W and the padding H2WC, so the code is 7M2WH2WC. An
// id of eight or more digits fills the code with its first eight in the first pass.
std::string Player::pidToCode(int64_t playerId) {
  // Without the characters that are easily mistaken for one another.
  constexpr std::string_view kAlphabet = "K7M3X9DT4RH2WC8PF6NA5YEG";
  constexpr size_t kSecondDigits = 10;
  constexpr size_t kCodeLength = 8;

  // A minus sign would give the index -3, so a negative id counts as having no digits and its code
  // is padding alone.
  const std::string digits = playerId < 0 ? "" : std::to_string(playerId);
  std::string code;
  for (const char digit : digits) code += kAlphabet[digit - '0'];
  for (const char digit : digits) code += kAlphabet[digit - '0' + kSecondDigits];
  // The tail is 14 characters long, so even an empty id reaches the full length.
  code += kAlphabet.substr(kSecondDigits);
  return code.substr(0, kCodeLength);
}

Player& player() {
  if (Player* current = gameData().getCurrentPlayer()) return *current;
  throw std::logic_error("no player has logged in yet");
}

}  // namespace client
