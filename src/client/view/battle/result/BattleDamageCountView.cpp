/*
 * Sets the damage of both sides' cards next to each other, row by row, as dealt or as taken. The
 * constructor sorts the record's cards into two lists, loads the layout and hands the table
 * callbacks that read those lists. Both tabs go through buildList, which finds the largest value
 * before it reloads the table, because the bars of both sides are measured against it. After a
 * review, a different set of buttons shows, and leaveReview picks the screen that follows.
 */
#include "client/view/battle/result/BattleDamageCountView.h"

#include "client/controller/ControllerFactory.h"
#include "client/controller/battle/BattleController.h"
#include "client/model/WayBack.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/view/battle/result/DamageEntry.h"
#include "client/view/component/popup/ChatPopup.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/battle.pb.h"
#include "shell/account/UserLogin.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr int kListPriority = -256;
constexpr Size kRowSize{590, 85};
// Tokens overhang their row, and headdresses rise above the first.
constexpr float kFootroom = 6;
constexpr float kHeadroom = 20;

}  // namespace

BattleDamageCountView::BattleDamageCountView(std::shared_ptr<const proto::NormalBattleResult> record,
                                             bool isReview, bool isLocalFight)
    : ModalPopup("BattleDamageCountView", kPriority),
      _record(std::move(record)),
      _isLocalFight(isLocalFight) {
  for (const auto& entry : _record->cards()) {
    const auto card = std::make_shared<BattleCard>();
    card->accept(entry);
    (card->getGroup() == BattleSide::Blue ? _ownCards : _enemyCards).push_back(card);
  }
  // The longer side sets the number of rows: five own cards against three make five rows, the last
  // two with an own entry only.
  const int rowCount = static_cast<int>(std::max(_ownCards.size(), _enemyCards.size()));

  LayoutBinding binding(*this);
  binding.outlet("node_container", _list)
      .outlet("title_damage_out", _titleDamageOut)
      .outlet("title_damage_bear", _titleDamageBear)
      .outlet("btnDamageOut", _btnDamageOut)
      .outlet("btnDamageBear", _btnDamageBear)
      .on("damageOutHandler", [this] { selectTab(Tab::DamageOut); })
      .on("damageBearHandler", [this] { selectTab(Tab::DamageBear); })
      .on("closeHandler", this, &ModalPopup::close)
      .on("replayHandler", this, &BattleDamageCountView::replayHandler)
      .on("leaveHandler", [this] { leaveReview(); });
  // Loading fills the members bound above, so _list, the titles and the buttons can't be used
  // before this line.
  Layout& layout = loadLayout(binding);
  layout.get<Node>("btnClose").setVisible(!isReview);
  layout.get<Node>("reviewButtons").setVisible(isReview);

  _list->setTouchPriority(kListPriority);
  _list->setSource(
      this,
      {.count = [rowCount] { return rowCount; },
       .sizeOf = [](int row) { return Size(kRowSize.width, kRowSize.height + (row == 0 ? kHeadroom : 0)); },
       .fill = [this](TableCell& cell, int row) { fillRow(cell, row); }});
  // The arrow shows when the rows outgrow the list: four rows need 4 * 85 + 20 = 360.
  layout.get<Node>("spriteArrow").setVisible(rowCount * kRowSize.height + kHeadroom > _list->size().height);
  buildList();
}

void BattleDamageCountView::selectTab(Tab tab) {
  // exchange stores the new tab and returns the old one, so a tap on the tab already shown
  // rebuilds nothing.
  if (std::exchange(_tab, tab) != tab) buildList();
}

void BattleDamageCountView::buildList() {
  const bool isOut = _tab == Tab::DamageOut;
  _titleDamageOut->setVisible(isOut);
  _titleDamageBear->setVisible(!isOut);
  _btnDamageOut->setEnabled(!isOut);
  _btnDamageBear->setEnabled(isOut);
  // Starts again from zero, or the other tab's maximum could survive and shorten the bars. It must
  // be final before reloadData, since fillRow passes it on.
  _largest = 0;
  for (const auto* side : {&_ownCards, &_enemyCards}) {
    for (const BattleCardPtr& card : *side) _largest = std::max(_largest, damageOf(*card));
  }
  _list->reloadData();
}

int64_t BattleDamageCountView::damageOf(const BattleCard& card) const {
  return _tab == Tab::DamageOut ? card.getDamageOut() : card.getDamageBear();
}

void BattleDamageCountView::fillRow(Node& row, size_t index) const {
  // A cell may come back with the entries of an earlier row, so it is emptied before it is filled.
  row.removeAllChildren();
  for (const auto* side : {&_ownCards, &_enemyCards}) {
    if (index >= side->size()) continue;
    const BattleCardPtr& card = (*side)[index];
    row.add<DamageEntry>(card, damageOf(*card), _largest)->setPositionY(kFootroom);
  }
}

void BattleDamageCountView::replayHandler() {
  if (auto* controller = ControllerFactory::Instance().getCurController<BattleController>())
    controller->startReviewBattleWithResult(_record);
}

void BattleDamageCountView::leaveReview() const {
  if (const auto* centre = shell::UserLogin::find(); centre && _isLocalFight) return centre->gameExit();
  BattleReportShare& share = BattleReportShare::Instance();
  // The chat mark is used up here, so that the next review doesn't lead back to the chat as well.
  if (share.getIsFromChat()) {
    share.setIsFromChat(false);
    navigator().go(route::Home{});
    ChatPopup::show(ChatChannel::World);
  } else if (share.getReviewFightType() == proto::PVP_NORMAL) {
    goBackTo(route::Expedition{.isChallenge = false});
  } else if (share.getReviewFightType() == proto::PVE_NORMAL) {
    goBackTo(route::Scenario{});
  } else {
    goBackTo(route::RankMatch{.showReports = true});
  }
}

}  // namespace client
