/*
 * Creates the nodes for a battle's cells, cards, walls and boss bar, adds them to the battle
 * screen and keeps pointers to them. layOut and bringInWalls fill the maps from the battle model,
 * and the finders read them without changing them. The pointers do not own the nodes: clear
 * forgets them and takes nothing off the screen.
 */
#include "client/view/battle/board/BattlePieces.h"

#include "base/Log.h"
#include "client/model/battle/Battle.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/board/BattleBossInfoView.h"
#include "client/view/battle/board/BattleFieldView.h"
#include "client/view/battle/token/BattleCardView.h"
#include "client/view/battle/token/BattleWallView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr float kOffScreen = 100;
constexpr double kSlideSeconds = 0.5;

template <class Key, class View>
View* lookUp(const std::map<Key, View*>& views, Key key) {
  // Uses find because operator[] would add a null entry for a missing key.
  const auto found = views.find(key);
  return found == views.end() ? nullptr : found->second;
}

template <class View>
std::vector<View*> listOf(const std::map<int, View*>& views) {
  std::vector<View*> list;
  // A map runs in key order, so the list is sorted by cell or card index.
  for (const auto& [key, view] : views) list.push_back(view);
  return list;
}

}  // namespace

void BattlePieces::slideIn(Node& view, BattleSide side) {
  const bool isAbove = side == BattleSide::Red;
  const float toEdge = BattleConfig::BattleFieldHeight / 2.0f;
  // Starts 100 points past the edge, and ends half the field's height from the centre.
  view.setPosition(screenCenter().x, isAbove ? screenSize().height + kOffScreen : -kOffScreen);
  view.run(moveTo(kSlideSeconds, screenCenter() + Vec2(0, isAbove ? toEdge : -toEdge)));
}

void BattlePieces::layOut(Battle& battle) {
  for (const auto& [cell, field] : battle.getFields()) {
    auto* view = _cells[cell] = _screen.addChild(make<BattleFieldView>(field, battle), battle_z::kCells);
    view->setPosition(cellPoint(cell));
  }
  battle.makeSureCardsPos();
  for (const auto& [index, card] : battle.getCards()) {
    BattleCardView* token = BattleCardView::addTo(_screen, &_screen, card);
    // Cards without a token are left out, so that tokenOn and attackers can use the stored
    // pointers unchecked.
    if (token) _tokens[index] = token;
  }
}

void BattlePieces::bringInWalls(const Battle& battle) {
  for (const BattleSide side : {BattleSide::Red, BattleSide::Blue}) {
    const BattleWallPtr wall = battle.getWallByIndex(side);
    // In a boss battle red gets no wall; the boss bar below slides into that place.
    if (!wall || (side == BattleSide::Red && battle.getIsBossBattle())) continue;
    _walls[side] =
        _screen.addChild(make<BattleWallView>(wall, battle.getViewConfig(), &_screen), battle_z::kPieces);
    slideIn(*_walls[side], side);
  }
  if (battle.getBoss()) {
    _bossBar = _screen.addChild(make<BattleBossInfoView>(battle.getBoss()), battle_z::kPieces);
    slideIn(*_bossBar, BattleSide::Red);
  }
}

void BattlePieces::clear() {
  _cells.clear();
  _tokens.clear();
  _walls.clear();
  _bossBar = nullptr;
  _activeToken = nullptr;
}

BattleFieldView* BattlePieces::cell(int cell) const { return lookUp(_cells, cell); }
BattleCardView* BattlePieces::token(int cardIndex) const { return lookUp(_tokens, cardIndex); }
BattleWallView* BattlePieces::wall(BattleSide side) const { return lookUp(_walls, side); }
std::vector<BattleFieldView*> BattlePieces::cells() const { return listOf(_cells); }
std::vector<BattleCardView*> BattlePieces::tokens() const { return listOf(_tokens); }

BattleCardView* BattlePieces::tokenOn(int cell) const {
  // Asks the card for its position at the time of the call, so the map needs no update when a card
  // moves.
  for (const auto& [index, token] : _tokens) {
    if (token->getData()->getPos() == cell) return token;
  }
  return nullptr;
}

std::vector<BattleCardView*> BattlePieces::attackers() const {
  auto list = tokens();
  // The list is a copy; the map keeps the tokens that are dropped here.
  std::erase_if(list, [](const BattleCardView* token) { return !token->getData()->getIsMySide(); });
  return list;
}

void BattlePieces::updateBossBar() {
  if (_bossBar) _bossBar->updateView();
}

}  // namespace client
