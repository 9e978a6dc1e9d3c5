/*
 * Plays the exchange of one general for another of its group through the hall's own buttons, then
 * compares what the tab shows with the model and with the server's state. A test logs in with a
 * preset, opens the tab, picks a giver and then a gainer in the picker, and taps the exchange
 * button. The giver has to come first, since the gainers are drawn from its group and the price is
 * worked out from it. The count of exchange requests tells an attempt stopped in the client from
 * one that the server refused.
 */
#include <fmt/format.h>

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/activity/CardReplacement.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/activity/CardListPop.h"
#include "client/view/activity/CardReplace.h"
#include "client/view/component/card/CardHeadView.h"
#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "engine/text/Label.h"
#include "journeys/activity/WelfareJourney.h"
#include "protocol/activity.pb.h"
#include "protocol/inventory.pb.h"
#include "standin/player/Player.h"

namespace client {
namespace {

class ReplacementJourney : public WelfareJourney {
protected:
  // Looked up afresh at each call, and null while the view is not on screen, so the tests also use
  // these two to check that something has opened or closed.
  CardReplace* tab() const { return game.find<CardReplace>(); }
  CardListPop* picker() const { return game.find<CardListPop>(); }
  void openReplacement(const support::players::Preset& preset) {
    loginAs(preset);
    openHall();
    tapTab(ActMenu::CARD_REPLACE);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(selectedMenu(), ActMenu::CARD_REPLACE);
  }
  // The pause lets the picker finish opening or closing before the next lookup.
  void tapAndWait(const std::string& name) {
    game.tap(name);
    game.advance(0.6);
  }
  // Heads are numbered from 1 in the order shown. The touch goes to the portrait inside the head.
  void tapHead(int n) {
    game.tap(game.node<CardHeadView>("pickerHead" + std::to_string(n)).getPortraitNode());
    game.advance(0.6);
  }
  std::string costText() const { return tab()->find<engine::Label>("label_cost")->text(); }
  // Reads the server's own list, so it can disagree with the client's bag.
  bool serverHasCard(int id) {
    const auto& cards = game.serverPlayer().state().card().card();
    return std::ranges::any_of(cards, [id](const proto::Card& card) { return card.id() == id; });
  }
};

TEST_F(ReplacementJourney, AGeneralIsGivenUpForAnotherOfItsGroupAtItsPrice) {
  openReplacement(support::players::veteran());
  EXPECT_EQ(costText(), "");
  picture("replace");

  tapAndWait("btn_startExchange");
  EXPECT_TRUE(game.showsText(_tr("select_replaced_card_firstly")));
  // Both taps give the same message, so time passes between them to keep the first from answering
  // for the second.
  game.advance(2);
  tapAndWait("slot_dst");
  EXPECT_TRUE(game.showsText(_tr("select_replaced_card_firstly")));
  game.advance(2);

  // The givers, a tab for each group that holds one, high to low.
  tapAndWait("slot_src");
  ASSERT_NE(picker(), nullptr);
  // Ordered by group: the first entry belongs to the first tab, its key being the group and its
  // value the cards on offer.
  const auto offered = replacement::getCardsForReplaced();
  EXPECT_EQ(picker()->shownCards().size(), offered.begin()->second.size());
  picture("replace-source-picker");
  // Each tab lists its own group.
  ASSERT_GE(offered.size(), 2u);
  game.tap("tab2");
  game.advance(0.3);
  // Entries count from 0 while the tab names count from 1, so "tab2" is entry 1.
  EXPECT_EQ(picker()->shownEntry(), 1);
  const auto second = std::next(offered.begin());
  ASSERT_EQ(picker()->shownCards().size(), second->second.size());
  for (const CardPtr& card : picker()->shownCards()) EXPECT_EQ(card->getGroupIndex(), second->first);
  game.tap("tab1");
  game.advance(0.3);
  tapHead(1);
  EXPECT_EQ(picker(), nullptr) << "a choice closes the picker";
  const CardPtr source = tab()->source();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->getGroupIndex(), offered.begin()->first);
  // A giver alone shows no price; it appears once the gainer is chosen too.
  EXPECT_EQ(costText(), "");

