/*
 * Sets up a new player's record, keeps the daily online time, raises limits with the level, and
 * answers two small requests, for the guide step and the avatar. onCreate ends its basic settings
 * by calling onLevelUp itself, so the first level takes its limits from the same table as later
 * ones. The start time of the online reward is shared: onLogin and onNewDay set it, and onLogout
 * turns it into time spent.
 */
#include "standin/lord/Lords.h"

#include "config/player.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/home.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

constexpr int64_t kStartingCoins = 5000;
constexpr int64_t kStartingGold = 100;
constexpr int kStartingItemCells = 60;
constexpr int kCardBagSize = 150;
constexpr int kEquipmentBagSize = 150;
constexpr int kFirstBankLevel = 1;
constexpr int kFirstTowerFloor = 1;

}  // namespace

Lords::Lords(Game& game) : Feature(game) {
  listen(&Lords::saveGuideStep);
  handle(&Lords::changeAvatar);
}

void Lords::onCreate(Player& player) {
  auto& common = player.common();
  common.set_level(1);
  common.mutable_statics()->set_character_create_time(now());
  common.mutable_limit()->set_max_item_bag_size(kStartingItemCells);
  common.mutable_limit()->set_max_backup_card_bag_size(kCardBagSize);
  common.mutable_limit()->set_max_equipment_bag_size(kEquipmentBagSize);
  // Must follow set_level, since the row with the limits is looked up by the player's level.
  onLevelUp(player);
  player.treasury().grant({Reward::coins(kStartingCoins), Reward::gold(kStartingGold)});

  auto& state = player.state();
  state.mutable_talent()->set_talent_bank(kFirstBankLevel);
  state.mutable_talent()->set_talent_product_time(now());
  state.mutable_bable_info()->set_bable_id(kFirstTowerFloor);

  // A part that is absent would leave the client with that of the player who was logged in before.
  for (schema::Message* record : std::initializer_list<schema::Message*>{&state, &player.daily()}) {
    // MutableMessage creates a part that is absent and leaves one that is filled as it is, so the
    // values set above survive. It takes singular fields only: neither record may have a repeated
    // message field at its top level.
    for (int index = 0; index < record->GetDescriptor()->field_count(); ++index) {
      const auto* field = record->GetDescriptor()->field(index);
      if (field->message_type()) record->GetReflection()->MutableMessage(record, field);
    }
  }
}

void Lords::onLogin(Player& player) {
  player.daily().mutable_online_reward_state()->set_current_reward_start_time(now());
}

void Lords::onLogout(Player& player) {
  auto& online = *player.daily().mutable_online_reward_state();
  // Adds this session to the earlier ones of the day: a start at 1000 and a logout at 1600 add 600
  // seconds. A clock set back in between adds nothing instead of taking time away.
  online.set_online_time(online.online_time() +
                         std::max<int64_t>(0, now() - online.current_reward_start_time()));
}

void Lords::onNewDay(Player& player) {
  auto& daily = player.daily();
  daily.mutable_refresh()->Clear();
  daily.mutable_vip_daily()->Clear();
  daily.mutable_exchange()->Clear();
  daily.mutable_online_reward_state()->Clear();
  // Clear has wiped the start time too; without a new one, a player online over midnight would be
  // credited at logout with all the seconds since time zero.
  daily.mutable_online_reward_state()->set_current_reward_start_time(now());
}

void Lords::onLevelUp(Player& player) {
  const auto& row = AllConfig::charlevel().at(player.level());
  player.common().set_leader_power(row.leadship());
  player.common().mutable_limit()->set_max_active_card_bag_size(row.unit_slot_unlock());
}

void Lords::saveGuideStep(Request& request, const proto::SaveNewBirdStep& message) {
  auto& state = request.player.state();
  // Only ever moves forward, so a late or repeated message with a lower step does not send the
  // player back in the guide.
  state.set_newbird_step(std::max(state.newbird_step(), message.step()));
}

void Lords::changeAvatar(Request& request, const proto::ChangeAvatar& message) {
  using Reply = proto::ChangeAvatarResult;
  Player& player = request.player;
  const auto* page =
      findIn(player.state().collection().object(), &proto::CardPicture::id, message.avatar_id());
  // The null test has to come first: a picture missing from the collection has no state to read.
  if (!page || page->state() != page->HasOwned || page->id() == player.common().avatar()) {
    return request.replyWith<Reply>(Reply::NoSuchAvatarOrNoChange);
  }
  player.common().set_avatar(page->id());
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
