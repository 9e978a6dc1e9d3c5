#include <string>
#include <vector>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/activity/MoneyTree.h"
#include "client/model/chat/Chat.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/guild/Guild.h"
#include "client/model/item/Card.h"
#include "client/view/collection/CardIllustratedView.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "config/achievement.pb.h"
#include "config/card.pb.h"
#include "config/guide.pb.h"
#include "journeys/played/PlayedAgainJourney.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/core/Tables.h"
#include "standin/guilds.pb.h"
#include "standin/login/StarterGift.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"

namespace client {
namespace {

constexpr int kMoneyTreeItem = 13;
constexpr int kWinsBeforeTheFiftieth = 49;
constexpr int kFiftyWins = 20301;       // "久经沙场", the campaign tab's first step of its wins.
constexpr int kGoldSpentBefore = 499;   // One short of the first step of the gold spent.
constexpr int kFirstGoldSpent = 50201;  // "出手不凡".
constexpr int kPassedStage = 1010051;

void waitForReply(support::Game& game) {
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
  game.advance(0.3);
}

void openHallAt(support::Game& game, ActMenu menu) {
  game.tap("bottomEntry3");
  game.advance(0.5);
  support::tapHallTab(game, menu);
  game.advance(1);
}

// A player without VIP shakes the money tree as often as the day allows; the day's activity row of the
// money tree is then done.
TEST_F(PlayedAgainJourney, TwoShakesWithoutVipFinishTheDaysMoneyTreeRow) {
  loginAs(players::fresh().atLevel(10).with([](standin::Player& player) {
    player.common().set_money(1000);
    player.common().set_vip_level(0);
  }));
  openHallAt(game, ActMenu::MONEY_TREE);
  for (int shake = 1; shake <= 2; ++shake) {
    game.tap("bn_charge");
    game.waitUntil([shake] { return MoneyTree::getUsedCount() == shake; }, 2, "the shake");
    game.advance(1.5);
  }
  EXPECT_EQ(game.textOf("label_count"), "2/2");
  game.tap("bn_charge");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("add_buy_counts_after_vip_up"))) << "a third shake offers VIP";
  picture("money-tree-no-shakes-left");
  game.tapAt({4, 4});
  game.advance(0.5);

  game.tap("btnHome");
  game.advance(2);
  runningScene().getDisplayContainer().removeAllChildren();
  game.tap("menu_liveness");
  game.advance(0.8);
  // Finished rows come last in the list.
  const std::string name = "item_" + std::to_string(kMoneyTreeItem);
  const auto list = game.node("liveness_items").worldBounds();
  for (int drag = 0; drag < 8 && !game.shows(name); ++drag) {
    game.drag({list.center().x, list.y + 40}, {list.center().x, list.maxY() - 40});
    game.advance(0.5);
  }
  auto& row = game.node(name);
  EXPECT_TRUE(game.showsText("摇动摇钱树"));
  const auto rowTexts = [&row] {
    std::vector<std::string> texts;
    for (const auto& child : row.children()) texts.push_back(support::sight::textOf(*child));
    return texts;
  };
  EXPECT_THAT(rowTexts(), testing::Contains("(2/2)"));
  picture("money-tree-row-done");
}

// A veteran one win short of the fiftieth and one gold short of the first step of the gold spent.
class AchievementBanners : public PlayedAgainJourney {
protected:
  void loginOneWinAndOneGoldShortOfTwoAchievements() {
    loginAs(players::veteran().with([](standin::Player& player) {
      player.deeds().set(cfg::WIN_NORMAL_STAGE, kWinsBeforeTheFiftieth);
      player.deeds().set(cfg::SPEND_GOLD, kGoldSpentBefore);
    }));
  }
  // The fight that finishes the fifty wins' achievement, played to its end and left.
  void winTheFiftiethFight() {
    game.prepareStage(kPassedStage);
    game.tap("btnStartBattle");
    game.fightToTheEnd();
    game.leaveResult();
    game.advance(1);
    ASSERT_TRUE(Achievement::Instance().getAllAchievement().at(kFiftyWins)->canClaim());
  }
};