  // The gainers: the giver's group without the giver's own general.
  tapAndWait("slot_dst");
  ASSERT_NE(picker(), nullptr);
  ASSERT_FALSE(picker()->shownCards().empty());
  for (const CardPtr& card : picker()->shownCards()) EXPECT_NE(card->getUnitRoot(), source->getUnitRoot());
  picture("replace-target-picker");
  tapHead(1);
  const CardPtr target = tab()->target();
  ASSERT_NE(target, nullptr);
  const int64_t price = replacement::getCardReplaceCost(source.get());
  EXPECT_GT(price, 0);
  EXPECT_EQ(costText(), fmt::format("{}", price));
  picture("replace-chosen");

  const int64_t gold = player().getMoney();
  // The new card has the gainer's root and the giver's grade: root 1234 at grade 5 would give
  // 123405.
  const int newConfig = target->getUnitRoot() * 100 + source->getGrade();
  // The player may already own such a card, so the check is for one more than before, not for
  // exactly one.
  const int before = package().getCardNumByConfigId(newConfig);
  tapAndWait("btn_startExchange");
  // The tab drops its giver once the exchange has gone through, which marks the end of the wait.
  game.waitUntil([&] { return tab()->source() == nullptr; }, 2, "the exchange");
  EXPECT_EQ(game.server.countRequests<proto::ReqExchangeActivityCard>(), 1);
  EXPECT_EQ(player().getMoney(), gold - price);
  EXPECT_EQ(package().getCardNumByConfigId(newConfig), before + 1);
  EXPECT_FALSE(serverHasCard(source->getId()));
  EXPECT_EQ(package().getCardById(source->getId()), nullptr) << "the card given up leaves the bag";
  expectPurseAsOnServer();
  EXPECT_EQ(tab()->target(), nullptr);
  EXPECT_EQ(costText(), "");
  picture("replace-done");

