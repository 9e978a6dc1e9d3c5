#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "client/common/Consts.h"
#include "client/model/item/Card.h"

namespace client {

// The rules of improving a card, and the card chosen on the skill-up screen.
class Enhance : public base::Service<Enhance> {
public:
  // What the player holds of one material of a star-up.
  struct Material {
    int iconId = 0;
    int count = 0;
    int instanceId = 0;  // Of the stack, or of the last idle copy of a card.
  };
  // One place to get something; for the kinds that are stages, the value is the stage's id.
  struct Source {
    SourceType kind;
    int value = 0;
    bool operator==(const Source&) const = default;
  };

  // Entering and leaving the enhance screens.
  void init();
  void exit() { _skillCard.reset(); }

  const CardPtr& getSkillCard() const { return _skillCard; }
  void setSkillCard(CardPtr card) { _skillCard = std::move(card); }
  // The cards whose skill is below its cap, none of them ticked.
  static CardList getCardsForSkillUp();

  // Both take null, and neither looks at the coins.
  static bool isCardCanSurmounted(const Card* card);
  static bool canSkillUpForCard(const Card* card);
  // Nothing for a card without a recipe.
  static std::optional<Card::Readiness> getSurmountInfoByCard(const Card& card);
  static Material getIconNumByType(int kind, int configId, int raisedCardId);

  static std::vector<Source> getMaterialSource(int configId);
  static bool getHasChipForCard(int cardConfigId);

  // Toasts the refusal of a skill-up, a star-up or a rebirth, given by the name of its state.
  static void handleErrorCode(std::string_view word);

private:
  CardPtr _skillCard;
};

}  // namespace client
