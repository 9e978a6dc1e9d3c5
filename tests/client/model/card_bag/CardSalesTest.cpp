/*
 * Sales of cards and equipment are followed from the request to the reply. CardSales sends the ids
 * and shows the spinner; an accepted reply updates the package before listeners hear of it, while
 * a refused one only gives a toast. The tests start from a login with two cards and two pieces of
 * equipment, and compare the package with the prompts afterwards.
 */
#include "client/framework/Localization.h"
#include "client/model/card_bag/CardSales.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "protocol/card_bag.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class CardSalesModel : public support::ModelTest {
protected:
  CardSalesModel() {
    // The two pieces of equipment share a config, so only the id can tell which one was sold.
    logIn(
        "card { card { id: 1 config_id: 12050201 } card { id: 2 config_id: 14010101 } }"
        "equipment { equipment { id: 7 config_id: 31000110 level: 1 } equipment { id: 8 config_id: 31000110 "
        "level: 1 } }");
  }
};

// The sync of a sale is applied whether or not it carries the common part; only the floated gains need it.
TEST_F(CardSalesModel, ASaleThatWentThroughIsAppliedAndFloatsOnlyWhatItGave) {
  int heard = 0;
  cardSales().equipmentSold().connect(this, [&](const CardSales::EquipmentReply&) {
    EXPECT_FALSE(package().getEquipmentById(7)) << "the listener finds the inventory up to date";
    ++heard;
  });
  cardSales().sellEquipment({package().getEquipmentById(7)});
  EXPECT_EQ(takeSent<proto::SellEquipmentToSystem>().at(0).equipment_id(0), 7);
  EXPECT_TRUE(prompts.isLoading);
  // With no common part there is no coin total to compare, so nothing floats, yet piece 7 still
  // goes and one piece remains.
  receive<proto::SellEquipmentToSystemResult>(
      "state: Ok client_sync { equipment { action: Remove object { id: 7 } } }");
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(prompts.gainPlaces.empty());
  EXPECT_EQ(package().getAllEquipments().size(), 1u);

  cardSales().sellCards({package().getCardById(2)});
  // This sync has the common part, so one gain floats, at the offset of -40 and 0, and the card is
  // removed too.
  receive<proto::SellCardToSystemResult>("state: Ok client_sync { common {" + common("coin: 100500") +
                                         "} card { action: Remove object { id: 2 } } }");
  ASSERT_EQ(prompts.gainPlaces.size(), 1u);
  EXPECT_EQ(prompts.gainPlaces[0], (std::pair<float, double>{-40, 0}));
  EXPECT_FALSE(package().getCardById(2));
}

TEST_F(CardSalesModel, ARefusalIsToldAndChangesNothing) {
  // Each refusal has its own text; the last row shows the general one.
  const std::pair<const char*, const char*> cases[] = {{"NoSuchCard", "no such card"},
                                                       {"HasEquipment", "cannot sale card with equip"},
                                                       {"IsActiveCard", "cannot sale battle card"},
                                                       {"IsMineCard", "cannot sale mining card"},
                                                       {"UNKNOWN", "fail to sale"}};
  for (const auto& [word, text] : cases) {
    cardSales().sellCards({package().getCardById(1)});
    // The refusal carries a removal of card 1 on purpose: applying the sync without looking at the
    // state would lose the card.
    receive<proto::SellCardToSystemResult>(std::string("state: ") + word +
                                           " client_sync { card { action: Remove object { id: 1 } } }");
    EXPECT_EQ(prompts.toasts.back(), _tr(text)) << word;
    EXPECT_FALSE(prompts.isLoading);
  }
  EXPECT_TRUE(package().getCardById(1));
  // An empty selection sends nothing, so the count stays at the five requests of the loop.
  cardSales().sellCards({});
  EXPECT_TRUE(takeSent<proto::SellCardToSystem>().size() == 5);
}

}  // namespace
}  // namespace client
