/*
 * Runs the formation editor by joining the candidate panel, the board and the buttons around one
 * shared draft. updateView loads a saved slot into the draft, a tap on a candidate or a drag on
 * the board changes it, and saveBattleFormation sends its entries to the model. The model's
 * signals lead back here, to a redraw, a guided move or the end of a save. Whether the editor is a
 * popup or a full screen decides its backdrop, the slots it offers and the way out.
 */
#include "client/view/formation/BattleFormationView.h"

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/WayBack.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/FightExit.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/board/BattleFieldView.h"
#include "client/view/battle/board/BattlePieces.h"
#include "client/view/battle/token/BattleWallView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/formation/BattleFormationCardView.h"
#include "client/view/formation/BattleFormationListView.h"
#include "client/view/formation/CandidatePanel.h"
#include "client/view/formation/FormationBoard.h"
#include "client/view/formation/SlotPictures.h"
#include "client/view/notice/NoticeView.h"
#include "config/battle.pb.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -512;
constexpr int kBackdropOpacity = 168;
constexpr float kPanelOffset = 215;
constexpr std::pair<int, const char*> kGuideComponents[] = {
    {105101, "btnSaveFormation"}, {105102, "btnLoadFormation"}, {105104, "btnLeaveFormation"}};

// Only the player's own cards count, so a living card lent by a friend does not make this true.
// With no cards at all the result is false.
bool hasLivingClimber() {
  return std::ranges::any_of(Bable::Instance().getAllCards(), [](const CardPtr& card) {
    return card->getOwnerType() == CardOwnerType::Self && card->getBableIsAlive();
  });
}

}  // namespace

BattleFormationView::BattleFormationView(bool isAttacker, BattleIndex slot, bool isPopMode)
    : BaseView("BattleFormationView"),
      _battleInformationIdx(slot),
      _selfIsAttacker(isAttacker),
      _selfOrgIsAttacker(isAttacker),
      _isPopMode(isPopMode) {
  // As a popup it lets the battle screen's own field show through.
  if (!_isPopMode) addBattlefield();
  _panel = add<CandidatePanel>(isTower());
  _panel->tapped.connect(this, &BattleFormationView::toggleCandidate);
  _board = add<FormationBoard>(_draft, kPriority);
  // Picking a leader saves at once, but with staysOpen set, so a popup remains for further
  // changes.
  _board->leaderPicked.connect(this, [this] { saveBattleFormation(true); });
  // Undoes what tipMoveCard did to the buttons, then lets the guide take its next step.
  _board->guidedMoveMade.connect(this, [this] {
    showButtons(true);
    _executeNewBird();
  });
  addControls();
  BattleFormation& model = BattleFormation::Instance();
  listen(model.redrawn(), [this] { updateView(); });
  listen(model.saved(), &BattleFormationView::onSaved);
  listen(model.cardMoveTipped(), &BattleFormationView::tipMoveCard);
  if (isTower())
    listen(Bable::Instance().helpCardChanged(), [this] { updateView(proto::BATTLE_INDEX_BABLE); });

  setTouchPriorityWithin(*this, kPriority);
  // Each touch that gets this far is swallowed, so that a popup does not let it through to what
  // lies behind. Over the battle screen it also hides that screen's own cards, which
  // popModleCloseHandler shows again.
  listenToTouches(*this, {.priority = kPriority, .swallows = true, .began = [this](const Touch&) {
                            if (BattleView* screen = getDelegate()) screen->setSelfCardsVisible(false);
                            return true;
                          }});
}

void BattleFormationView::addBattlefield() {
  add<ColorLayer>(colors::kBlack.withAlpha(kBackdropOpacity))->setScale(2);
  const Battle backdrop(Battle::Kind::Backdrop);
  _res(backdrop.getViewConfig().bg()).showIn(*this, screenCenter());
  for (const auto& [cell, field] : backdrop.getFields())
    add<BattleFieldView>(field, backdrop)->setPosition(cellPoint(cell));
  // The wall belongs to a defender's field, so an attacker's backdrop is finished here.
  if (_selfIsAttacker) return;
  Node* wall = add<BattleWallView>(std::make_shared<BattleWall>(BattleSide::Red), backdrop.getViewConfig());
  BattlePieces::slideIn(*wall, BattleSide::Red);
}

