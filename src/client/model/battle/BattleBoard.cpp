/*
 * Holds the state of the battlefield and fills it in one of two ways. For a replay, accept
 * replaces cards, cells, walls, theme and boss with what a record describes. For a preview,
 * clearForPreview empties the board, and appendCard, setTerrain and useThemeOfStage fill it again.
 * makeSureCardsPos works on the cards present at that moment, so it has to follow the last
 * appendCard. Clearing for a preview leaves the theme, the result and the map numbers as they
 * were.
 */
#include "client/model/battle/BattleBoard.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/battle/Placement.h"
#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "protocol/battle.pb.h"

namespace client {
namespace {

using Record = proto::NormalBattleResult;

constexpr int kBossBattleType = 1;

template <class Map>
typename Map::mapped_type findIn(const Map& map, typename Map::key_type key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

std::optional<BattleResultType> resultTypeOf(Record::Outcome::Type word) {
  switch (word) {
    case Record::Outcome::BlueGroupWin: return BattleResultType::BlueGroupWin;
    case Record::Outcome::RedGroupWin: return BattleResultType::RedGroupWin;
    case Record::Outcome::TooMuchRound: return BattleResultType::TooMuchRound;
    default: return std::nullopt;
  }
}

}  // namespace

BattleBoard::BattleBoard() { resetFields(); }

BattleCardPtr BattleBoard::getCardByIndex(int index) const { return findIn(_cards, index); }
BattleFieldPtr BattleBoard::getFieldByIndex(int cell) const { return findIn(_fields, cell); }
BattleWallPtr BattleBoard::getWallByIndex(BattleSide side) const { return findIn(_walls, side); }

const cfg::BattleThemeConfig& BattleBoard::getViewConfig() const {
  return AllConfig::battletheme().at(_themeId);
}

void BattleBoard::accept(const Record& record) {
  _cards.clear();
  for (const auto& entry : record.cards()) {
    // A skipped card leaves a gap in the indexes, so getCardByIndex gives null for it when an
    // event names it.
    if (!kPlayingCells.contains(entry.init_pos())) {
      base::log::warning("Card {} stands on {}, which is no playing cell", entry.index(), entry.init_pos());
      continue;
    }
    (_cards[entry.index()] = std::make_shared<BattleCard>())->accept(entry);
  }

  resetFields();
  for (const auto& entry : record.fields()) setTerrain(entry.init_pos(), entry.type());

  _walls.clear();
  for (const auto& entry : record.walls()) {
    const auto side = static_cast<BattleSide>(entry.group());
    _walls[side] = std::make_shared<BattleWall>(side, entry.level(), entry.hp());
  }

  _result = resultTypeOf(record.result().result_type());
  _mapId = record.map_id();
  _mapLevel = record.map_level();
  useThemeOfStage(_mapId);
  // Comes after the cards are filled in, because it marks those that belong to the boss.
  acceptBoss(record);
}

void BattleBoard::acceptBoss(const Record& record) {
  _boss = nullptr;
  _isBossBattle = record.battle_type() == kBossBattleType;
  if (!_isBossBattle) return;

  // The same number picks the entry in the players list and names the side whose cards are marked,
  // even when that entry is absent.
  const int side = record.boss_group();
  if (side >= 0 && side < record.players_size())
    _boss = std::make_shared<BattleBoss>(record.players(side));
  else
    base::log::warning("The record does not describe the boss of side {}", side);
  for (const auto& [index, card] : _cards) card->setIsBoss(card->getGroup() == static_cast<BattleSide>(side));
}

void BattleBoard::clearForPreview(int redWallLevel) {
  _cards.clear();
  resetFields();
  // Numbers the playing cells from 1: cell 4 becomes 1 and cell 27 becomes 24.
  for (const auto& [cell, field] : _fields) field->setIndex(cell - kPlayingCells.first + 1);
  _walls = {{BattleSide::Blue, std::make_shared<BattleWall>(BattleSide::Blue, kPreviewWallLevel, 0)},
            {BattleSide::Red, std::make_shared<BattleWall>(BattleSide::Red, redWallLevel, 0)}};
  _boss = nullptr;
  _isBossBattle = false;
}

void BattleBoard::resetFields() {
  // Overwrites every playing cell with a new field, so terrain set earlier is gone and no key has
  // to be erased.
  for (int cell = kPlayingCells.first; cell <= kPlayingCells.last; ++cell)
    _fields[cell] = std::make_shared<BattleField>(cell);
}

void BattleBoard::appendCard(BattleCardPtr card) {
  const int index = static_cast<int>(_cards.size()) + 1;
  card->setIndex(index);
  _cards[index] = std::move(card);
}

void BattleBoard::setTerrain(int cell, int terrain) {
  if (const auto field = getFieldByIndex(cell))
    field->setType(static_cast<PbFieldType>(terrain));
  else
    base::log::warning("Ignored terrain on {}, which is no playing cell", cell);
}

void BattleBoard::useThemeOfStage(int stageId) {
  const auto* stage = AllConfig::stage().find(stageId);
  // The theme changes only to one that the table contains; otherwise the previous one stays, which
  // keeps the lookup in getViewConfig valid.
  if (stage && AllConfig::battletheme().contains(stage->background())) _themeId = stage->background();
}

void BattleBoard::makeSureCardsPos() {
  // A working copy of the positions in index order, walked in step with the cards; the cards
  // themselves move only in the last loop.
  std::vector<int> cells;
  for (const auto& [index, card] : _cards) cells.push_back(card->getPos());

  auto cell = cells.begin();
  for (const auto& [index, card] : _cards) {
    // An attacking card on 18 gets a free cell from 4 to 15, while one on 9 stays. The choice goes
    // straight into the list, so the next search counts it as taken.
    if (card->getIsMySide() && !kAttackerCells.contains(*cell)) *cell = firstFreeCell(kAttackerCells, cells);
    ++cell;
  }
  spreadDoubledCells(cells);

  cell = cells.begin();
  for (const auto& [index, card] : _cards) card->setPos(*cell++);
}

}  // namespace client
