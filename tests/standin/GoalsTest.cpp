/*
 * Plays a table of actions that goals count and checks, for each, that the right counters rise by
 * the right amount and that the client is told. Each action gets a new host and a veteran prepared
 * to afford it. The loop at the end notes the counters and the open achievements, empties the
 * queue, plays the action, ticks the host once and compares; the action itself returns the rise it
 * expects for each deed. The helpers before the table find ids in the player's state or arrange
 * the world so that an action can succeed.
 */
#include <gmock/gmock.h>

#include "config/achievement.pb.h"
#include "config/equipment.pb.h"
#include "config/liveness.pb.h"
#include "config/talent.pb.h"
#include "config/tower.pb.h"
#include "protocol/achievement_state.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/arena.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/draw.pb.h"
#include "protocol/enhance.pb.h"
#include "protocol/equipment.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/friend.pb.h"
#include "protocol/liveness.pb.h"
#include "protocol/mining.pb.h"
#include "protocol/quest.pb.h"
#include "protocol/rank_match.pb.h"
#include "protocol/talent.pb.h"
#include "protocol/tower.pb.h"
#include "schema/AllConfig.h"
#include "standin/arena/Arena.h"
#include "standin/bosses.pb.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Added = std::map<cfg::Deed, int64_t>;

// The server's clock starts on a Monday at 10:00; boss 1 is held on Mondays from 12:00 to 13:00.
constexpr int64_t kBossNoon = StandinHost::kStartTime + 2 * base::kHour;
constexpr int kAle = 22401001;
constexpr int kFirstTalent = 101101;
constexpr char kWeakest[] = "织席少年";
constexpr int kShift = 1800;

// The veteran, with what every action below pays, a VIP ticket, and no free draw or gift taken yet.
players::Preset ready() {
  // These values are in place before the counters are noted, so nothing here counts as the
  // action's work.
  return players::veteran().with([](standin::Player& player) {
    player.common().set_loyalty(100000);
    player.common().set_money(100000);
    player.common().set_coin(10000000);
    player.daily().mutable_command()->set_current(10);
    // Zero lies far enough back for the free draw to be due on the first request.
    player.state().set_last_loyalty_free_draw_time(0);
    player.state().set_last_free_draw_time(0);
    player.state().mutable_vip_state()->set_last_receive_gift_time(0);
    // Thirty days from the start outlast the later hours to which the boss and arena actions move
    // the clock.
    player.state().mutable_vip_state()->set_end_time(StandinHost::kStartTime + 30 * base::kDay);
    player.common().mutable_limit()->set_max_item_bag_size(1000);
    player.state().mutable_talent()->set_talent_point(1000);
    player.treasury().grant(standin::Reward::item(kAle, 5));
  });
}

// A weapon counts as worn when a card holds it, that is when card_id is not 0. The id given back
// is that of the piece, which the requests use, not its config_id.
int wornWeapon(const standin::Player& player) {
  for (const auto& each : player.state().equipment().equipment()) {
    if (each.card_id() != 0 && AllConfig::equipment().at(each.config_id()).equip_type() == 1)
      return each.id();
  }
  // The exception ends the whole test, so the actions after this one are not played.
  throw std::logic_error("nobody is armed");
}

// A general off the line-up, below the lord's level.
int reserve(const standin::Player& player) {
  for (const auto& card : player.state().card().card()) {
    // Strictly below: with a lord at level 30, a general at 30 is passed over and one at 29 is
    // taken.
    if (!card.is_active() && standin::levelOf(card) < player.level()) return card.id();
  }
  throw std::logic_error("no reserve");
}

// The request names a stack by its own id, while the config id says only what lies in it.
int stackOf(const standin::Player& player, int configId) {
  for (const auto& stack : player.state().item().item()) {
    if (stack.type_id() == configId) return stack.id();
  }
  throw std::logic_error("no such stack");
}

