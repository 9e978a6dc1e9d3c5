/*
 * Lays item icons, tips and source popups on the bare table and checks what a touch on them opens,
 * closes or leaves alone. Every test calls start() first, since that puts the table on the running
 * scene. Taps go to fixed places or to node names, so the layout numbers and the taps that follow
 * have to change together.
 */
#include "CardsJourney.h"
#include "client/controller/ControllerFactory.h"
#include "client/model/Routes.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/tips/ItemSourceView.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/widget/Button.h"

namespace {

using namespace client;
using namespace engine;
using testing::HasSubstr;

TEST_F(FrameworkJourneyCards, IconsOfEveryKindOpenTheirTips) {
  start();
  // Each row is a type, an id and a count. The sabre ids pack grade and quality: 632 is grade 63
  // and quality 2, and 1250 is grade 125 and quality 0.
  const RewardList rewards{{kRewardCoin, 0, 123456},
                           {kRewardMoney, 0, 500},
                           {kRewardItem, kSurmountStone, 1},
                           {kRewardItem, kGuanYuChip, 10},
                           {kRewardCard, kGuanYu + 4, 1},
                           {kRewardEquipment, kSabre + 10, 1},
                           {kRewardEquipment, kSabre + 320, 2},
                           {kRewardEquipment, kSabre + 632, 1},
                           {kRewardEquipment, kSabre + 943, 1},
                           {kRewardEquipment, kSabre + 1250, 1}};
  for (int i = 0; const Reward& reward : rewards) {
    // Five icons to a row, 124 apart, with the next row 120 lower. Index 3 lands at 72 + 372 =
    // 444, 860 and index 7 at 320, 740; the taps below rely on these places.
    const Vec2 place{72 + 124 * (i % 5), 860 - 120 * (i / 5)};
    lay(getItemSprite(reward, {.touch = ItemTouch{}}), place);
    lay(make<DropItemView>(reward.configId, reward.count, reward.type), place - Vec2(0, 300));
    ++i;
  }
  lay(make<DropItemView>(kGuanYu + 4, 0, 0, true), {72, 300});
  lay(make<DropItemView>(kSurmountStone, 9), {196, 300}).setShowString("3/5", colors::kRed);
  lay(getItemSprite(GainedItem::picture(resource_icon::kSpirit, 1), {.showCount = true}), {320, 300});
  lay(make<TipPic>(), {444, 300});
  lay(make<TipPic>("", true), {448, 254});
  game.advance(0.1);
  game.picture("framework/item-icons");

  game.tapAt({196, 860});
  game.advance(0.6);
  EXPECT_THAT(game.textOf("tipText"), HasSubstr("元宝"));
  // The bubble must stay within the table's height of 960 though its icon sits near the top; the
  // extra 0.1 allows for rounding.
  EXPECT_LE(game.node("bubble").worldBounds().maxY(), 960.1);
  game.picture("framework/tip-resource");
  game.tapAt({444, 860});
  game.advance(0.6);
  EXPECT_FALSE(game.showsText("元宝")) << "one touch closes the old tip and opens the new";
  EXPECT_THAT(game.textOf("tipText"), HasSubstr("关羽碎片"));
  EXPECT_EQ(game.node("bubble").anchor(), anchor::kBottomRight);
  game.picture("framework/tip-item");
  game.tapAt({568, 860});
  EXPECT_TRUE(game.shows("OrbitCard"));
}

TEST_F(FrameworkJourneyCards, ADropTakesItsTypeFromItsId) {
  start();
  struct Case {
    int id, givenType, type, configId;
    std::string name;
  };
  // The id outweighs the given type: a card's id makes a card even when an item was asked for, and
  // the small id 20 is its own type. Only with id 0 does the given type count, and then it becomes
  // the id of an item.
  for (const Case& one : {Case{0, kRewardMoney, kRewardItem, kRewardMoney, "元宝"},
                          {20, 0, 20, 20, "将魂"},
                          {kGuanYu + 1, kRewardItem, kRewardCard, kGuanYu + 1, "关羽"},
                          {kSabre + 10, 0, kRewardEquipment, kSabre + 10, "环首刀"},
                          {0, kRewardCard, kRewardItem, kRewardCard, ""}}) {
    const auto drop = make<DropItemView>(one.id, 1, one.givenType);
    EXPECT_EQ(std::tuple(drop->getType(), drop->getConfigId(), drop->getName()),
              std::tuple(one.type, one.configId, one.name));
    EXPECT_EQ(drop->childByTag(kItemCountTag), nullptr);
  }
}

TEST_F(FrameworkJourneyCards, TextTipsPointEveryWayAndLetTheClosingTouchThrough) {
  start();
  auto& button = lay(make<Button>("#btn_red.png"), {320, 60});
  int taps = 0;
  button.tapped.connect(this, [&](Button&) { ++taps; });
  for (int i = 0; i < 8; ++i) {
    const auto direction = static_cast<TipDir>(i);
    // Directions 1, 3, 6 and 7 are placed at x 580 and the others at 80, so index 5 goes to 80,
    // 300 and index 6 to 580, 560.
    const bool onRight = i == 1 || i == 3 || i >= 6;
    const float heights[] = {820, 820, 740, 740, 560, 300, 560, 300};
    TipsInfo::showStringTip(
        "兵贵神速。<color><value>65280</>千里袭人</>，辎重多，难以趋利。", *table,
        {.size = {200, 0}, .offset = Vec2(onRight ? 580 : 80, heights[i]), .direction = direction});
  }
  game.advance(0.6);
  game.picture("framework/tip-directions");
  // The button lies away from the tips, so this one touch has to do both: close them and still
  // press it.
  game.tapAt(button.position());
  game.advance(0.2);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(game.shows("bubble"));
}

// A controller that only notes the stage it was entered with, which shows where a source led.
struct CampaignDoor : BaseController {
  void enter(const route::Scenario& route) { stageId = route.stageId; }
  int stageId = 0;
};

TEST_F(FrameworkJourneyCards, TheSourceListLeadsOnlyToStagesThatAreOpen) {
  start();
  ControllerFactory::Instance().add<CampaignDoor, route::Scenario>();
  table->add<ItemSourceView>(kSurmountStone);
  game.picture("framework/item-source");
  // The button toggles the list; the odd number of taps leaves it open for the stages tapped next.
  for (const bool isShown : {true, false, true}) {
    game.tap("bn_source");
    game.advance(0.4);
    EXPECT_EQ(game.shows("source_1"), isShown);
  }
  game.picture("framework/item-source-stages");
  // The closed stage is tried first, while no campaign has been entered and a null controller
  // still proves something.
  game.tap("source_2");
  EXPECT_EQ(ControllerFactory::Instance().getCurController<CampaignDoor>(), nullptr);
  game.tap("source_1");
  EXPECT_EQ(ControllerFactory::Instance().getCurController<CampaignDoor>()->stageId, 1010011);

  // A touch that starts outside but ends on the popup does not close it; a tap wholly outside
  // does.
  game.drag({320, 100}, game.node("node_option").worldBounds().center());
  EXPECT_TRUE(game.shows("ItemSourceView"));
  game.tapAt({320, 100});
  EXPECT_FALSE(game.shows("ItemSourceView"));
}

TEST_F(FrameworkJourneyCards, TheSourcePopupOffersToCombineOnlyWhatCanBe) {
  start();
  auto* popup = table->add<ItemSourceView>(0);
  for (const auto& [id, isOffered] :
       {std::pair{20, false}, {21001001, true}, {kSurmountStone, true}, {22001001, false}}) {
    popup->showTipView(id);
    EXPECT_EQ(game.shows("bn_combine"), isOffered) << id;
  }
  // The old popup goes first, so that the names below can only find the new one's buttons.
  popup->removeFromParent();
  table->add<ItemSourceView>(14040501);
  EXPECT_FALSE(game.node<Button>("bn_combine").isEnabled());
  game.tap("bn_source");
  game.advance(0.4);
  game.picture("framework/item-source-card");
}

}  // namespace