void BattleFormationView::addControls() {
  LayoutBinding binding(*this);
  binding
      .on("saveHandler",
          [this] {
            _executeNewBird();
            saveBattleFormation();
          })
      .on("leaderHandler", this, &BattleFormationView::setLeaderCard)
      .on("loadHandler", this, &BattleFormationView::loadFormationHandler)
      .on("backHandler", this, &BattleFormationView::backHandler);
  _controls = addChild(Layouts::Instance().load("BattleFormationView.ccbi", binding));
  // Without this button the list cannot take a tower's editor to another slot. The panel's tabs
  // and the listener for lent cards were chosen once, in the constructor, and rely on that.
  _controls->get<Node>("btnLoadFormation").setVisible(!isTower());
}

void BattleFormationView::onEnter() {
  // The constructor only builds the parts; the draft is first filled here.
  updateView(_battleInformationIdx);
  for (const auto& [id, button] : kGuideComponents)
    _registNewBirdComponent(id, &_controls->get<Node>(button));
  if (BattleView* screen = getDelegate()) screen->showButtons(false);
  // The field's near row stands across the ticker's band, and the whole field must stay in view; over the
  // battle screen the ticker is hidden already.
  if (!_isPopMode) _tickerCover = runningScene().getNoticeView().cover();
}

void BattleFormationView::onEnterTransitionFinish() { _panel->setScrollLocked(_executeNewBird().isShown); }

void BattleFormationView::onExit() {
  _tickerCover.reset();
  if (BattleView* screen = getDelegate()) screen->showButtons(true);
}

void BattleFormationView::updateView(std::optional<BattleIndex> slot) {
  const BattleIndex shown = slot.value_or(_battleInformationIdx);
  // Only an editor opened for an attacker changes its slot and side. A defender who edits
  // BATTLE_INDEX_PVP and loads BATTLE_INDEX_NORMAL_1 sees the cards of the latter, but saving
  // still writes to BATTLE_INDEX_PVP. _selfOrgIsAttacker keeps its first value, so an attacker who
  // has gone to a defence slot can still come back.
  if (_selfOrgIsAttacker) {
    _battleInformationIdx = shown;
    _selfIsAttacker = BattleFormation::checkBattleFormationIdxIsAttack(shown);
  }
  _board->leaveLeaderMode();
  // The panel keeps clear of the player's half of the field: 215 above the centre for an attacker,
  // 215 below for a defender.
  _panel->setPosition(screenCenter() + Vec2(0, _selfIsAttacker ? kPanelOffset : -kPanelOffset));
  // The list clears the cards' leader marks, which loading then sets.
  _panel->showCandidates(shown);
  _draft.load(shown, _selfIsAttacker);
  _board->refresh();
  _panel->showTotals(_draft);
  if (!isTower()) _controls->get<Sprite>("slotName").setFrame(slotPicture(_battleInformationIdx, "name"));
}

void BattleFormationView::toggleCandidate(BattleFormationCardView& tile) {
  // While a leader is being asked for, a guided move is open or a token slides, the set of tokens
  // must stay as it is, so taps are ignored.
  if (_board->isInLeaderMode() || _board->isGuidingMove() || _board->isSliding()) return;
  const CardPtr& card = tile.getCard();
  // The refusal is asked for before anything changes, so a refused tap leaves both the tile and
  // the draft alone.
  if (const auto refusal = _draft.refusalToToggle(*card)) return prompts().toast(*refusal);
  tile.setSelected(!card->tempSelected);
  // setSelected has just written the new state to the card, so this reads the state after the tap:
  // true places the card, false removes it. Swapping the two lines would reverse the meaning.
  card->tempSelected ? _draft.place(card) : _draft.remove(*card);
  _board->refresh();
  _panel->showTotals(_draft);
  _panel->setScrollLocked(_executeNewBird().isShown);
}

void BattleFormationView::setLeaderCard() {
  if (_board->isInLeaderMode()) return;
  if (_draft.tokens().empty()) return prompts().toast(_tr("select_cards_to_battle_formation"));
  _board->askForLeader(_selfIsAttacker);
}

// Asking for a leader only starts the blinking; the answer comes with a later touch. The second
// test therefore still fails and the save stops here, to be taken up again by leaderPicked.
bool BattleFormationView::checkLeader() {
  if (!_draft.hasOneLeader()) setLeaderCard();
  return _draft.hasOneLeader();
}

