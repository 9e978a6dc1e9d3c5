/*
 * Lists enemies with an attack button on each row, the last element first. Filling a row stores a
 * copy of the enemy; a tap takes the target's id from that copy and hands it to the expedition
 * controller, at once or after a question if the player is still under protection. The screen's
 * empty picture follows the list.
 */
#include "client/view/expedition/EnemyList.h"

#include <cmath>

#include "client/common/Clock.h"
#include "client/config/GameInitConfig.h"
#include "client/controller/expedition/ExpeditionController.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/view/expedition/ExpeditionView.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadScale = 0.65f;
constexpr int kPlainHead = 3012502;

}  // namespace

EnemyListItem::EnemyListItem(ExpeditionView& screen, float width)
    : BaseView("ExpeditionEnemyListItem"), _screen(screen) {
  LayoutBinding binding(*this);
  binding.on("onAttackClickHandler", this, &EnemyListItem::onAttackClickHandler);
  _layout = addChild(Layouts::Instance().load("ExpeditionEnemyListItem.ccbi", binding));
  // The row spans its cell, with the board in the middle, so that it rests at the cell's corner.
  setSize({width, _layout->size().height});
  _layout->setPositionX((width - _layout->size().width) / 2);
  _layout->get<TextNode>("labelLevelCaption").setText(_tr("level") + ":");
  _layout->get<TextNode>("labelDesc").setText(_tr("attack_you"));
  // setEnemy never touches the time and the protection sprite, so what is set here holds however
  // often the row is filled.
  _layout->get<TextNode>("labelTime").setText("");
  _layout->get("spriteProtect").setVisible(false);
}

void EnemyListItem::setEnemy(const PVPBaseData& enemy) {
  _enemy = enemy;
  _layout->get<TextNode>("labelName").setText(enemy.getPlayerName());
  _layout->get<TextNode>("labelLevel").setText(std::to_string(enemy.getLevel()));
  Node& head = _layout->get("nodeHead");
  head.removeAllChildren();
  // An enemy without a head id leaves the place empty; ids of 1 and below get the plain picture.
  if (enemy.hasHeadId()) {
    const int headId = enemy.getHeadId();
    if (Node* picture = _res(headId > 1 ? headId : kPlainHead).showIn(head)) picture->setScale(kHeadScale);
  }
}

void EnemyListItem::onAttackClickHandler() {
  if (!_enemy) return;
  const int64_t target = _enemy->getPlayerId();
  ExpeditionController& controller = _screen.getDelegate();
  // Holds the id by value, since the answer may come after the row has been filled with another
  // enemy; the fight then still goes to the player who was tapped.
  const auto attack = [&controller, target] {
    controller.checkPvpFight(target, ExpeditionConfig::challengeTypeEnemy);
  };
  const auto& self = controller.model().getSelfPvpBaseData();
  // The player's own protection is what counts here, not the enemy's. At the very second it ends
  // the comparison is false and the attack starts without a question; so it does when there is no
  // own record yet.
  if (self && Clock::Instance().getCurServerUtcTime() < self->getProtectTime()) {
    Prompts::Question question{.text = _tr("revenge_protect_will_invalid")};
    question.onConfirm = {this, attack};
    return prompts().ask(std::move(question));
  }
  attack();
}

EnemyList::EnemyList(ExpeditionView& screen, std::vector<PVPBaseData> enemies)
    : BaseView("EnemyList"), _screen(screen) {
  const Size area = screen.canvas().size();
  setSize(area);
  _table = add<TableView>(area);
  _table->setName("expeditionEnemies");
  const int rowsPerPage = static_cast<int>(std::ceil(area.height / ConfigListCellHeight));
  _table->setSource(this, {.count = [this] { return static_cast<int>(_enemies.size()); },
                           .cellSize = Size{area.width, ConfigListCellHeight},
                           .fill =
                               [this, width = area.width, rowsPerPage](TableCell& cell, int index) {
                                 auto& item = cell.reuse<EnemyListItem>(_screen, width);
                                 // Counts back from the end: with 3 enemies, row 0 shows element
                                 // 2.
                                 item.setEnemy(_enemies[_enemies.size() - 1 - index]);
                                 UIHelper::showScrollListView(item, index, rowsPerPage,
                                                              static_cast<int>(_enemies.size()));
                               }});
  // Must come last: it reloads the table, which has to exist and have its source by now.
  setEnemys(std::move(enemies));
}

void EnemyList::setEnemys(std::vector<PVPBaseData> enemies) {
  _enemies = std::move(enemies);
  _table->reloadData();
  _screen.setEmptyImgVisible(_enemies.empty());
}

}  // namespace client