// A fight finishes an achievement, whose banner waits out the battle; the player claims it before the next
// one comes, and only that next one is congratulated.
TEST_F(AchievementBanners, AnAchievementClaimedAfterTheBattleThatFinishedItIsNotCongratulatedLater) {
  loginOneWinAndOneGoldShortOfTwoAchievements();
  const std::string cheer = _tr("congratulations_to_obtain");
  const std::string fifty = AllConfig::achievement().at(kFiftyWins).name();
  const std::string spent = AllConfig::achievement().at(kFirstGoldSpent).name();

  winTheFiftiethFight();
  EXPECT_FALSE(game.showsText(cheer + fifty)) << "no banner during the battle";

  game.tap("btnHome");
  game.advance(2);
  runningScene().getDisplayContainer().removeAllChildren();
  support::tapBuilding(game, "sprite_chengjiu0");
  game.waitFor("AchievementView", 2);
  game.tap("tab3");
  game.advance(0.5);
  game.tap(*game.node("achievement_" + std::to_string(kFiftyWins)).find("bn_reward"));
  waitForReply(game);
  game.tap("btnHome");
  game.advance(2);

  // The first gold spent on a shake finishes the next achievement.
  openHallAt(game, ActMenu::MONEY_TREE);
  game.tap("bn_charge");
  game.waitUntil([] { return MoneyTree::getUsedCount() == 1; }, 2, "the shake");
  support::tapHallTab(game, ActMenu::ARMY);
  bool sawStale = false;
  for (double waited = 0; waited < 8 && !game.showsText(cheer + spent); waited += 0.1) {
    game.advance(0.1);
    sawStale = sawStale || game.showsText(cheer + fifty);
  }
  EXPECT_TRUE(game.showsText(cheer + spent));
  picture("achievement-banner-after-claim");
  for (double waited = 0; waited < 8; waited += 0.1) {
    game.advance(0.1);
    sawStale = sawStale || game.showsText(cheer + fifty);
  }
  EXPECT_FALSE(sawStale) << "the claimed achievement was congratulated";
}

// An achievement that a fight finished and that the player leaves unclaimed is still congratulated, before
// the next one, once that next one comes.
TEST_F(AchievementBanners, AnAchievementLeftUnclaimedAfterItsBattleIsCongratulatedBeforeTheNextOne) {
  loginOneWinAndOneGoldShortOfTwoAchievements();
  const std::string cheer = _tr("congratulations_to_obtain");
  const std::string fifty = cheer + AllConfig::achievement().at(kFiftyWins).name();
  const std::string spent = cheer + AllConfig::achievement().at(kFirstGoldSpent).name();

  winTheFiftiethFight();

  openHallAt(game, ActMenu::MONEY_TREE);
  game.tap("bn_charge");
  game.waitUntil([] { return MoneyTree::getUsedCount() == 1; }, 2, "the shake");
  std::vector<std::string> shown;
  for (double waited = 0; waited < 10; waited += 0.1) {
    game.advance(0.1);
    for (const auto& banner : {fifty, spent}) {
      if (!game.showsText(banner) || (!shown.empty() && shown.back() == banner)) continue;
      shown.push_back(banner);
      if (banner == fifty) picture("achievement-banner-unclaimed");
    }
  }
  EXPECT_THAT(shown, testing::ElementsAre(fifty, spent));
}

// A player who chose 张辽 finds on his detail the talent that the back of his card names.
TEST_F(PlayedAgainJourney, TheDetailOfEveryGeneralNamesTheTalentThatItsCardNames) {
  loginAs(players::newcomer().with([](standin::Player& player) {
    player.state().set_nick_name("文远旧部");
    standin::StarterGift::give(player, standin::initData(standin::InitData::SecondStarterDrop));
    for (const auto& guide : schema::AllConfig::guide()) player.state().set_newbird_step(guide.id());
  }));
  // The back of a card names the talent by the unit's title; the detail names it as below.
  std::vector<std::string> unlike;
  for (const auto& unit : AllConfig::unit()) {
    const std::string title = CardFormationDetailView::talentTitleOf(unit);
    if (unit.talent() > 0 && (title.empty() || title != unit.equip_name()))
      unlike.push_back(unit.unit_name() + " " + unit.equip_name() + "/" + title);
  }
  EXPECT_THAT(unlike, testing::IsEmpty());

  game.tap("menu_playState");
  game.advance(0.5);
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  game.tap("lineUpItem1");
  game.advance(0.5);
  const auto& card = *game.find<CardFormationDetailView>()->getCurrentShowCard();
  const auto& unit = AllConfig::unit().at(card.getConfigId());
  ASSERT_EQ(unit.unit_name(), "张辽");
  EXPECT_TRUE(game.showsText("「" + unit.equip_name() + "」"));
  picture("talent-on-the-detail");
}

