/*
 * Edits a formation as a list of battle tokens and checks its rules. load() turns a saved slot
 * into tokens, the editing methods change them, and entries() turns them back into a formation.
 * For a defender, cells are mirrored on the way in and again on the way out. place() and remove()
 * also write the tower's live slot, while move() and setLeader() touch the tokens alone. place()
 * checks no rule itself, so refusalToToggle() has to be asked first.
 */
#include "client/model/formation/FormationDraft.h"

#include <set>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/tower/Bable.h"
#include "config/card.pb.h"
#include "config/player.pb.h"

namespace client {
namespace {

constexpr int kLargestLineUp = 8;
constexpr double kTowerMaxHp = 100;

Formation& towerSlot() {
  return BattleFormation::Instance().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE);
}

bool isOwn(const BattleCardPtr& token) { return token->getOwnerType() == CardOwnerType::Self; }

}  // namespace

BattleFormation::Cards FormationDraft::candidates(BattleIndex slot, CardOwnerType owner) {
  BattleFormation::Cards cards = BattleFormation::Instance().getCardsByBattleFormationIdx(slot, owner);
  const bool isTower = slot == proto::BATTLE_INDEX_BABLE;
  // The tuples compare field by field, largest first. In the tower living cards lead, even before
  // placed ones. The config id is negated so that the smaller comes first: of two otherwise equal
  // cards 12 and 30, -12 is greater than -30 and card 12 leads.
  std::ranges::stable_sort(cards, std::greater(), [isTower](const CardPtr& card) {
    return std::tuple(isTower && card->getBableIsAlive(), card->tempSelected, card->getPos(),
                      card->getMaxGrade(), card->getGrade(), card->getLevel(), -card->getConfigId());
  });
  return cards;
}

// A level beyond the table, which only a damaged record brings, has the places of the nearest level that it
// has: of the top level above it, of the first below it.
int FormationDraft::cardLimit() {
  const auto& levels = AllConfig::charlevel();
  const auto* row = levels.atOrBelow(player().getLevel());
  if (!row) row = levels.empty() ? nullptr : &*levels.begin();
  // An empty table gives 0, and refusalToToggle() then turns down every card that is not placed
  // yet.
  return row ? row->unit_slot_unlock() : 0;
}

void FormationDraft::load(BattleIndex slot, bool isAttacker) {
  _slot = slot;
  _isAttacker = isAttacker;
  _tokens.clear();
  const CardList cards = isTower() ? Bable::Instance().getAllCards() : package().getAllCards();
  for (const FormationEntry& entry : BattleFormation::Instance().getCardsFormationByBattleIndex(slot)) {
    const auto card = std::ranges::find(cards, entry.card, &Card::getId);
    if (card == cards.end()) continue;
    (*card)->setIsBoss(entry.leader > 0);
    addToken(*card, turnPos(entry.pos));
  }
}

void FormationDraft::addToken(const CardPtr& card, int cell) {
  const auto token = std::make_shared<BattleCard>();
  token->initAttrById(card->getConfigId());
  token->setId(card->getId());
  token->setType(static_cast<PbTroopType>(AllConfig::unit().at(card->getConfigId()).unit_type()));
  // The leader mark is read off the card, which is why load() sets it there before calling.
  token->setIsPrimary(card->getIsBoss());
  token->setOwnerType(card->getOwnerType());
  token->setGroup(BattleSide::Blue);
  token->setAngry(0);
  token->setOrgCard(card);
  token->setPos(cell);
  if (isTower()) {
    token->setMaxHp(kTowerMaxHp);
    // Tower health is shown on a scale of 100: a share of half kWholeShare gives 50. The double
    // factor comes first, so the division keeps its fraction.
    token->setHp(kTowerMaxHp * card->getCardHpperByHpType(Card::CardHpTypeBable) / BattleCard::kWholeShare);
  }
  _tokens.push_back(token);
}

BattleCardPtr FormationDraft::tokenOn(int cell) const {
  const auto found = std::ranges::find(_tokens, cell, &BattleCard::getPos);
  return found == _tokens.end() ? nullptr : *found;
}

// Any token whose owner is not Self counts as a friend's.
BattleCardPtr FormationDraft::friendToken() const {
  const auto found = std::ranges::find_if_not(_tokens, isOwn);
  return found == _tokens.end() ? nullptr : *found;
}