int firstDaily(StandinClient& client) {
  return client.ask<proto::AskForDailyTaskTable, proto::AskForDailyTaskTableResult>().table().meta(0).id();
}

// Everything pushed since the last look: the day's activity types and the achievements named.
struct Pushed {
  // A vector, as the loop counts how often a type was pushed and a repeat must show.
  std::vector<int> livenessTypes;
  std::set<int> achievements;
};

// take throws a runtime_error when no message of its type is left, which is how each loop ends.
// Each loop asks for one type, so the order in which the two kinds were pushed is lost. What is
// taken is gone, so a second call gives only newer pushes.
Pushed takePushes(StandinClient& client) {
  Pushed pushed;
  for (;;) {
    try {
      pushed.livenessTypes.push_back(client.take<proto::LivenessProgressB2C>().type());
    } catch (const std::runtime_error&) {
      break;
    }
  }
  for (;;) {
    try {
      const auto state = client.take<proto::PlayerAchievementState>();
      for (const auto& each : state.progress()) pushed.achievements.insert(each.config_id());
      // An achievement that the action completes can be listed as finished and no longer as in
      // progress, so both lists count.
      for (const auto& each : state.finished_achievement()) pushed.achievements.insert(each.config_id());
    } catch (const std::runtime_error&) {
      break;
    }
  }
  return pushed;
}

std::optional<int> livenessTypeOf(cfg::Deed deed) {
  const auto* row = AllConfig::liveness().findIf([deed](const auto& step) { return step.deed() == deed; });
  return row ? std::optional(row->type()) : std::nullopt;
}

// The achievements of the deed that the player has not finished.
std::set<int> openAchievementsOf(const standin::Player& player, cfg::Deed deed) {
  std::set<int> open;
  const auto& finished = player.state().achievement_state().finished_achievement();
  for (const auto& row : AllConfig::achievement()) {
    if (row.condition() != deed) continue;
    if (std::ranges::none_of(finished, [&](const auto& each) { return each.config_id() == row.id(); }))
      open.insert(row.id());
  }
  return open;
}

// edit is used to reach the player's deeds, though nothing is changed. The value leaves the lambda
// through the captured reference, so edit must run it before it returns.
int64_t progressOf(StandinClient& client, cfg::Deed deed) {
  int64_t progress = 0;
  client.edit([&](standin::Player& player) { progress = player.deeds().progress(deed); });
  return progress;
}

// Writes the friendship into both records directly, without an invitation, then empties the
// friend's mine positions so that the miner finds a free one. The mining action does not list
// FRIENDS among its expected additions, so a change to that deed goes unchecked.
void befriendWeakest(StandinHost& host, StandinClient& client) {
  host.editWorld([&](standin::Game& world) {
    standin::Player& other = *world.players().findByNickname(kWeakest);
    standin::Player& player = world.players().at(client.player().id());
    player.part<record::Friends>().add_friend_id(other.id());
    other.part<record::Friends>().add_friend_id(player.id());
    for (auto& hole : *other.part<proto::InteractPlayerBase>().mutable_pos()) hole.clear_card();
  });
}

// Every other player is under protection, so a raid's search finds only the weakest.
void leaveOpenOnlyWeakest(StandinHost& host) {
  // An hour from now covers the raid, which is played without moving the clock.
  const int64_t until = host.now() + base::kHour;
  host.editWorld([&](standin::Game& game) {
    const int64_t open = game.players().findByNickname(kWeakest)->id();
    for (const standin::Player* each : game.players().all())
      game.players()
          .find(each->id())
          ->part<proto::PlayerPVPBaseInfo>()
          .set_protecttime(each->id() == open ? 0 : until);
  });
}

struct StandinGoals : testing::Test {
  LogWatch log;
};

struct Action {
  const char* what;
  // Plays the action and says what it should have added to each deed.
  std::function<Added(StandinHost&, StandinClient&)> play;
};

