/*
 * Checks the toast that the player reads when the server refuses to improve a card. The state word
 * of a reply is turned into a text by a shared handler, which star-up replies go through with one
 * word of their own. Texts are compared after translation with _tr, so the tables here hold the
 * keys and not what is seen on screen.
 */
#include "client/framework/Localization.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/Surmount.h"
#include "protocol/enhance.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;

class EnhanceRefusals : public support::ModelTest {
protected:
  EnhanceRefusals() { logIn(); }
};

// What a refused skill-up, star-up or rebirth reads as, word by word.
TEST_F(EnhanceRefusals, EachWordOfACardOperationReadsAsItsOwnText) {
  // Several words may share a text, as NeedMoreCoin and NotEnoughCurrency do. Similar words may
  // also differ: NoSuchCardId has its own text, while NoSuchCard reads as a system error.
  const std::pair<const char*, const char*> words[] = {{"NoSuchCardId", "no such card"},
                                                       {"NoSuchItem", "no such book"},
                                                       {"SkillCouldNotGrowup", "is max skill level"},
                                                       {"NeedMoreItem", "not enough books"},
                                                       {"NeedMoreCoin", "not enough coin"},
                                                       {"NotEnoughCurrency", "not enough coin"},
                                                       {"NeedCardLevel", "poor level"},
                                                       {"NeedMoreCard", "has no eatable cards"},
                                                       {"NoSuchConsumedCard", "no_such_consumed_card"},
                                                       {"ConsumedCardIsActive", "consumed_card_is_active"},
                                                       {"ConsumedCardInMine", "working card can not eaten"},
                                                       {"ConsumedCardIdWrong", "wrong_consumed_card"},
                                                       {"NeedMoreBagCell", "card bag is full"},
                                                       {"IsActiveCard", "battle_card_cannot_dismantled"},
                                                       {"HasEquipmentInCard", "equip_card_cannot_dismantled"},
                                                       {"IsMineCard", "working_card_cannot_dismanted"},
                                                       {"ErrorExpCard", "exp_card_cannot_dismantled"},
                                                       {"NoSuchCard", "system error"}};
  for (const auto& [word, text] : words) {
    // The handler is static and needs no request before it, so the word alone decides the text.
    Enhance::handleErrorCode(word);
    // Taking the toasts empties the list, so each word must give exactly one toast, with nothing
    // left over from the word before.
    EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr(text))) << word;
  }
}

// A star-up short of its items names the materials, not the books; its other words read as above.
TEST_F(EnhanceRefusals, ARefusedStarUpSaysWhatIsMissing) {
  // NeedMoreItem is the word that differs from the table above; the other two show that the rest
  // still falls through to the shared texts.
  const std::pair<const char*, const char*> words[] = {{"NeedMoreItem", "not enough material"},
                                                       {"NeedCardLevel", "poor level"},
                                                       {"NotEnoughCurrency", "not enough coin"}};
  for (const auto& [word, text] : words) {
    // Goes through the real reply, as the exception for materials belongs to star-up and not to
    // the shared handler. The std::string is needed because two C strings cannot be joined with a
    // plus.
    receive<proto::CardTurnbackResult>(std::string("state: ") + word);
    EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr(text))) << word;
  }
}

}  // namespace
}  // namespace client
