/*
 * Puts the player's own cards on a preview board. Most modes take the package's battle cards,
 * while the tower takes the cards of its saved slot that can still climb. Cards are built by one
 * shared function, and then each path settles their cells. The tower path can also save a
 * formation, so setting up a preview may change stored state.
 */
#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/battle/FightRequests.h"
#include "client/model/battle/Placement.h"
#include "client/model/battle/PreviewCards.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/tower/Bable.h"
#include "config/tower.pb.h"

namespace client::preview {
namespace {

// Null when the card has no place in the slot, which addClimbers takes as not chosen.
const FormationEntry* findEntry(BattleIndex slot, const Card& card) {
  const Formation& entries = BattleFormation::Instance().getCardsFormationByBattleIndex(slot);
  const auto entry = std::ranges::find(entries, card.getId(), &FormationEntry::card);
  return entry == entries.end() ? nullptr : &*entry;
}

BattleCardPtr makeOwnCard(const CardPtr& source, bool isAttacker) {
  auto card = makeCard(source->getConfigId());
  if (!card) return nullptr;
  const auto side = isAttacker ? BattleSide::Blue : BattleSide::Red;
  card->setOwnerType(source->getOwnerType());
  card->setId(source->getId());
  card->setLevel(source->getLevel());
  card->setPos(source->getPosition());
  card->setOrgCard(source);
  card->setGroup(side);
  card->setOriginalGroup(side);
  // Here "my side" means the attacking side: a defending player's own cards get false, and
  // savePlacement would pass over them.
  card->setIsMySide(isAttacker);
  card->setIsPrimary(source->getIsBoss());
  showStats(*card, *source, player().getTalentProperties());
  return card;
}

void addLineUp(BattleBoard& board, bool isAttacker) {
  std::vector<BattleCardPtr> cards;
  std::vector<int> cells;  // In the attacker's frame.
  for (const auto& source : package().getBattleCards()) {
    auto card = makeOwnCard(source, isAttacker);
    if (!card) continue;
    // A position of 0 or less means that the card has no cell yet, so it takes the first one free
    // among the cards before it.
    cells.push_back(card->getPos() > 0 ? card->getPos() : firstFreeCell(kAttackerCells, cells));
    cards.push_back(std::move(card));
  }

  // Mirrored only now, because the free cells above were sought in the attacker's half.
  if (!isAttacker) std::ranges::transform(cells, cells.begin(), mirrorCell);
  const CellRange half = isAttacker ? kAttackerCells : kDefenderCells;
  for (size_t i = 0; i < cards.size(); ++i) {
    // Cells of later cards count as taken too, so a stray card does not land on one of them while
    // the half has room.
    if (!half.contains(cells[i])) cells[i] = firstFreeCell(half, cells);
    cards[i]->setPos(cells[i]);
    board.appendCard(cards[i]);
  }
}

// Places the candidates that stand in the slot and can still climb, and tells whether there were any.
bool addClimbers(BattleBoard& board, const CardList& candidates, BattleIndex slot) {
  // A card must be above the level in row 1: if that says 30, cards from level 31 on may climb.
  const int lowestLevel = AllConfig::bable_init().at(1).card_level() + 1;
  bool hasAny = false;
  for (const auto& source : candidates) {
    const FormationEntry* entry = findEntry(slot, *source);
    if (!entry || !source->getBableIsAlive() || source->getLevel() < lowestLevel) continue;
    const auto card = makeOwnCard(source, true);
    if (!card) continue;
    // Replaces the position and leader mark that makeOwnCard copied from the source, since the
    // slot has its own.
    card->setPos(entry->pos);
    card->setIsPrimary(entry->leader == 1);
    // Works on the hit points that makeOwnCard has just set, so it must follow that call.
    wound(*card, source->getCardHpperByHpType(Card::CardHpTypeBable));
    board.appendCard(card);
    hasAny = true;
  }
  return hasAny;
}

// The first climb starts with the first attack formation, which becomes the tower's.
void addTowerLineUp(BattleBoard& board) {
  Bable& tower = Bable::Instance();
  // One placed card is enough to keep the tower's own slot in use.
  if (addClimbers(board, tower.getAllCards(), proto::BATTLE_INDEX_BABLE)) return;
  if (tower.getHaveUsedDefaultBattleFormation()) return;
  // The switch to the attack formation happens once. If the tower's slot later yields no card that
  // can climb, the board stays without own cards.
  tower.setHaveUsedDefaultBattleFormation(true);
  addClimbers(board, tower.getCardsForBattle(false), proto::BATTLE_INDEX_NORMAL_1);
  // Cells are settled before the save, because savePlacement stores each card's cell as it stands
  // on the board.
  board.makeSureCardsPos();
  savePlacement(board, proto::PVE_BABLE);
}

}  // namespace

void setupSelfCards(BattleBoard& board, proto::FightType type, bool isAttacker) {
  // The player attacks in the tower whatever `isAttacker` says, so it is not passed on.
  if (type == proto::PVE_BABLE)
    addTowerLineUp(board);
  else
    addLineUp(board, isAttacker);
}

}  // namespace client::preview
