/*
 * Checks how the card soul model keeps its selections of chips and cards in step with the
 * inventory, and how it handles the replies to melting and rebirth. Each test starts from a login
 * with two cards of one general and a stack of five chips, selects some of them, sends a request
 * and feeds the reply in as protobuf text. No page is open, so whatever is applied, dropped or
 * toasted is the model's own doing.
 */
#include "client/framework/Localization.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/soul/CardSoul.h"
#include "config/card.pb.h"
#include "protocol/soul.pb.h"
#include "schema/AllConfig.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

constexpr int kGuanYu = 12050201;
constexpr int kGuanYuChip = 20302502;

class CardSoulModel : public support::ModelTest {
protected:
  // The ids inside the text repeat kGuanYu and kGuanYuChip as digits and have to change together
  // with them. Cards 1 and 2 share a config id, so only their own ids tell them apart.
  static constexpr const char* kState =
      "card { card { id: 1 config_id: 12050201 } card { id: 2 config_id: 12050201 } }"
      "item { item { id: 7 type_id: 20302502 count: 5 } }";
  CardSoulModel() { logIn(kState); }
};

// Selections outlive a login, which makes every card and stack anew: what is still owned is carried over to
// the new objects, what is gone is dropped, and no count exceeds the pieces held.
TEST_F(CardSoulModel, SelectionsFollowTheInventoryThroughALogin) {
  // The pointer is to the stack of the first login; the next login makes another object for the
  // same id 7.
  auto chip = package().getPropsById(7);
  chip->setSelectedCount(5);
  cardSoul().setRefinedChips({chip});
  cardSoul().setRebornCards({package().getCardById(2)});
  cardSoul().setRefinedCards({package().getCardById(1), package().getCardById(2)});

  // Card 2 is missing and the stack has shrunk from 5 to 3, so the selected count of 5 has to come
  // down to 3.
  logIn("card { card { id: 1 config_id: 12050201 } } item { item { id: 7 type_id: 20302502 count: 3 } }");
  const PropsList chips = cardSoul().getRefinedChips();
  ASSERT_EQ(chips.size(), 1u);
  // Compares pointers, not ids: holding on to the old stack would pass a check of the id and still
  // show stale counts.
  EXPECT_EQ(chips[0], package().getPropsById(7)) << "the stack of the new inventory";
  EXPECT_EQ(chips[0]->getSelectedCount(), 3);
  EXPECT_TRUE(cardSoul().getRebornCards().empty()) << "card 2 is no longer owned";
  const CardList cards = cardSoul().getRefinedCards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0], package().getCardById(1));
  // The mark sits on the card object, and the new card starts without it, so the model has to set
  // it again.
  EXPECT_TRUE(cards[0]->isSelected);

  // With the whole stack gone the selection is empty, and a melt asked for now must not reach the
  // server.
  logIn("card { card { id: 1 config_id: 12050201 } }");
  EXPECT_TRUE(cardSoul().getRefinedChips().empty());
  cardSoul().refineChips();
  EXPECT_TRUE(takeSent<proto::ReqJianghun>().empty()) << "nothing is sent for chips that have gone";
}

// No page listens: the model applies the sync once and drops the melted selection itself.
TEST_F(CardSoulModel, ASuccessfulMeltIsAppliedWithoutItsPage) {
  auto chip = package().getPropsById(7);
  chip->setSelectedCount(2);
  cardSoul().setRefinedChips({chip});
  cardSoul().refineChips();
  const auto sent = takeSent<proto::ReqJianghun>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_id(0).id(), 7);
  EXPECT_EQ(sent[0].item_id(0).count(), 2);
  // The sync states the 3 chips that remain of 5 after melting 2, not the number removed.
  receive<proto::ReqJianghunResult>(
      "result: Success client_sync { item { action: Update object { id: 7 type_id: " +
      std::to_string(kGuanYuChip) + " count: 3 } } }");
  EXPECT_EQ(package().getPropsById(7)->getCount(), 3);
  EXPECT_TRUE(cardSoul().getRefinedChips().empty());
  // The count on the stack is cleared along with the list; otherwise 2 of the remaining 3 would
  // still look chosen.
  EXPECT_EQ(package().getPropsById(7)->getSelectedCount(), 0);
  EXPECT_FALSE(prompts.isLoading);
}