// 关羽's own blade names his talent on his detail and on the back of his card alike.
TEST_F(PlayedAgainJourney, AGeneralWithHisOwnWeaponHasItNamedOnHisDetailAndHisCard) {
  constexpr int kGuanYu = 120502;
  loginAs(players::veteran());
  game.tap("menu_playState");
  game.advance(0.5);
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  game.tap("lineUpItem1");
  game.advance(0.5);
  const auto shown = [this] {
    return &AllConfig::unit().at(game.find<CardFormationDetailView>()->getCurrentShowCard()->getConfigId());
  };
  for (int swipe = 0; swipe < 6 && shown()->unit_root() != kGuanYu; ++swipe) {
    game.drag({320, runningScene().size().height * 0.7f}, {120, runningScene().size().height * 0.7f});
    game.advance(0.5);
  }
  const auto& unit = *shown();
  ASSERT_EQ(unit.unit_root(), kGuanYu);
  const std::string weapon = unit.equip_name();
  EXPECT_TRUE(game.showsText("「" + weapon + "」"));
  picture("own-weapon-on-the-detail");

  game.tap("closeMenuItem");
  game.advance(0.6);
  game.tap("btnClose");
  game.advance(2);
  game.drag({540, 60}, {200, 60});
  game.advance(1);
  game.tap("bottomEntry5");
  game.advance(0.5);
  game.tap("collectionCountry2");
  game.advance(0.3);
  game.tap("collectionGrade5");
  game.advance(0.5);
  const auto& cells = game.find<CardIllustratedView>()->cells();
  const auto his = std::ranges::find_if(cells, [](engine::Node* node) {
    return static_cast<CollectionCardView*>(node)->getData()->getUnitRoot() == kGuanYu;
  });
  ASSERT_NE(his, cells.end());
  game.tap(**his);
  game.advance(0.6);
  game.tapAt({200, 500});
  game.advance(0.6);
  ASSERT_TRUE(game.shows("cardBack"));
  EXPECT_EQ(game.textOf("specialitySkillName"), weapon);
  picture("own-weapon-on-the-card");
}

// The player's guild is led by a made-up player, who answers in the guild's chat but never cheers himself.
TEST_F(PlayedAgainJourney, TheGuildsMadeUpChairmanDoesNotCheerHimselfInItsChat) {
  using Job = Trelvonic::Protocol::GuildMemberRecord;
  constexpr int64_t kGuildId = 9;
  int64_t chairman = 0;
  loginAs(players::veteran().with([&chairman](standin::Player& player) {
    standin::Game& world = player.game();
    // A made-up player whom no guild has taken in.
    const auto inAGuild = [&world](const standin::Player& other) {
      for (const auto& guild : world.shared<record::Guilds>().guild())
        for (const auto& member : guild.member())
          if (member.player().player() == other.id()) return true;
      return false;
    };
    const standin::Player* leader = nullptr;
    for (const standin::Player* other : world.players().all()) {
      if (!leader && other->user().empty() && !other->name().empty() && !inAGuild(*other)) leader = other;
    }
    ASSERT_NE(leader, nullptr);
    chairman = leader->id();
    auto& guild = *world.shared<record::Guilds>().add_guild();
    guild.mutable_base()->set_sync(true);
    guild.mutable_base()->mutable_base()->set_guild_id(kGuildId);
    guild.mutable_base()->mutable_base()->set_guild_name("江东子弟");
    guild.mutable_base()->mutable_base()->set_guild_level(3);
    const auto join = [&guild](const standin::Player& member, Job::Job job) {
      auto& entry = *guild.add_member();
      entry.set_sync(Trelvonic::Protocol::GuildSync::_ADD_);
      entry.mutable_player()->set_player(member.id());
      entry.mutable_player()->set_job(job);
      entry.mutable_player()->set_guild_id(kGuildId);
      *entry.mutable_data() = member.relationRecord();
    };
    join(*leader, Job::CHAIRMAN);
    join(player, Job::ORDINARY);
  }));
  game.waitUntil([] { return Guild::Instance().getSelfHaveGuild(); }, 5, "the guild");
  game.tap("menu_chat");
  game.waitFor("ChatView", 2);
  game.advance(0.5);
  game.tap("btnGuild");
  game.advance(0.5);
  const auto guildLines = [] { return Chat::Instance().getMessagesByChannel(Chat::ChannelGuild).size(); };
  std::vector<std::string> answers;
  for (int round = 0; round < 24; ++round) {
    const size_t before = guildLines();
    game.fill("editInput", "会长在吗");
    game.tap("btnSend");
    game.waitUntil([&] { return guildLines() >= before + 2; }, 15, "the chairman's answer");
    const auto& line = Chat::Instance().getMessagesByChannel(Chat::ChannelGuild).back();
    ASSERT_EQ(line.getPlayer().getId(), chairman);
    answers.push_back(line.getContent());
  }
  EXPECT_THAT(answers, testing::Not(testing::Contains("会长威武！")));
  picture("guild-chat-chairman");
}

// The collection book opens on its first country's one-star generals, as it always has.
TEST_F(PlayedAgainJourney, TheCollectionBookOpensOnTheFirstCountrysOneStarGenerals) {
  loginAs(players::veteran());
  game.drag({540, 60}, {200, 60});
  game.advance(1);
  game.tap("bottomEntry5");
  game.advance(0.5);
  ASSERT_TRUE(navigator().isOn(ControllerType::CARD_ILLUSTRATED_CONTROLLER));
  EXPECT_EQ(game.find<CardIllustratedView>()->listKind(), CardIllustratedView::IllustratedType::CARD);
  picture("collection-first-page");
}

}  // namespace
}  // namespace client