int FormationDraft::ownCost() const {
  int cost = 0;
  for (const BattleCardPtr& token : _tokens) cost += isOwn(token) ? token->getLeadCost() : 0;
  return cost;
}

bool FormationDraft::hasOwnCard() const { return std::ranges::any_of(_tokens, isOwn); }

bool FormationDraft::hasOneLeader() const {
  return std::ranges::count_if(_tokens, &BattleCard::getIsPrimary) == 1;
}

// Equal roots collapse in the set: tokens with roots 5, 5 and 9 leave two entries, and 2 < 3
// reports twins.
bool FormationDraft::hasTwins() const {
  std::set<int> generals;
  for (const BattleCardPtr& token : _tokens) generals.insert(token->getUnitRoot());
  return generals.size() < _tokens.size();
}

FormationEntry FormationDraft::entryOf(const BattleCard& token) const {
  // turnPos() serves both load() and this way back, so mirrorCell() must be its own inverse.
  return {token.getId(), turnPos(token.getPos()), token.getIsPrimary() ? 1 : 0, token.getOwnerType()};
}

Formation FormationDraft::entries() const {
  Formation formation;
  for (const BattleCardPtr& token : _tokens) formation.push_back(entryOf(*token));
  return formation;
}

FormationDraft::Refusal FormationDraft::refusalToToggle(const Card& candidate) const {
  if (isTower() && !candidate.getBableIsAlive()) return _tr("selected_card_is_dead");
  // Toggling a placed card takes it off, so the limits below do not concern it.
  if (candidate.tempSelected) return {};
  if (const int limit = cardLimit(); std::ssize(_tokens) >= limit) {
    return limit < kLargestLineUp ? _tr("playstated_max_%{count}_current", {{"count", limit}})
                                  : _tr("playstated_max_%{count}_all", {{"count", limit}});
  }
  // With 14 spent, an own candidate costing 5 and a leadership of 16, 14 + 5 - 16 = 3 points are
  // missing. At exactly 0 the card still fits.
  if (const int missing = ownCost() + candidate.getLeadCost() - player().getLeadShip(); missing > 0)
    return _tr("need_more%{count}_leader_ship", {{"count", missing}});
  if (std::ranges::count(_tokens, candidate.getUnitRoot(), &Card::getUnitRoot) > 0)
    return _tr("cannot_set_two_same_battle_card");
  if (candidate.getOwnerType() == CardOwnerType::Friend && friendToken()) return _tr("only1friend_for_help");
  return {};
}

void FormationDraft::place(const CardPtr& candidate) {
  // The search climbs from the first own cell without testing the end of the range, so a free own
  // cell must exist.
  int cell = ownCells().first;
  while (tokenOn(cell)) ++cell;
  addToken(candidate, cell);
  if (!isTower()) return;
  // An entry with the same card id is overwritten rather than joined by a second one. The new
  // token is the last, as addToken() appends.
  const auto known = std::ranges::find(towerSlot(), candidate->getId(), &FormationEntry::card);
  (known == towerSlot().end() ? towerSlot().emplace_back() : *known) = entryOf(*_tokens.back());
}

void FormationDraft::remove(const Card& candidate) {
  // Both id and owner must match, so a friend's card with the same id as an own one stays.
  const auto isIt = [&](int id, CardOwnerType owner) {
    return id == candidate.getId() && owner == candidate.getOwnerType();
  };
  std::erase_if(_tokens,
                [&](const BattleCardPtr& token) { return isIt(token->getId(), token->getOwnerType()); });
  if (isTower())
    std::erase_if(towerSlot(), [&](const FormationEntry& e) { return isIt(e.card, e.ownerType); });
}

void FormationDraft::move(BattleCard& token, int cell) {
  // The occupant moves first, while the token still has its old cell. Moving from 5 to an occupied
  // 8 sends the other token to 5, then this one to 8.
  if (const BattleCardPtr other = tokenOn(cell)) other->setPos(token.getPos());
  token.setPos(cell);
}

void FormationDraft::setLeader(const BattleCard& leader) {
  // Compared by address: pass one of the draft's own tokens, as a copy would leave no leader at
  // all.
  for (const BattleCardPtr& token : _tokens) token->setIsPrimary(token.get() == &leader);
}

}  // namespace client
