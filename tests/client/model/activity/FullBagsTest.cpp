/*
 * Checks which full bag stands in the way of a list of rewards, and where the question about
 * tidying it leads. firstFullBag looks through the bags in a fixed order, firstFullBagInOrder
 * follows the rewards. offerToTidy is tested apart from both: it takes a bag and puts up a
 * question whose confirmation opens a screen.
 */
#include "client/framework/Localization.h"
#include "client/model/FullBags.h"
#include "client/model/Routes.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using FullBagModel = support::ModelTest;

// The item and card bags are full, the equipment bag is not.
constexpr char kTwoFullBags[] =
    "common { limit { max_item_bag_size: 0 max_backup_card_bag_size: 0 max_equipment_bag_size: 50 } }";

TEST_F(FullBagModel, TheFullBagIsFoundByKindOrInTheRewardsOwnOrder) {
  // With a size of 0 a bag counts as full while it holds nothing.
  logIn(kTwoFullBags);
  const Reward card{kRewardCard, 0, 1};
  const Reward item{kRewardItem, 0, 1};
  const Reward equipment{kRewardEquipment, 0, 1};
  const Reward coins{kRewardCoin, 0, 500};

  EXPECT_EQ(firstFullBag({card, item}), FullBag::Items);
  EXPECT_EQ(firstFullBagInOrder({card, item}), FullBag::Cards);
  // Coins need no bag and the equipment bag has room, so the search goes on to the third reward.
  EXPECT_EQ(firstFullBagInOrder({coins, equipment, item}), FullBag::Items);
  EXPECT_EQ(firstFullBag({coins, equipment}), std::nullopt);
  EXPECT_EQ(firstFullBagInOrder({}), std::nullopt);
}

TEST_F(FullBagModel, EachBagsQuestionOpensThatBag) {
  logIn(kTwoFullBags);
  struct Case {
    FullBag bag;
    const char* text;
    std::optional<bool> cardBagOnEquipment;  // Nothing for the item bag.
  };
  for (const Case& each : {Case{FullBag::Items, "bag is full,clean up?", std::nullopt},
                           Case{FullBag::Cards, "card bag is full,clean up?", false},
                           Case{FullBag::Equipment, "equip bag is full,clean up?", true}}) {
    // The equipment case gets its question too, although that bag has room: offerToTidy does not
    // look at the bag itself.
    offerToTidy(each.bag);
    ASSERT_EQ(prompts.questions.size(), 1u);
    // This is a copy, because clear() destroys the stored question and onConfirm() is called after
    // it.
    const Prompts::Question question = prompts.questions.front();
    prompts.questions.clear();
    EXPECT_EQ(question.text, _tr(each.text));
    EXPECT_EQ(question.confirmNormalFrame, "button-nor-zhengli.png");
    EXPECT_EQ(question.confirmPressedFrame, "button-sel-zhengli.png");
    EXPECT_EQ(question.sceneZ, 100);
    question.onConfirm();
    if (each.cardBagOnEquipment) {
      // Cards and equipment share one screen, and the flag says on which of the two it opens.
      EXPECT_EQ(navigator.take<route::CardBag>().value().equipment, *each.cardBagOnEquipment);
    } else {
      EXPECT_TRUE(navigator.take<route::Bag>().has_value());
    }
  }
}

}  // namespace
}  // namespace client