// A refusal leaves the selection alone, which is also what lets the loop ask again on each pass
// without selecting anew. A word the model does not know falls back to the system error.
TEST_F(CardSoulModel, EveryRefusalIsToldAndKeepsTheSelection) {
  const std::pair<const char*, std::string> cases[] = {
      {"NoSuchCardInBackupGroup", _tr("no such card")},
      {"NoSuchItemInItemBag", _tr(Strings::SOUL_NO_SUCH_CHIP)},
      {"WorkInMine", _tr(Strings::SOUL_CANNOT_REFINE_WORKING_CARD)},
      {"NotEnoughCurrency", _tr("not enough coin")},
      {"UNKNOWN", _tr("system error")}};
  cardSoul().setRefinedCards({package().getCardById(1)});
  for (const auto& [word, text] : cases) {
    cardSoul().refineCards();
    receive<proto::ReqJianghunResult>(std::string("result: ") + word);
    EXPECT_EQ(prompts.toasts.back(), text) << word;
    EXPECT_EQ(cardSoul().getRefinedCards().size(), 1u) << word;
  }
}

// A rebirth answered after its popup has gone is still applied, and the selection goes with the card.
TEST_F(CardSoulModel, ARebirthIsAppliedWithoutItsPopupAndRefusalsNameTheirCurrency) {
  cardSoul().setRebornCards({package().getCardById(1)});
  cardSoul().rebirth(*package().getCardById(1));
  ASSERT_EQ(takeSent<proto::SmeltCard>().at(0).card_id(0), 1);
  receive<proto::SmeltCardResult>("state: NotEnoughCurrency");
  // The currency a rebirth costs is set by the general's own row, so the expected text is read
  // from there instead of being fixed here.
  const auto* unit = schema::AllConfig::unit().find(kGuanYu);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(prompts.toasts.back(), _tr(unit->currency_type() == 1 ? "not enough coin" : "not enough money"));
  receive<proto::SmeltCardResult>("state: IsMineCard");
  EXPECT_EQ(prompts.toasts.back(), _tr("working_card_cannot_dismanted"));
  EXPECT_EQ(cardSoul().getRebornCards().size(), 1u);

  // Keeps the card object alive after the sync has removed it from the inventory, as an open popup
  // would.
  const CardPtr held = package().getCardById(1);
  cardSoul().rebirth(*held);
  // The first request was taken above, so this counts just the second.
  EXPECT_EQ(takeSent<proto::SmeltCard>().size(), 1u);
  receive<proto::SmeltCardResult>("state: Ok client_sync { card { action: Remove object { id: 1 } } }");
  EXPECT_FALSE(package().getCardById(1));
  EXPECT_TRUE(cardSoul().getRebornCards().empty());

  // The popup still holds the card that has gone: it is not sent again.
  cardSoul().rebirth(*held);
  // The card is looked up in the inventory again before sending; holding a pointer to it does not
  // make it owned.
  EXPECT_TRUE(takeSent<proto::SmeltCard>().empty());
}

// NODE matches no chip, and calling without a grade is the same as asking for all of them.
TEST_F(CardSoulModel, ChipCandidatesFollowTheGrade) {
  EXPECT_TRUE(CardSoul::getChipsForRefinedList(ChipGrade::NODE).empty());
  EXPECT_EQ(CardSoul::getChipsForRefinedList(), CardSoul::getChipsForRefinedList(ChipGrade::GRADE_ALL));
  const int grade = package().getPropsById(7)->getMaxGrade();
  EXPECT_EQ(CardSoul::getChipsForRefinedList(ChipGrade{grade}).size(), 1u);
  // Picks a grade that is sure to differ from the chip's own: 2 if that is 1, and 1 otherwise.
  EXPECT_TRUE(CardSoul::getChipsForRefinedList(ChipGrade{grade == 1 ? 2 : 1}).empty());
}

}  // namespace
}  // namespace client
