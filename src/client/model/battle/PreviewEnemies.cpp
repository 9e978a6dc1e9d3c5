/*
 * Builds the enemy side of a preview from the info of a fight check. Opposing players' cards get
 * their level, equipment and talents from the check, while monsters get their figures from the
 * monster table. In the tower, monsters then lose what earlier tries took from them. Those that
 * remain go onto the board at the cells the check names.
 */
#include <algorithm>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/battle/PreviewCards.h"
#include "client/model/tower/Bable.h"
#include "config/battle.pb.h"
#include "protocol/battle.pb.h"

namespace client::preview {
namespace {

BattleCardPtr makeOpponent(const proto::CardPosition& entry, const TalentProperties& talents) {
  auto card = makeCard(entry.config());
  if (!card) return nullptr;
  card->setLevel(entry.level());
  for (const auto& record : entry.equip()) {
    const auto piece = Equipment::create(record);
    // Skips a piece that could not be created or that is assigned to no card.
    if (piece && record.card_id() != 0) card->setEquipment(piece->getEquipType(), piece);
  }
  // The card is its own source here, so its level and equipment must be set before this.
  showStats(*card, *card, talents);
  return card;
}

BattleCardPtr makeMonster(int monsterId) {
  const auto* monster = AllConfig::monster().find(monsterId);
  if (!monster) {
    base::log::warning("Left a card out of the preview: there is no monster {}", monsterId);
    return nullptr;
  }
  auto card = makeCard(monster->unit());
  if (!card) return nullptr;
  // Replaces the species and troop that makeCard took from the unit, so it has to come after that
  // call.
  card->setSpecies(monster->unit_type());
  card->setType(static_cast<PbTroopType>(monster->unit_type()));
  // Taken from the table as they are; no talents are added to a monster.
  card->setHpFix(monster->hp_fix());
  card->setAttackFix(monster->atk_fix());
  // With an unknown skill id the card keeps what makeCard gave it.
  if (AllConfig::cardskill().contains(monster->skill())) {
    Skill skill;
    skill.initBySkillId(monster->skill());
    card->setSkill(skill);
  }
  return card;
}

// The tower's monsters keep the wounds of earlier tries. False for one that has fallen.
bool applyTowerWounds(BattleCard& monster) {
  const auto& wounded = Bable::Instance().getHpInfo().target_card_info();
  const auto entry =
      std::ranges::find(wounded, monster.getConfigId(), &proto::BableHpInfo::TargetCard::card_id);
  // No entry means that the monster is unhurt, so it keeps its full hit points.
  if (entry == wounded.end()) return true;
  wound(monster, entry->card_hp_per());
  return entry->card_hp_per() > 0;
}

}  // namespace

void addEnemies(BattleBoard& board, const proto::FightErrorBS2CS::Info& check) {
  const proto::FightType type = check.fighttype();
  // Only in these two modes do the targets describe another player's cards; in the others each
  // entry names a monster.
  const bool isAgainstPlayer = type == proto::PVP_NORMAL || type == proto::PVP_RANK_MATCH;
  const std::vector<int> talentIds(check.talent_skill().begin(), check.talent_skill().end());
  const auto talents = PlayerTalents::getTalentPropertiesByTalentIdsList(talentIds);

  for (const auto& entry : check.target()) {
    const auto card = isAgainstPlayer ? makeOpponent(entry, talents) : makeMonster(entry.monster());
    // The order matters: a null card must be caught before its wounds are applied. That call also
    // changes the card, and it runs for the tower alone. A share of 0 leaves the monster out.
    if (!card || (type == proto::PVE_BABLE && !applyTowerWounds(*card))) continue;
    card->setIsBoss(type == proto::PVE_BOSS || type == proto::PVE_GUILD);
    card->setPos(entry.pos());
    if (entry.has_config()) card->setInfoId(entry.config());
    card->setIsMySide(false);
    board.appendCard(card);
  }
}

}  // namespace client::preview
