/*
 * Sends the chosen books for one card and keeps the state needed to show the change afterwards.
 * The ability is recorded at sending, the skill's level and progress when the reply arrives, and
 * the card id noted by send links the two steps.
 */
#include "client/model/enhance/EnhanceSkillUp.h"

#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "protocol/enhance.pb.h"

namespace client {

EnhanceSkillUp::EnhanceSkillUp() : _skillUp(this, &EnhanceSkillUp::onReply) {}

void EnhanceSkillUp::send(const Card& card, const std::vector<SkillBooks::Entry>& books) {
  proto::UpdateCardSkillExperience request;
  request.set_card_id(card.getId());
  for (const auto& [id, count] : books) {
    auto* book = request.add_book();
    book->set_id(id);
    book->set_count(count);
  }
  // onReply looks the card up by this id, since it takes nothing from the reply itself.
  _cardId = card.getId();
  _abilityBefore = getBattleAbilityForCards(package().getBattleCards());
  _skillUp.send(request);
}

std::string_view EnhanceSkillUp::wordOf(const Reply& reply) {
  return proto::CardResult::State_Name(reply.state());
}

// Runs before the sync is applied: what the skill was is read here, for the bar that runs up from it.
void EnhanceSkillUp::onReply(const Reply&) {
  // Starting afresh drops the previous values: if the card or its skill is gone, level and percent
  // stay 0.
  _before = {.cardId = _cardId};
  const auto card = package().getCardById(_cardId);
  if (const Skill* skill = card ? card->getSkill() : nullptr) {
    _before.level = skill->getLevel();
    _before.percent = skill->getExpPercentByLeve(skill->getLevel(), skill->getExperience());
  }
}

}  // namespace client