bool BattleFormationView::checkOwnCard() const {
  if (!_draft.hasOwnCard()) prompts().toast(_tr("select_self_card_atleast1"));
  return _draft.hasOwnCard();
}

void BattleFormationView::saveBattleFormation(bool staysOpen) {
  if (_draft.hasTwins()) return prompts().toast(_tr("cannot_set_two_same_battle_card"));
  // The leader is checked first. The need for a card of the player's own holds in the tower only,
  // where friends' cards can be chosen too.
  if (!checkLeader() || (isTower() && !checkOwnCard())) return;
  const bool closes = _isPopMode && !staysOpen;
  BattleFormation& model = BattleFormation::Instance();
  // With a friend's card two requests go out, and closing waits for the second, the choice of the
  // friend. Without one, _closesOnSave is noted before the request, and onSaved closes the popup.
  if (const BattleCardPtr helper = _draft.friendToken()) {
    model.reqSaveBattleFormationC2S(_battleInformationIdx, _draft.entries());
    const base::Callback<void()> close(this, [this, closes] {
      if (closes) popModleCloseHandler();
    });
    // The token's id carries an offset that the request does not want: with a base of 1000, helper
    // 1007 would be sent as 7.
    Bable::Instance().reqBableChoiceFriendCardC2S(helper->getId() - Bable::kHelpCardIdBase, close);
  } else {
    _closesOnSave = closes ? std::optional(_battleInformationIdx) : std::nullopt;
    model.reqSaveBattleFormationC2S(_battleInformationIdx, _draft.entries());
  }
}

void BattleFormationView::onSaved(BattleIndex slot) {
  // The first save to arrive uses up the note, whichever slot it is for, and closes the popup only
  // if the slots match. An empty note equals no slot, so a save that stays open passes without
  // effect.
  if (std::exchange(_closesOnSave, std::nullopt) == slot) popModleCloseHandler();
}

void BattleFormationView::loadFormationHandler() {
  // Defence slots are offered only to a full-screen editor opened for an attacker, as updateView
  // lets that one change sides. A popup leaves the current slot alone when another is picked.
  const BattleFormationListView::Options options{.isAttack = _selfIsAttacker,
                                                 .slotInUse = _battleInformationIdx,
                                                 .isForPopupEditor = _isPopMode,
                                                 .offersDefence = !_isPopMode && _selfOrgIsAttacker};
  const BattleFormationListView::OnPick load(this, [this](BattleIndex slot) { updateView(slot); });
  ModalPopup::open<BattleFormationListView>(options, load);
}

void BattleFormationView::backHandler() {
  // The tower's editor closes only on a formation that can fight, and with everyone fallen there is none.
  if (_isPopMode && isTower() && !hasLivingClimber()) return leaveFight(proto::PVE_BABLE);
  // Back in the tower's popup means save, and the popup closes once the save has gone through.
  // Other popups close without saving.
  if (_isPopMode) return isTower() ? saveBattleFormation() : popModleCloseHandler();
  if (!_selfOrgIsAttacker && _battleInformationIdx == proto::BATTLE_INDEX_PVP) {
    goBackTo(route::Expedition{});
  } else if (!_selfOrgIsAttacker && _battleInformationIdx == proto::BATTLE_INDEX_RANK_MATCH) {
    goBackTo(route::RankMatch{});
  } else {
    goBackTo(route::PlayStates{.position = 1});
  }
}

void BattleFormationView::popModleCloseHandler() {
  BattleView* screen = getDelegate();
  // Without a battle screen as delegate there is no view to restore, and the editor just takes
  // itself out.
  if (!screen) return removeFromParent();
  screen->setSelfCardsVisible(true);
  screen->setEnabledCardEnterEffect(false);
  screen->updateView();
  _executeNewBird();
}

void BattleFormationView::showButtons(bool isVisible) {
  _controls->get<Node>("buttons").setVisible(isVisible);
}

void BattleFormationView::tipMoveCard(CardMoveTip& tip) {
  _board->tipMoveCard(tip.fromCell, tip.toCell);
  showButtons(false);
  // The tip comes by reference, so this tells its sender that the move is being shown.
  tip.isShown = true;
}

}  // namespace client
