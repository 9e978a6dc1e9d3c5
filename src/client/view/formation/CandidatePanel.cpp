/*
 * Shows the cards to choose from in a table of two-card columns that scrolls sideways, with the
 * draft's cost and count beside it. showCandidates fetches the cards for a slot and owner, fits
 * the table to their number and reloads it, and the table then has its columns filled on demand. A
 * touch is traced to the upper or lower tile and passed on through tapped; the panel itself does
 * not alter the draft.
 */
#include "client/view/formation/CandidatePanel.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/formation/FormationDraft.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/formation/BattleFormationCardView.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

struct Place {
  int tag;
  Vec2 position;
};
// The tags must differ, because a touched column finds its tile again by tag alone.
constexpr Place kUpper{433, {54, 238}};
constexpr Place kLower{434, {54, 96}};
constexpr Size kColumnSize{128, 0};
constexpr int kRows = 2;
constexpr int kCardsInView = 8;
// From the panel's centre.
constexpr Vec2 kRowBorder{0, -23};
constexpr int kFirstCandidateComponent = 105001;

}  // namespace

CandidatePanel::CandidatePanel(bool isTower) : _owner(isTower ? CardOwnerType::Self : CardOwnerType::All) {
  LayoutBinding binding(*this);
  binding.outlet("candidates", _list)
      .on("ownCardsHandler", [this] { selectOwner(CardOwnerType::Self); })
      .on("friendCardsHandler", [this] { selectOwner(CardOwnerType::Friend); });
  _layout = addChild(Layouts::Instance().load("CandidatePanel.ccbi", binding));
  // centreColumns resizes and moves the list, so the layout's own measures are kept here to reckon
  // from.
  _listArea = _list->size();
  _listX = _list->position().x;
  _layout->get<Node>("towerTabs").setVisible(isTower);
  _layout->get<Button>("tabOwnCards").setSelected(true);
  // Counts the cards for which getCradIsWorkState is false. The arrows appear from the ninth such
  // card on and are not reckoned again later.
  const auto idle = std::ranges::count(package().getAllCards(), false, &Card::getCradIsWorkState);
  _layout->get<Node>("arrows").setVisible(idle > kCardsInView);

  // Adding one before halving rounds up, so five candidates make three columns, the last with one
  // tile.
  _list->setSource(this, {.count = [this] { return static_cast<int>(_candidates.size() + 1) / kRows; },
                          .cellSize = kColumnSize,
                          .fill = [this](TableCell& column, int index) { fillColumn(column, index); }});
  _list->cellTouched.connect(this, &CandidatePanel::onColumnTouched);
  _list->scrolled.connect(this, &CandidatePanel::holdAtStart);
}

void CandidatePanel::selectOwner(CardOwnerType owner) {
  _owner = owner;
  _layout->get<Button>("tabOwnCards").setSelected(owner == CardOwnerType::Self);
  _layout->get<Button>("tabFriendCards").setSelected(owner == CardOwnerType::Friend);
  // The tabs are shown only in the tower, so its slot can be named outright.
  showCandidates(proto::BATTLE_INDEX_BABLE);
}

void CandidatePanel::showCandidates(BattleIndex slot) {
  _list->scrollToStart();
  _slot = slot;
  _candidates = FormationDraft::candidates(slot, _owner);
  centreColumns();
  _list->reloadData();
}

// A few candidates stand in the middle of the panel rather than leave its right side bare.
void CandidatePanel::centreColumns() {
  const float used = static_cast<float>((_candidates.size() + 1) / kRows) * kColumnSize.width;
  // Five candidates need three columns, 384 in all; in a list area 600 wide the table then moves
  // right by 108. With no candidates it keeps the full width instead of shrinking to nothing.
  const float width = used > 0 ? std::min(used, _listArea.width) : _listArea.width;
  _list->setSize({width, _listArea.height});
  _list->setPositionX(_listX + (_listArea.width - width) / 2);
}

void CandidatePanel::fillColumn(TableCell& column, int index) {
  column.removeAllChildren();
  // Column 2 starts at index 4: its upper tile is named candidate_5 and registered as component
  // 105005. An odd number of candidates leaves the last lower place empty.
  size_t next = index * kRows;
  for (const Place& place : {kUpper, kLower}) {
    if (next >= _candidates.size()) return;
    const CardPtr& card = _candidates[next];
    card->setIsBoss(false);
    auto* tile = column.addChild(make<BattleFormationCardView>(card, _slot), {}, place.tag);
    tile->setName("candidate_" + std::to_string(next + 1));
    tile->setPosition(place.position);
    _registNewBirdComponent(kFirstCandidateComponent + static_cast<int>(next++), tile);
  }
}

void CandidatePanel::onColumnTouched(TableCell& column) {
  // The lock is lifted before the signal goes out, because the listener may set it again for the
  // next step of the guide.
  _isScrollLocked = false;
  // The table reports only the column, so the height at which the touch began decides the row. The
  // border is turned into world coordinates to match the touch.
  const Place& place = _list->touchStart().y > toWorld(kRowBorder).y ? kUpper : kLower;
  if (Node* tile = column.childByTag(place.tag)) tapped.emit(static_cast<BattleFormationCardView&>(*tile));
}

void CandidatePanel::holdAtStart() {
  // Going back is a scroll too.
  if (!std::exchange(_isScrollLocked, false)) return;
  _list->scrollToStart();
  // Set again only after the scroll back, so the list is held through further scrolls until a tap
  // or setScrollLocked lets go.
  _isScrollLocked = true;
}

void CandidatePanel::showTotals(const FormationDraft& draft) {
  const int leadShip = player().getLeadShip();
  // A cost equal to the limit is still within it: 30/30 shows the normal label, 31/30 the other.
  // Both labels get the text and one of them is hidden.
  const bool isOver = draft.ownCost() > leadShip;
  for (const auto& [name, isShown] : {std::pair{"labelCost", !isOver}, {"labelCostOver", isOver}}) {
    auto& label = _layout->get<BitmapLabel>(name);
    label.setText(std::to_string(draft.ownCost()) + "/" + std::to_string(leadShip));
    label.setVisible(isShown);
  }
  _layout->get<Label>("labelCount")
      .setText(_tr("playstated%{current_count}%{max_count}",
                   {{"current_count", static_cast<int>(draft.tokens().size())},
                    {"max_count", FormationDraft::cardLimit()}}));
}

}  // namespace client