// Each action is played once by a fresh copy of the ready veteran; a refusal or a replay adds nothing.
TEST_F(StandinGoals, EveryActionThatAGoalCountsIsRecordedOnceWhenItSucceedsAndTold) {
  // An entry of 0 in an Added still has an effect: the deed is checked for not having moved, while
  // a deed left out is not checked at all.
  const std::vector<Action> actions = {
      {"a free loyalty draw",
       [](StandinHost&, StandinClient& c) {
         const auto reply = c.ask<proto::LoyaltyFreeDrawCard, proto::LoyaltyFreeDrawCardResult>();
         EXPECT_EQ(reply.state(), proto::LoyaltyFreeDrawCardResult::Ok);
         return Added{{cfg::DRAW_WITH_LOYALTY, 1}};
       }},
      {"a free loyalty draw, and another at once",
       [](StandinHost&, StandinClient& c) {
         c.ask<proto::LoyaltyFreeDrawCard, proto::LoyaltyFreeDrawCardResult>();
         const auto reply = c.ask<proto::LoyaltyFreeDrawCard, proto::LoyaltyFreeDrawCardResult>();
         EXPECT_EQ(reply.state(), proto::LoyaltyFreeDrawCardResult::NotFree);
         // The count covers both requests, so 1 shows that the refused draw added nothing.
         return Added{{cfg::DRAW_WITH_LOYALTY, 1}};
       }},
      {"ten loyalty draws count ten",
       [](StandinHost&, StandinClient& c) {
         const auto reply = c.ask<proto::DrawCardUseLoyalty, proto::DrawCardUseLoyaltyResult>("config_id: 2");
         EXPECT_EQ(reply.state(), proto::DrawCardUseLoyaltyResult::Ok);
         return Added{{cfg::DRAW_WITH_LOYALTY, 10}};
       }},
      {"a free item draw",
       [](StandinHost&, StandinClient& c) {
         const auto reply = c.ask<proto::FreeDrawCard, proto::FreeDrawCardResult>();
         EXPECT_EQ(reply.state(), proto::FreeDrawCardResult::Ok);
         return Added{{cfg::DRAW_WITH_ITEM, 1}};
       }},
      {"ten item draws, the items bought at once",
       [](StandinHost&, StandinClient& c) {
         const auto reply = c.ask<proto::QuickDrawCardUseItem, proto::QuickDrawCardUseItemResult>(
             "config_id: 2 cell_id: 3007");
         EXPECT_EQ(reply.state(), proto::QuickDrawCardUseItemResult::Ok);
         return Added{{cfg::DRAW_WITH_ITEM, 10}};
       }},
      {"a shake of the money tree",
       [](StandinHost&, StandinClient& c) {
         EXPECT_EQ((c.ask<proto::UseMoneyTree, proto::UseMoneyTreeResult>().result()),
                   proto::UseMoneyTreeResult::success);
         return Added{{cfg::SHAKE_MONEY_TREE, 1}};
       }},
      {"a shake without the gold",
       [](StandinHost&, StandinClient& c) {
         c.edit([](standin::Player& player) { player.common().set_money(0); });
         EXPECT_EQ((c.ask<proto::UseMoneyTree, proto::UseMoneyTreeResult>().result()),
                   proto::UseMoneyTreeResult::money_limit);
         return Added{{cfg::SHAKE_MONEY_TREE, 0}};
       }},
      {"signing in, and again the same day",
       [](StandinHost&, StandinClient& c) {
         EXPECT_EQ((c.ask<proto::AskForMonthReward, proto::AskForMonthRewardResult>().state()),
                   proto::AskForMonthRewardResult::Ok);
         EXPECT_EQ((c.ask<proto::AskForMonthReward, proto::AskForMonthRewardResult>().state()),
                   proto::AskForMonthRewardResult::NoRight);
         return Added{{cfg::SIGN_IN, 1}};
       }},
      {"the VIP gift, and again the same day",
       [](StandinHost&, StandinClient& c) {
         EXPECT_EQ((c.ask<proto::AskForVipGift, proto::AskForVipGiftResult>().state()),
                   proto::AskForVipGiftResult::Ok);
         EXPECT_EQ((c.ask<proto::AskForVipGift, proto::AskForVipGiftResult>().state()),
                   proto::AskForVipGiftResult::NoRightForToday);
         return Added{{cfg::TAKE_VIP_GIFT, 1}};
       }},
      {"feeding a general",
       [](StandinHost&, StandinClient& c) {
         // Doubled braces come out of fmt as single ones: card 7 and stack 3 give card: 7 items {
         // id: 3 count: 1 }.
         const auto text = fmt::format("card: {} items {{ id: {} count: 1 }}", reserve(c.player()),
                                       stackOf(c.player(), kAle));
         EXPECT_EQ((c.ask<proto::EatCard, proto::EatCardResult>(text).error()),
                   proto::EatCardResult::NO_ERROR_CODE);
         return Added{{cfg::LEVEL_UP_CARD, 1}};
       }},
      {"strengthening a weapon to the top at once is one strengthening",
       [](StandinHost&, StandinClient& c) {
         const auto text = fmt::format("target_id: {} op_type: StrengthenNoLimit", wornWeapon(c.player()));
         EXPECT_EQ((c.ask<proto::EquipStrengthen, proto::EquipStrengthenResult>(text).state()),
                   proto::EquipResult::Ok);
         return Added{{cfg::STRENGTHEN_EQUIPMENT, 1}};
       }},
      {"washing a weapon",
       [](StandinHost&, StandinClient& c) {
         const auto text = fmt::format("equip_id: {}", wornWeapon(c.player()));
         EXPECT_EQ((c.ask<proto::EquipXiLian, proto::EquipXiLianResult>(text).state()),
                   proto::EquipResult::Ok);
         return Added{{cfg::WASH_EQUIPMENT, 1}};
       }},
      {"the blow that kills the boss",
       [](StandinHost& host, StandinClient& c) {
         host.setTime(kBossNoon);
         // The tick lets the server act on the new hour before the bosses are edited.
         host.tick(1);
         host.editWorld([](standin::Game& game) {
           // With 1 hit point left, any damage kills, so one fight gives both the fight and the
           // kill.
           for (auto& window : *game.shared<record::WorldBosses>().mutable_boss()) window.set_hp(1);
         });
         std::string cards;
         const auto& own = c.player().state().card();
         // Indices 0, 1 and 2 go to positions 9, 5 and 6, and only the first card is leader,
         // written as 1 or 0.
         for (int index = 0; index < 3; ++index)
           cards += fmt::format("card_pos {{ card: {} pos: {} leader: {} }}", own.card(index).id(),
                                index == 0 ? 9 : 4 + index, int{index == 0});
         c.ask<proto::BossFightReqC2S, proto::FightResult>(fmt::format("boss: 1 cards {{ {} }}", cards));
         return Added{{cfg::FIGHT_BOSS, 1}, {cfg::KILL_BOSS, 1}};
       }},
      {"a ladder fight",
       [](StandinHost&, StandinClient& c) {
         c.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>();
         const auto offer = c.ask<proto::PVPRankMatchSearchC2S, proto::PVPRankMatchSearchResultS2C>();
         const auto text =
             fmt::format("target: {} {}", offer.targets(2).base().id(), players::lineUpText(c.player()));
         // Only the presence of a result is checked, as the deed is expected to count whether the
         // fight is won or lost.
         EXPECT_TRUE((c.ask<proto::PVPRankMatchFightReqC2S, proto::FightResult>(text).has_result()));
         return Added{{cfg::FIGHT_RANK_MATCH, 1}};
       }},
      {"a raid won",
       [](StandinHost& host, StandinClient& c) {
         leaveOpenOnlyWeakest(host);
         const auto found = c.ask<proto::PVPQueryTargetC2S, proto::PVPQueryTargetResultS2C>();
         // The check names the target, and the fight request after it carries only the line-up, so
         // the check must come first.
         const auto check = fmt::format("target: {} target_type: 0", found.target().base().player());
         EXPECT_EQ((c.ask<proto::PVPFightCheckC2S, proto::FightErrorBS2CS>(check).error()),
                   proto::FightErrorBS2CS::NO_ERROR_CODE);
         EXPECT_EQ(
             (c.ask<proto::PVPFightReqC2S, proto::FightResult>(players::lineUpText(c.player())).result_lv()),
             proto::FightResult::WIN_LEVEL_2);
         // The best streak is a record, so it rises only when this win beats it, here by 1.
         return Added{{cfg::FIGHT_RAID, 1}, {cfg::WIN_RAID, 1}, {cfg::BEST_RAID_STREAK, 1}};
       }},
      {"an arena fight, counted when it is won",
       [](StandinHost& host, StandinClient& c) {
         host.setTime(kBossNoon + base::kHour);
         c.send<proto::PVPArenaSearchC2S>("cancel: false");
         // The loop includes its upper bound, so a delay of 5 gives 6 ticks, and the match has
         // been made when the answer is taken.
         for (int second = 0; second <= standin::Arena::kMatchDelay; ++second) host.tick(1);
         c.take<proto::PVPArenaSearchResultS2C>();
         c.ask<proto::PVPArenaChangeCardC2S, proto::PVPArenaChangeCardResultS2C>(
             players::lineUpText(c.player()));
         const auto result = c.ask<proto::PVPArenaFightReqC2S, proto::PVPArenaFightResultS2C>(
             players::lineUpText(c.player()));
         // The winning levels must be numbered below the losing ones for this comparison. The
         // outcome is not fixed, so the action expects 1 for a win and 0 for a loss.
         const bool won = result.result().result_lv() <= proto::FightResult::WIN_LEVEL_3;
         return Added{{cfg::WIN_ARENA, won ? 1 : 0}};
       }},
      {"a refresh of the daily board for gold",
       [](StandinHost&, StandinClient& c) {
         EXPECT_EQ(
             (c.ask<proto::RefreshMoneyDailyTaskTable, proto::RefreshMoneyDailyTaskTableResult>().state()),
             proto::RefreshMoneyDailyTaskTableResult::Ok);
         return Added{{cfg::REFRESH_DAILY_BOARD, 1}};
       }},
      {"a daily task finished and claimed, and claimed again",
       [](StandinHost&, StandinClient& c) {
         const auto id = fmt::format("id: {}", firstDaily(c));
         // Accepting, finishing and claiming must come in this order. The first two answers are
         // not checked, but the claim's Ok depends on them.
         c.ask<proto::ReceiveDailyTask, proto::ReceiveDailyTaskResult>(id);
         // The field is task_id here, made by putting task_ before the text: id: 7 becomes
         // task_id: 7.
         c.ask<proto::ReqForcibleDoneDailyTask, proto::ReqForcibleDoneDailyTaskResult>("task_" + id);
         using Claim = proto::AskForDailyTaskRewardResult;
         EXPECT_EQ((c.ask<proto::AskForDailyTaskReward, Claim>(id).state()), Claim::Ok);
         // The claimed task can no longer be found, so the second claim adds nothing.
         EXPECT_EQ((c.ask<proto::AskForDailyTaskReward, Claim>(id).state()), Claim::NoSuchTask);
         return Added{{cfg::FINISH_DAILY_TASK, 1}};
       }},
      {"a miner sent to a friend's mine",
       [](StandinHost& host, StandinClient& c) {
         befriendWeakest(host, c);
         // The miner is appointed first and sent to work by a second request; the two together
         // count as one.
         const auto appoint = fmt::format("card: {} target: 0", reserve(c.player()));
         EXPECT_EQ((c.ask<proto::InteractChangeCardC2S, proto::InteractChangeCardResultS2C>(appoint).error()),
                   proto::MineResult::NO_ERROR_CODE);
         const auto work = fmt::format("card: 0 state: STATE_WORK duration: {}", kShift);
         EXPECT_EQ((c.ask<proto::InteractCardTryWorkC2S, proto::InteractCardTryWorkResultS2C>(work).error()),
                   proto::MineResult::NO_ERROR_CODE);
         return Added{{cfg::SEND_MINER, 1}};
       }},
      {"a friend made",
       [](StandinHost&, StandinClient& c) {
         using Invite = proto::MsgS2CInviteResult;
         EXPECT_EQ((c.ask<proto::MsgC2SInviteFriend, Invite>("name: \"织席少年\"").r()), Invite::INVITE_OK);
         return Added{{cfg::FRIENDS, 1}};
       }},
      {"the tower's first floor climbed",
       [](StandinHost&, StandinClient& c) {
         const auto check = fmt::format("map {{ level: 1 map: {} fightType: PVE_BABLE }}",
                                        AllConfig::bable().at(1).stage_id());
         c.ask<proto::BableFightReqCheckC2S, proto::FightErrorBS2CS>(check);
         EXPECT_EQ((c.ask<proto::BableFightReqCS2BS, proto::FightResult>(players::lineUpText(c.player()))
                        .result_lv()),
                   proto::FightResult::WIN_LEVEL_2);
         return Added{{cfg::BEST_TOWER_FLOOR, 1}};
       }},
      {"a talent raised",
       [](StandinHost&, StandinClient& c) {
         const auto text = fmt::format("talent: {} cost: false", kFirstTalent);
         EXPECT_EQ((c.ask<proto::TalentLevelUpC2S, proto::TalentLevelUpResultS2C>(text).error()),
                   proto::TalentError::NO_ERROR_CODE);
         // The deed counts points, not talents, so the expected rise is the talent's price from
         // the table: a price of 3 gives 3.
         return Added{{cfg::TALENT_POINTS_SPENT, AllConfig::talent().at(kFirstTalent).talent_point()}};
       }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.what);
    // A new host each time keeps one action's changes to the clock, the bosses or the protection
    // from reaching the next.
    StandinHost host;
    StandinClient client{host, ready()};
    std::map<cfg::Deed, int64_t> before;
    std::map<cfg::Deed, std::set<int>> open;
    for (int each = cfg::Deed_MIN; each <= cfg::Deed_MAX; ++each) {
      // Enum numbers can have gaps, and numbers without a name are passed over.
      if (!cfg::Deed_IsValid(each)) continue;
      const auto deed = static_cast<cfg::Deed>(each);
      before[deed] = progressOf(client, deed);
      // Taken before the action, since an achievement that it finishes would be missing from the
      // set afterwards.
      open[deed] = openAchievementsOf(client.player(), deed);
    }
    // Drops what was pushed while the client was made, so that only later pushes are counted.
    client.takeNames();
    const Added added = action.play(host, client);
    // A standing that no deed tells is found on the next tick.
    host.tick(1);
    const Pushed pushed = takePushes(client);
    for (const auto& [deed, count] : added) {
      SCOPED_TRACE(cfg::Deed_Name(deed));
      EXPECT_EQ(progressOf(client, deed) - before[deed], count);
      if (const auto type = livenessTypeOf(deed)) {
        // One push is wanted however far the deed moved: ten draws tell it once, and a rise of 0
        // not at all.
        EXPECT_EQ(std::ranges::count(pushed.livenessTypes, *type), count > 0 ? 1 : 0) << "the day's activity";
      }
      if (count > 0 && !open[deed].empty()) {
        // One of the open achievements is enough, as a push need not name them all.
        EXPECT_TRUE(std::ranges::any_of(open[deed], [&](int id) { return pushed.achievements.contains(id); }))
            << "an achievement";
      }
    }
  }
}

}  // namespace
