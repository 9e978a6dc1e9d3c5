/*
 * Draws one cell of the board: a ground picture, a terrain picture above it and, on request, a
 * dropped chest. Whether the cell is locked is settled once in the constructor, while setData can
 * change the terrain later.
 */
#include "client/view/battle/board/BattleFieldView.h"

#include "base/Log.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/Battle.h"
#include "client/model/hub/GameData.h"
#include "config/battle.pb.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kLockedPicture = 3034005;
constexpr int kDropAnimation = 5020131;
constexpr int kDropZ = 99;
constexpr int kOpenOpacity = 150;
// The first column is always open.
constexpr Feature kColumnGates[] = {Feature::BattleColumn1, Feature::BattleColumn2, Feature::BattleColumn3};

bool isLocked(int cell, const Battle& battle) {
  if (settings().BATTLE_TEST_OPEN || !battle.getBattleView() || battle.getIsLocalPlay()) return false;
  // The column is the remainder of the cell number: with four columns, cell 6 is in column 2 and
  // asks for kColumnGates[1]. The test for column > 0 has to come first, or the index would be -1.
  const int column = cell % BattleConfig::BattleFieldCol;
  return column > 0 && kPlayingCells.contains(cell) &&
         !gameData().checkSystemOpenCondition(kColumnGates[column - 1], false);
}

SpriteFrame terrainPicture(PbFieldType terrain, const cfg::BattleThemeConfig& theme) {
  // An empty frame means no terrain picture. Wall is not expected on a cell, so it is logged as
  // well.
  switch (terrain) {
    case PbFieldType::Hill: return _resFrame(theme.hill());
    case PbFieldType::Forest: return _resFrame(theme.forest());
    case PbFieldType::Tower: return _resFrame(theme.tower());
    case PbFieldType::Wall: base::log::error("Invalid field type:{}", static_cast<int>(terrain)); return {};
    default: return {};
  }
}

}  // namespace

BattleFieldView::BattleFieldView(BattleFieldPtr field, const Battle& battle)
    : _isLocked(field && isLocked(field->getPos(), battle)) {
  // The field is tested for null and read for the lock before it is moved away below. A cell
  // without a field counts as unlocked and gets no terrain.
  auto* ground = add<Sprite>(_resFrame(_isLocked ? kLockedPicture : battle.getViewConfig().empty()));
  if (!_isLocked) ground->setOpacity(kOpenOpacity);
  setSize(ground->size());
  _terrain = add<Sprite>();
  if (field) setData(std::move(field), battle);
}

void BattleFieldView::setData(BattleFieldPtr field, const Battle& battle) {
  _field = std::move(field);
  _terrain->setFrame(terrainPicture(_field->getType(), battle.getViewConfig()));
}

Task<> BattleFieldView::playDropItem() {
  const Res chest = _res(kDropAnimation);
  // Without a chest to show, the task ends at once and the caller does not wait.
  if (!chest.showIn(*this, {}, kDropZ)) co_return;
  co_await wait(chest.duration);
  chest.node->removeFromParent();
}

}  // namespace client