  // Everything is forgotten: the button asks for a giver again.
  game.advance(3);
  tapAndWait("btn_startExchange");
  EXPECT_TRUE(game.showsText(_tr("select_replaced_card_firstly")));
  // The count runs over the whole test, so 1 is still the earlier exchange and this tap sent
  // nothing.
  EXPECT_EQ(game.server.countRequests<proto::ReqExchangeActivityCard>(), 1);
}

TEST_F(ReplacementJourney, AnotherGiverForgetsTheGainerAndTheOverviewChoosesNothing) {
  openReplacement(support::players::veteran());
  tapAndWait("slot_src");
  tapHead(1);
  tapAndWait("slot_dst");
  tapHead(1);
  ASSERT_NE(tab()->target(), nullptr);
  tapAndWait("slot_src");
  // Takes a different giver where the group shows more than one. With a single head the same giver
  // is chosen again, and that too must clear the gainer.
  tapHead(picker()->shownCards().size() > 1 ? 2 : 1);
  EXPECT_EQ(tab()->target(), nullptr);
  EXPECT_EQ(tab()->price(), 0);
  EXPECT_EQ(costText(), "");
  EXPECT_EQ(tab()->find("node_dst")->children().size(), 0u) << "the gainer's slot is emptied";

  // A touch beside the frame closes the picker.
  tapAndWait("slot_dst");
  ASSERT_NE(picker(), nullptr);
  game.tapAt({20, 20});
  game.advance(0.6);
  EXPECT_EQ(picker(), nullptr);

  // The event's generals, by group; a head shows the general's card and is not chosen.
  const CardPtr source = tab()->source();
  tapAndWait("btn_cardDetail");
  ASSERT_NE(picker(), nullptr);
  picture("replace-overview");
  tapHead(1);
  game.advance(0.5);
  picture("replace-overview-card");
  EXPECT_EQ(tab()->source(), source);
  EXPECT_EQ(game.server.countRequests<proto::ReqExchangeActivityCard>(), 0);
}

TEST_F(ReplacementJourney, NoGiverForAPlayerWhoseGeneralsAllWorkInMines) {
  openReplacement(support::players::veteran().with([](standin::Player& player) {
    // With every card at work there is nobody to offer, so the slot answers with a message and no
    // picker opens.
    for (auto& card : *player.state().mutable_card()->mutable_card()) card.set_state(proto::Card::MINE_WORK);
  }));
  tapAndWait("slot_src");
  EXPECT_TRUE(game.showsText(_tr("no_exchangeble_card")));
  EXPECT_EQ(picker(), nullptr);
}

TEST_F(ReplacementJourney, TooLittleGoldOffersARechargeAndSendsNothing) {
  openReplacement(support::players::veteran().with([](standin::Player& player) {
    // The client's gold is the sum of money and points, so both must be zero.
    player.common().set_money(0);
    player.common().set_point(0);
  }));
  tapAndWait("slot_src");
  tapHead(1);
  tapAndWait("slot_dst");
  tapHead(1);
  tapAndWait("btn_startExchange");
  EXPECT_TRUE(game.showsText(_tr("money_limit_ask")) || game.showsText(_tr("not enough money")));
  EXPECT_EQ(game.server.countRequests<proto::ReqExchangeActivityCard>(), 0);
  EXPECT_NE(tab()->target(), nullptr) << "the choice stays";
}

// The exchange refused by the server though the tab let it go: the giver went to work in a mine, or the gold
// was spent, elsewhere, with the news on its way as the player taps. The player is told, and both choices and
// the price stay for another try.
class ReplacementJourneyRefused : public ReplacementJourney, public testing::WithParamInterface<int> {};

// The parameter is an index into the table of cases.
TEST_P(ReplacementJourneyRefused, ARefusedExchangeSaysWhyAndKeepsTheChoice) {
  const struct {
    const char* name;
    bool minesTheGiver;  // Else spends the gold.
    const char* says;
  } cases[] = {
      {"giver-in-a-mine", true, "replace_card_group_error"},
      {"gold-spent", false, "money_limit_ask"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  openReplacement(support::players::veteran());
  tapAndWait("slot_src");
  tapHead(1);
  tapAndWait("slot_dst");
  tapHead(1);
  const CardPtr source = tab()->source();
  const CardPtr target = tab()->target();
  ASSERT_NE(target, nullptr);
  const std::string price = costText();

  // Replies are held before the edit so that the client still has its old state when the button is
  // tapped. If the news came first, the tab could stop the exchange itself and no request would
  // reach the server.
  game.server.holdReplies();
  game.editPlayer([&](standin::Player& player) {
    if (each.minesTheGiver) {
      player.inventory().findCard(source->getId())->set_state(proto::Card::MINE_WORK);
    } else {
      player.common().set_money(0);
      player.common().set_point(0);
    }
  });
  game.tap("btn_startExchange");
  game.server.releaseReplies();
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr(each.says)));
  picture("replace-refused-" + std::string(each.name));
  EXPECT_EQ(game.server.countRequests<proto::ReqExchangeActivityCard>(), 1);
  EXPECT_TRUE(serverHasCard(source->getId()));
  EXPECT_EQ(tab()->source(), source);
  EXPECT_EQ(tab()->target(), target);
  EXPECT_EQ(costText(), price);
  // In the gold case this also shows that the news of the spending has arrived: both sides now
  // hold nothing.
  expectPurseAsOnServer();
}
// One index for each row of the table: a new row runs only once its index is listed here, and an
// index beyond the last row would read past the array.
INSTANTIATE_TEST_SUITE_P(Refusals, ReplacementJourneyRefused, testing::Values(0, 1));

}  // namespace
}  // namespace client
