/*
 * Runs the raid screen, where a paid search leads to a target that can be fought for a limited
 * time, next to tabs for reports, enemies and the player's standing. Choosing a tab resets the
 * screen through tabControlOnClick. A search goes to the controller, updateView starts an
 * animation, and that animation's timeline calls showPvpTargetInfo to fill the board. A one-second
 * tick shows the time left and returns to the search state when it runs out. The flags
 * _isSearching, _playOpenDoor, _doorOpened and _isTargetShown tie these steps together, and the
 * layout must be bound before any of them runs.
 */
#include "client/view/expedition/ExpeditionView.h"

#include <fmt/format.h>

#include <limits>

#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/controller/expedition/ExpeditionController.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/guide/Guide.h"
#include "client/model/guide/GuideConfig.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemUse.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/controls/RewardStrip.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/Common.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/expedition/BattleReportList.h"
#include "client/view/expedition/EnemyList.h"
#include "client/view/expedition/ExpeditionDailyAwardView.h"
#include "client/view/expedition/ExpeditionRankListPopView.h"
#include "config/expedition.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/bag.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSearchGuide = 110001;
constexpr int kBottomEntry = 2;
constexpr int kFeaturedCard = 12050801;
constexpr int kBuffAnimation = 5020219;
constexpr int kHelpRow = 1003;
constexpr int kHelpZ = 1000;
constexpr int kMaskOpacity = 80;
constexpr int kMaskPriority = -140;
// Used only for the text shown before a countdown value is at hand; the running time comes from
// the model's getLeftTime in onTick.
constexpr int kWindowSeconds = 30;
// The first number of a bonus triple that pays coins; stopStreakBonus takes the amount from the
// third.
constexpr int kCoinType = 4;
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
constexpr float kCardScale = 0.52f;
constexpr float kFeaturedScale = 0.8f;
constexpr float kInfoBadgeScale = 0.75f;
constexpr float kAwardCell = 100;
constexpr int kAwardListPriority = -128;
// The tabs' badges count from 1.
constexpr int kReportsBadge = 2;
constexpr int kInformationBadge = 4;

// The order must match the Tab enum, since tabControlOnClick compares the menu's index with kRaid,
// kReports, kEnemies and kInformation.
const std::vector<TabItem> kTabs = {{"#expedition_tab_raid_nor.png", "#expedition_tab_raid_sel.png"},
                                    {"#expedition_tab_report_nor.png", "#expedition_tab_report_sel.png"},
                                    {"#expedition_tab_enemy_nor.png", "#expedition_tab_enemy_sel.png"},
                                    {"#expedition_tab_info_nor.png", "#expedition_tab_info_sel.png"}};

// Row 1 supplies both prices, for the cost labels as well as for the token check before a search,
// so the two can't disagree.
const cfg::BattleInitDataConfig& costs() { return AllConfig::battleinitdata().at(1); }

// An entry counts only if it is meant for normal PVP fights and carries at least one buff id; an
// entry with an empty id list leaves the raid unbuffed.
bool hasRaidBuff() {
  for (const auto& info : player().getAppendFighterBuffers().info()) {
    if (info.fight_type() == proto::PVP_NORMAL && !info.buff_id().empty()) return true;
  }
  return false;
}

int64_t serverNow() { return Clock::Instance().getCurServerUtcTime(); }

}  // namespace

// A maxPoint equal to the largest int32_t marks a range without a ceiling and gives the "and
// above" text. Any other pair is printed as it stands: 100 and 250 give "100-250".
std::string rankScoreRange(int32_t minPoint, int32_t maxPoint) {
  if (maxPoint == std::numeric_limits<int32_t>::max()) return _tr("%{score}and_above", {{"score", minPoint}});
  return fmt::format("{}-{}", minPoint, maxPoint);
}

// Turns an amount into a rough level. The limits are inclusive and tested from the lowest up, so
// 5000 is level 1, 5001 is level 2 and 50001 is level 5; zero and negative amounts read as none.
std::string ExpeditionView::numToClassifierStr(int64_t coins) {
  if (coins <= 0) return _tr("none");
  if (coins <= 5000) return _tr("count_level_1");
  if (coins <= 10000) return _tr("count_level_2");
  if (coins <= 30000) return _tr("count_level_3");
  if (coins <= 50000) return _tr("count_level_4");
  return _tr("count_level_5");
}

// Works as numToClassifierStr does but on a much smaller scale: 10 points are level 1, 11 are
// level 2, and 101 or more are level 5.
std::string ExpeditionView::numTalentPointToClassifierStr(int64_t points) {
  if (points <= 0) return _tr("none");
  if (points <= 10) return _tr("count_level_1");
  if (points <= 25) return _tr("count_level_2");
  if (points <= 50) return _tr("count_level_3");
  if (points <= 100) return _tr("count_level_4");
  return _tr("count_level_5");
}

// The first row, from row 1 upward, whose range holds the streak; the coins of its first coin triple.
int ExpeditionView::stopStreakBonus(int streak) {
  for (const auto& row : AllConfig::stopwinbonus()) {
    // Both ends of the range belong to the row: with min_win 3 and max_win 5, streaks 3, 4 and 5
    // match and 6 moves on to the next row.
    if (row.min_win() > streak || streak > row.max_win()) continue;
    for (const auto& triple : row.bonus()) {
      // The size is checked first because the third number is read. With triples {1, 7, 50} and
      // {4, 0, 200} the first is passed over and the result is 200.
      if (triple.array_size() >= 3 && triple.array(0) == kCoinType) return triple.array(2);
    }
    // The matching row settles the answer: without a coin triple it gives 0, and later rows are
    // not tried.
    return 0;
  }
  return 0;
}

// Above one day the time is given in whole days, rounded up, so 90000 seconds become (90000 +
// 86399) / 86400 = 2 days. From exactly one day down it is a clock: 86400 gives 24:00:00 and 3725
// gives 01:02:05.
std::string ExpeditionView::protectionText(int64_t seconds) {
  std::string text = _tr("fight_protected");
  if (seconds > kDay) return text + _tr("%{day}dayleft", {{"day", (seconds + kDay - 1) / kDay}});
  return text +
         fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

ExpeditionView::ExpeditionView(ExpeditionController& controller)
    : ViewWithEave("ExpeditionView"), _controller(controller) {
  setTitleTextureName("#expedition-paibian.png");
  setHelpEnabled(true);
  // The raid's boards, eight heads and two rows of buttons take the whole canvas of the smallest screen.
  setClearOfTicker(false);
  setMenuArray(kTabs);
  // Has to come before everything below that touches a node: the guide registration needs
  // _btnSearch, and the panels, the corner and the tab reset all use pointers that are null until
  // the layout is loaded.
  bindLayout();
  _registNewBirdComponent(kSearchGuide, _btnSearch);

  _battlePanel->setVisible(true);
  _infoPanel->setVisible(false);
  buildCorner();
  // Must be known before the raid tab is opened below, because showSearchState decides from it
  // whether the protection badge shows. A protection time already past is clamped to 0. From here
  // on onTick counts the value down locally.
  if (const auto& self = model().getSelfPvpBaseData())
    _protectSeconds = std::max<int64_t>(self->getProtectTime() - serverNow(), 0);

  // _tab is still -1 here, so the first call counts as a change of tab and also reaches the base
  // class.
  tabControlOnClick(kRaid);
  // The tab menu counts from 1 while the Tab enum counts from 0.
  getTabMenu().setItemSelectedByIndex(kRaid + 1);
  prompts().updateBottomTip(kBottomEntry);
  schedule(1, [this](double) { onTick(); });
  notifications().observe(kGuideTrigger, this, &ExpeditionView::initGuides);
  notifications().observe(std::string(GuideConfig::GuideLayerRemoved), this,
                          &ExpeditionView::guideSceneClickContinue);
  // Stays over the screen until the guide trigger reaches initGuides, which takes it off.
  _entryMask = add<Mask>(MaskOptions{.opacity = kMaskOpacity, .priority = kMaskPriority});
}

Expedition& ExpeditionView::model() const { return _controller.model(); }

// Connects the layout's named nodes and handlers to this view, loads it into _canvas and writes
// the fixed captions. Captions that are never changed again are held in local pointers, the rest
// in members. A name here must agree with the one in the layout.
void ExpeditionView::bindLayout() {
  LayoutBinding binding(*this);
  Label* searchCaption = nullptr;
  Label* battleCaption = nullptr;
  Label* bufferCaption = nullptr;
  Label* searchCost = nullptr;
  Label* battleCost = nullptr;
  Label* scorePlusCaption = nullptr;
  Label* dayScoreCaption = nullptr;
  Label* curScoreCaption = nullptr;
  Label* attackCaption = nullptr;
  Label* defendCaption = nullptr;
  Label* maxKeepWinCaption = nullptr;
  Label* rankAwardCaption = nullptr;
  Label* nextRankAwardCaption = nullptr;
  binding.outlet("spriteModeBg", _modeBackdrop)
      .outlet("spriteSearchBg", _searchBackdrop)
      .outlet("nodeDoorHolder", _doorHolder)
      .outlet("nodeBattle", _battlePanel)
      .outlet("nodeInfo", _infoPanel)
      .outlet("nodeTargetBoard", _targetBoard)
      .outlet("nodeTargetCards", _targetCards)
      .outlets("nodeCard{i}", _cardSlots)
      .outlet("nodeCost", _costPanel)
      .outlet("nodeSearchCost", _searchCost)
      .outlet("nodeBattleCost", _battleCost)
      .outlet("nodeBufferCost", _bufferCost)
      .outlet("labelSearchCaption", searchCaption)
      .outlet("labelBattleCaption", battleCaption)
      .outlet("labelBufferCaption", bufferCaption)
      .outlet("labelSearchCost", searchCost)
      .outlet("labelBattleCost", battleCost)
      .outlet("nodeRankList", _rankListGroup)
      .outlet("nodeCorner", _corner)
      .outlet("nodeFeaturedCard", _featuredCard)
      .outlet("spriteProtect", _protectBadge)
      .outlet("labelProtect", _protectLabel)
      .outlet("labelLeftTime", _leftTime)
      .outlet("labelTargetName", _targetName)
      .outlet("labelTargetLevel", _targetLevel)
      .outlet("labelTargetStreak", _targetStreak)
      .outlet("labelTargetLoot", _targetLoot)
      .outlet("labelTargetTalent", _targetTalent)
      .outlet("labelStopBonus", _stopBonus)
      .outlet("labelRankName", _rankName)
      .outlet("labelScore", _score)
      .outlet("labelDayScore", _dayScore)
      .outlet("labelKeepWin", _keepWin)
      .outlet("labelAtkScore", _attackScore)
      .outlet("labelDifScore", _defendScore)
      .outlet("labelRobDesc", _robDesc)
      .outlet("nodeRankPic", _rankPicture)
      .outlet("labelScorePlusCaption", scorePlusCaption)
      .outlet("labelCurScoreCaption", curScoreCaption)
      .outlet("labelDayScoreCaption", dayScoreCaption)
      .outlet("labelAtkScoreCaption", attackCaption)
      .outlet("labelDifScoreCaption", defendCaption)
      .outlet("labelMaxKeepWinCaption", maxKeepWinCaption)
      .outlet("labelRankAwardCaption", rankAwardCaption)
      .outlet("labelNextRankAwardCaption", nextRankAwardCaption)
      .outlet("nodeRankAward", _rankAward.block)
      .outlet("labelRankAwardName", _rankAward.name)
      .outlet("labelRankAwardRange", _rankAward.range)
      .outlet("nodeRankAwardList", _rankAward.list)
      .outlet("nodeNextRankAward", _nextRankAward.block)
      .outlet("labelNextRankAwardName", _nextRankAward.name)
      .outlet("labelNextRankAwardRange", _nextRankAward.range)
      .outlet("nodeNextRankAwardList", _nextRankAward.list)
      .outlet("btnSearch", _btnSearch)
      .outlet("btnSearchStart", _btnSearchStart)
      .outlet("btnStartBattle", _btnStartBattle)
      .outlet("btnStartBattleBuffer", _btnStartBattleBuffer)
      .outlet("btnAddBuffer", _btnAddBuffer)
      .outlet("btnGetAward", _btnGetAward);
  // The strings are the handler names used by the layout's buttons; renaming a method here is
  // harmless, but renaming a string breaks the link to its button.
  binding.on("onSearchPvpTargetHandler", this, &ExpeditionView::onSearchPvpTargetHandler)
      .on("onStartPvpHandler", this, &ExpeditionView::onStartPvpHandler)
      .on("onAddBufferHandler", this, &ExpeditionView::onAddBufferHandler)
      .on("onClickHomeRankList", this, &ExpeditionView::onClickHomeRankList)
      .on("battleformationHandler", this, &ExpeditionView::battleformationHandler)
      .on("getAwardHandler", this, &ExpeditionView::getAwardHandler)
      .on("onClickDailyAwardDetailHandler", this, &ExpeditionView::onClickDailyAwardDetailHandler)
      .on("onClickFeaturedDrop", this, &ExpeditionView::onClickFeaturedDrop);
  // The part of the canvas below the tabs, which the lists share.
  _canvas =
      getListContainer().add<Node>(Size{getListContainer().size().width, getCanvasContentSize().height});
  // The outlets receive their nodes during this load, so no pointer bound above may be used
  // earlier. The lines below dereference them without a null check and rely on requireEveryOutlet.
  _canvas->addChild(Layouts::Instance().load("ExpeditionView.ccbi", binding.requireEveryOutlet()));
  for (Label* caption : {searchCaption, battleCaption, bufferCaption}) caption->setText(_tr("pre_cost_desc"));
  searchCost->setText("x" + std::to_string(costs().search_cost()));
  battleCost->setText("x" + std::to_string(costs().battle_cost()));
  scorePlusCaption->setText(_tr("battle_score_plus") + "：");
  curScoreCaption->setText(_tr("battle_cur_score") + "：");
  dayScoreCaption->setText(_tr("expedition_day_score") + "：");
  attackCaption->setText(_tr("battle_atk_win") + "：");
  defendCaption->setText(_tr("battle_dif_win") + "：");
  maxKeepWinCaption->setText(_tr("battle_max_win") + "：");
  for (Label* caption : {rankAwardCaption, nextRankAwardCaption}) caption->setText(_tr("battle_next_award"));
  // Blank until updateInfoShow has the player's data and a matching rank row.
  _rankName->setText("");
  _robDesc->setText("");
}

// Puts the featured card's head into the corner and starts with the protection badge hidden and
// its text empty; showSearchState and onTick bring them in while protection lasts.
void ExpeditionView::buildCorner() {
  auto* head = _featuredCard->add<CardHeadView>();
  head->setCardByConfigId(kFeaturedCard);
  head->setLvVisible(false);
  head->enableClick(true);
  head->setScale(kFeaturedScale);
  _protectBadge->setVisible(false);
  _protectLabel->setText("");
}

void ExpeditionView::onEnter() {
  ViewWithEave::onEnter();
  // The old rank is read before the change is acknowledged, and a missing or zero one counts as 1.
  // A fall in rank is acknowledged too, but playRankUpAnimation returns without showing anything.
  if (model().getIsRankChanged()) {
    const auto& self = model().getSelfPvpBaseData();
    const int oldRank = self && self->getLastRank() ? *self->getLastRank() : 1;
    model().acknowledgeRankChange();
    playRankUpAnimation(oldRank);
  }
  // A raid buff takes effect through an item, so a successful use has to refresh the buttons that
  // depend on it; a failed use changes nothing here.
  listen(itemUse().used(), [this](const ItemUse::Reply& reply) {
    if (reply.error() == ItemUse::Reply::NO_ERROR_CODE) updateBufferStates();
  });
}

// The help view hangs on the running scene and not on this view, so it would outlive the screen if
// it were not removed here. The countdown and the notifications are likewise ended by hand before
// the base class leaves.
void ExpeditionView::onExit() {
  model().stopTimeCountDown();
  notifications().unobserveAll(this);
  if (Node* help = _help.get()) help->removeFromParent();
  prompts().updateBottomTip(kBottomEntry);
  ViewWithEave::onExit();
}

// Over the screen, in the scene's display container, until its timeline ends.
void ExpeditionView::playRankUpAnimation(int oldRank) {
  const auto& self = model().getSelfPvpBaseData();
  if (!self || self->getRank() <= oldRank) return;
  const auto* now = AllConfig::rank().find(self->getRank());
  const auto* before = AllConfig::rank().find(oldRank);
  Sprite* newBadge = nullptr;
  Sprite* newNumbered = nullptr;
  Sprite* oldBadge = nullptr;
  LayoutBinding binding(*this, "anim_MilitaryRank");
  binding.outlet("node_new_rank1", newBadge)
      .outlet("node_new_rank", newNumbered)
      .outlet("node_old_rank", oldBadge);
  // The end callback must be bound before the load that creates the node, so both share this
  // holder, which is filled afterwards. It is a weak reference: if the animation is gone by then,
  // the callback does nothing.
  auto holder = std::make_shared<base::Weak<Node>>();
  binding.on("rankup_end", [holder] {
    if (Node* animation = holder->get()) {
      animation->setVisible(false);
      // The timeline that calls this runs inside the node.
      animation->scheduleOnce(0, [animation] { animation->removeFromParent(); });
    }
  });
  Node* animation = runningScene().getDisplayContainer().addChild(
      Layouts::Instance().load("anim_MilitaryRank.ccbi", binding));
  // From here on the end callback can find the node to hide and remove.
  animation->setName("anim_MilitaryRank");
  *holder = animation;
  if (now) {
    for (Sprite* badge : {newBadge, newNumbered}) badge->setFrame(_resFrame(now->rank_pic()));
    if (Node* number = _res(now->rank_number()).showIn(*newNumbered))
      number->setPosition(newNumbered->size().width / 2, newNumbered->size().height / 2);
  }
  // Without a row for the old rank the badge keeps the picture that the layout gave it.
  if (before) oldBadge->setFrame(_resFrame(before->rank_pic()));
}

// Lifts the mask set in the constructor first, so that the guide runs on an uncovered screen.
void ExpeditionView::initGuides() {
  _entryMask.remove();
  _executeNewBird();
}

// Ends its own subscription, so a later removal of a guide layer no longer calls it.
void ExpeditionView::guideSceneClickContinue() {
  Guide::Instance().removeGuideLayer();
  notifications().unobserve(std::string(GuideConfig::GuideLayerRemoved), this);
}

// Resets the screen for the chosen tab, including a repeated choice of the raid tab, which onTick
// uses to get back to the search state. It drops the target and its countdown, removes the
// previous list, hides the shared panels and then shows what the new tab needs. Since the flags
// are cleared first, the next search plays the door animation again.
bool ExpeditionView::tabControlOnClick(int index) {
  _doorOpened = false;
  _playOpenDoor = true;
  _isTargetShown = false;
  model().reqRanks();
  model().stopTimeCountDown();
  if (Node* page = _page.get()) page->removeFromParent();
  // Still works with the old _tab, and may therefore show the corner; that is why the corner is
  // hidden again below and brought back only by showSearchState.
  updateBufferStates();
  setMenuItemTip(kReportsBadge, model().getHasNewReport());

  const bool showsMap = index == kRaid || index == kInformation;
  _modeBackdrop->setVisible(showsMap);
  _searchBackdrop->setVisible(showsMap);
  // A gate or a search that was under way is dropped, and with it the wait for its end.
  if (!showsMap) discardSearchAnimation();

  _battlePanel->setVisible(false);
  _infoPanel->setVisible(false);
  setEmptyImgVisible(false);
  _rankListGroup->setVisible(false);
  _corner->setVisible(false);
  // The rows of the next list filled come in: this tab's report or enemy list, or else the rank lists.
  UIHelper::setIsNeedScrollList(true);
  setMenuItemTip(kInformationBadge, model().checkHasAward().canClaim);

  switch (index) {
    case kRaid: showSearchState(); break;
    case kReports: {
      // Opening the list counts as having read it, so both the model's flag and the badge set
      // above are cleared.
      model().setHasNewReport(false);
      setMenuItemTip(kReportsBadge, false);
      auto* list = _canvas->add<BattleReportList>(*this);
      list->setReports(model().getReports());
      _page = list;
      break;
    }
    case kEnemies: _page = _canvas->add<EnemyList>(*this, model().getEnemys()); break;
    case kInformation:
      _infoPanel->setVisible(true);
      setMenuItemTip(kInformationBadge, false);
      break;
    default: break;
  }
  // The base class hears only of a real change. When onTick resets the raid tab, the index equals
  // _tab and only this view's own state is rebuilt.
  if (index != _tab) ViewWithEave::tabControlOnClick(index);
  // Must precede updateInfoShow, which leaves the information badge alone while that tab is open;
  // with the old value it would light the badge just cleared.
  _tab = index;
  updateInfoShow();
  return true;
}

// The raid tab before a target is found: the search button, rank lists and corner show, and
// everything belonging to a target is hidden. It is the counterpart of showPvpTargetInfo.
void ExpeditionView::showSearchState() {
  _isTargetShown = false;
  _protectBadge->setVisible(_protectSeconds > 0);
  _protectLabel->setVisible(_protectSeconds > 0);
  for (Node* node : {_battlePanel, static_cast<Node*>(_btnSearch), _rankListGroup,
                     static_cast<Node*>(_searchBackdrop), _corner})
    node->setVisible(true);
  for (Node* node : {static_cast<Node*>(_leftTime), static_cast<Node*>(_btnSearchStart),
                     static_cast<Node*>(_btnStartBattle), static_cast<Node*>(_btnStartBattleBuffer),
                     static_cast<Node*>(_btnAddBuffer), _targetBoard, _targetCards})
    node->setVisible(false);
  // The cost of a search alone.
  _costPanel->setVisible(true);
  _searchCost->setVisible(true);
  _battleCost->setVisible(false);
  _bufferCost->setVisible(false);
}

void ExpeditionView::updateView(bool playSearch) {
  updateInfoShow();
  // Without a search only the standing is refreshed, and on a map tab the search backdrop returns
  // once at most one second of the target's time is left.
  if (!playSearch) {
    // The reports and the enemies lie on no map.
    const bool showsMap = _tab != kReports && _tab != kEnemies;
    if (model().getLeftTime() <= 1 && showsMap) _searchBackdrop->setVisible(true);
    return;
  }
  playSearchAnimation();
  // Set after the call, because playSearchAnimation may go through discardSearchAnimation, which
  // clears the flag. While it is set, the search and fight handlers do nothing; the finish
  // callbacks clear it.
  _isSearching = true;
}

void ExpeditionView::playSearchAnimation() {
  // The first search after a tab reset opens the door; once openDoorPlayFinished has cleared the
  // flag, further searches play the map search. In both, onUpdateShowHandler fills in the target
  // while the timeline runs, and animationPlayFinished releases the buttons.
  if (_playOpenDoor) {
    discardSearchAnimation();
    LayoutBinding binding(*this, "anim_OpenDoor");
    binding.on("onUpdateShowHandler", this, &ExpeditionView::showPvpTargetInfo)
        .on("animationPlayFinished", this, &ExpeditionView::openDoorPlayFinished);
    // Both backdrops give way to the door; tabControlOnClick shows them again when a map tab is
    // chosen.
    _modeBackdrop->setVisible(false);
    _searchBackdrop->setVisible(false);
    Node* door = _doorHolder->addChild(Layouts::Instance().load("anim_OpenDoor.ccbi", binding));
    door->setName("anim_OpenDoor");
    _searchAnimation = door;
    return;
  }
  LayoutBinding binding(*this, "anim_MapSearch02");
  binding.on("onUpdateShowHandler", this, &ExpeditionView::showPvpTargetInfo)
      .on("animationPlayFinished", this, &ExpeditionView::mapSearchPlayFinished);
  Node* search = _canvas->addChild(Layouts::Instance().load("anim_MapSearch02.ccbi", binding));
  search->setName("anim_MapSearch02");
}

// Whatever was running, the buttons come back to life.
void ExpeditionView::discardSearchAnimation() {
  if (Node* door = _searchAnimation.get()) door->removeFromParent();
  _searchAnimation.reset();
  if (Node* search = _canvas->childByName("anim_MapSearch02")) search->removeFromParent();
  _isSearching = false;
}

void ExpeditionView::openDoorPlayFinished() {
  _isSearching = false;
  // The door node itself stays, held by _searchAnimation, until discardSearchAnimation removes it;
  // only later searches are switched to the map search.
  _playOpenDoor = false;
}

void ExpeditionView::mapSearchPlayFinished() {
  if (Node* search = _canvas->childByName("anim_MapSearch02")) {
    // The timeline that calls this runs inside the node.
    search->setVisible(false);
    // The node is looked up by name again when the delayed call runs, because
    // discardSearchAnimation may have removed it in the meantime.
    scheduleOnce(0, [this] {
      if (Node* done = _canvas->childByName("anim_MapSearch02")) done->removeFromParent();
    });
  }
  _isSearching = false;
}

void ExpeditionView::onSearchPvpTargetHandler() {
  _playSnd(SFX_CLICK);
  // Arms onTick to return to the search state once no time is left and no search is pending.
  _doorOpened = true;
  if (_isSearching) return;
  // The tokens must cover the fight as well as the search that leads to it. With a search at 2 and
  // a battle at 10, a player holding 11 is offered tokens and no search is sent.
  if (player().getToken() < costs().battle_cost() + costs().search_cost())
    return Common::CommonFastBuyToken();
  if (!player().isEnabledEnterBattle()) return;
  // Clears the time shown for an earlier target; showPvpTargetInfo writes a new one.
  _leftTime->setText("");
  _controller.searchPvpTarget();
  _btnSearch->setVisible(false);
  _rankListGroup->setVisible(false);
  _costPanel->setVisible(true);
  _corner->setVisible(false);
}

// Called by the door or map search timeline, so the board fills during the animation and not when
// the answer arrives. Without a target it hides the search backdrop and leaves the rest as it was.
void ExpeditionView::showPvpTargetInfo() {
  _searchBackdrop->setVisible(false);
  const auto& target = model().getPvpTarget();
  if (!target) return;
  // updateBufferStates, called at the end, shows a battle button only when this is set.
  _isTargetShown = true;
  _costPanel->setVisible(true);
  _searchCost->setVisible(false);
  _battleCost->setVisible(true);

  // The slots are reused for one target after another, so old portraits are removed first; with
  // three cards, slots four to eight stay empty. Cards beyond the eighth are not shown.
  for (Node* slot : _cardSlots) slot->removeAllChildren();
  const auto& cards = target->getCards();
  for (size_t i = 0; i < cards.size() && i < _cardSlots.size(); ++i) {
    auto* portrait = _cardSlots[i]->add<MiddleCardHeadView>();
    portrait->setCard(*cards[i]);
    portrait->setScale(kCardScale);
  }
  _targetName->setText(target->getPlayerName());
  _targetLoot->setText(numToClassifierStr(target->getAllCoin()));
  _stopBonus->setText(std::to_string(stopStreakBonus(target->getKeepWin())));
  _targetTalent->setText(numTalentPointToClassifierStr(target->getTelentPoint()));
  // A target whose level is not given shows a dash, so that it can't be mistaken for level 0.
  _targetLevel->setText(target->hasLevel() ? std::to_string(target->getLevel()) : "-");
  _targetStreak->setText(std::to_string(target->getKeepWin()));

  _btnSearch->setVisible(false);
  _rankListGroup->setVisible(false);
  for (Node* node :
       {static_cast<Node*>(_btnSearchStart), static_cast<Node*>(_leftTime),
        static_cast<Node*>(_btnStartBattle), static_cast<Node*>(_btnAddBuffer), _targetBoard, _targetCards})
    node->setVisible(true);
  // A first value for the label, until the next tick replaces it with the model's time.
  _leftTime->setText(_tr("%{second}sceondleft", {{"second", kWindowSeconds}}));
  // Has to be last: the loop above shows the plain battle button in any case, and this call swaps
  // it for the buffered one if a raid buff is active.
  updateBufferStates();
}

void ExpeditionView::onStartPvpHandler() {
  if (_isSearching) return;
  _playSnd(SFX_CLICK);
  const auto& self = model().getSelfPvpBaseData();
  // Attacking ends the player's own protection, so the fight check waits for a confirmation while
  // protection runs. Without base data there is nothing to compare and the check starts at once.
  if (self && serverNow() < self->getProtectTime()) {
    Prompts::Question question{.text = _tr("attack_protect_will_invalid")};
    question.onConfirm = {this, [this] { _controller.checkPvpFight(); }};
    return prompts().ask(std::move(question));
  }
  _controller.checkPvpFight();
}

// Runs once a second and serves two separate countdowns: the player's protection, kept in
// _protectSeconds, and the target's time, kept by the model.
void ExpeditionView::onTick() {
  if (_protectSeconds <= 0) {
    _protectBadge->setVisible(false);
    _protectLabel->setVisible(false);
  } else {
    // On the raid tab the badge follows the search button, so it disappears while a target is
    // being searched for or shown.
    if (_tab == kRaid) {
      _protectBadge->setVisible(_btnSearch->isVisible());
      _protectLabel->setVisible(_btnSearch->isVisible());
    }
    --_protectSeconds;
    // A remaining 1 becomes 0 and shows 00:00:00 for one more second; the next tick hides the
    // badge.
    _protectLabel->setText(protectionText(_protectSeconds));
  }

  const int left = model().getLeftTime();
  // No target time is running, either because it has run out or because no search has been made.
  // Only a click on search, recorded in _doorOpened, turns this into a reset of the raid tab, so
  // an idle screen isn't rebuilt each second.
  if (left <= 0) {
    // A search still out is not over: its answer, or the spinner giving up, ends it.
    if (_tab == kRaid && _doorOpened && !model().isSearchPending()) {
      _leftTime->setText(_tr("%{second}sceondleft", {{"second", kWindowSeconds}}));
      _doorOpened = false;
      tabControlOnClick(kRaid);
    }
    return;
  }
  _leftTime->setText(_tr("%{second}sceondleft", {{"second", left}}));
}

// Chooses between the plain and the buffered battle button from the two facts that matter, a shown
// target and an active buff; at most one of them is visible. It must be called again whenever
// either changes.
void ExpeditionView::updateBufferStates() {
  const bool isActive = hasRaidBuff();
  // Created once and then kept. It lies on the buffered button, so it disappears with the button
  // when the buff ends and needs no removal here.
  if (isActive && !_buffAnimation) {
    if (Node* animation =
            _res(kBuffAnimation)
                .showIn(*_btnStartBattleBuffer,
                        {_btnStartBattleBuffer->size().width / 2, _btnStartBattleBuffer->size().height / 2},
                        -1))
      _buffAnimation = animation;
  }
  _btnAddBuffer->setEnabled(!isActive);
  _btnStartBattleBuffer->setVisible(_isTargetShown && isActive);
  _btnStartBattle->setVisible(_isTargetShown && !isActive);
  _bufferCost->setVisible(_isTargetShown && !isActive);
  _corner->setVisible(_tab == kRaid && !_isTargetShown && _btnSearch->isVisible());
}

// Uses one owned item if there is one, and otherwise opens the purchase. The buttons change only
// when the reply to the use reaches the listener set in onEnter.
void ExpeditionView::onAddBufferHandler() {
  _playSnd(SFX_CLICK);
  if (const PropsPtr drums = package().getPropsByConfigId(ShopItem::ExpeditionBuffer))
    return itemUse().use(drums->getId(), 1);
  Common::CommonFastBuy(ShopItem::ExpeditionBuffer);
}

void ExpeditionView::onClickHomeRankList() {
  // Stays hidden while the rank lists are open, until onRankListClosed shows it again.
  _featuredCard->setVisible(false);
  model().reqRanks();
  ModalPopup::open<ExpeditionRankListPopView>(*this);
}

// The drop picture shows the same general as the head beside it.
void ExpeditionView::onClickFeaturedDrop() { make<OrbitCard>(kFeaturedCard)->show(); }

void ExpeditionView::onRankListClosed() { _featuredCard->setVisible(true); }

void ExpeditionView::battleformationHandler() {
  navigator().go(route::FormationEditor{.slot = proto::BATTLE_INDEX_PVP, .isAttacker = false});
}

void ExpeditionView::getAwardHandler() {
  _playSnd(SFX_CLICK);
  _controller.reqAward();
}

void ExpeditionView::onClickDailyAwardDetailHandler() {
  _playSnd(SFX_CLICK);
  ModalPopup::open<ExpeditionDailyAwardView>(model());
}

// Fills the panel even while another tab is open, since the award badge on the tab comes from the
// same data. Without base data all labels keep what they had.
void ExpeditionView::updateInfoShow() {
  const auto& self = model().getSelfPvpBaseData();
  if (!self) return;
  const auto* own = AllConfig::rank().find(self->getRank());
  // The pictures are added as children, so without this each refresh would stack another pair on
  // the last.
  _rankPicture->removeAllChildren();
  // The number picture is as large as the badge, and lies over it.
  if (own) {
    // The order matters: the number is added second so that it lies over the badge. A picture id
    // of 0 or less is skipped.
    for (const int picture : {own->rank_pic(), own->rank_number()}) {
      if (Node* shown = picture > 0 ? _res(picture).showIn(*_rankPicture) : nullptr)
        shown->setScale(kInfoBadgeScale);
    }
  }
  _rankName->setText(own ? own->sub_rank_name() : "");
  _robDesc->setText(own ? own->rob_desc() : "");
  _attackScore->setText(std::to_string(self->getAttackScore()));
  _defendScore->setText(std::to_string(self->getDefendScore()));
  _score->setText(std::to_string(self->getScore()));
  // An unknown longest streak leaves the label as it is instead of writing a 0.
  if (self->hasMaxKeepWin()) _keepWin->setText(std::to_string(self->getMaxKeepWin()));
  _dayScore->setText(std::to_string(self->getDailyScore()));

  const auto award = model().checkHasAward();
  _btnGetAward->setEnabled(award.canClaim);
  if (_tab != kInformation) setMenuItemTip(kInformationBadge, award.canClaim);

  for (RankAward* block : {&_rankAward, &_nextRankAward}) {
    block->name->setText("");
    block->range->setText("");
  }
  const auto rangeOf = [](const cfg::RankConfig& row) {
    return fmt::format("({}:{})", _tr("battle_score"), rankScoreRange(row.min_point(), row.max_point()));
  };
  // The award blocks follow the rank that checkHasAward names, which is read separately from the
  // player's own rank used above.
  const auto* current = AllConfig::rank().find(award.rank);
  _rankAward.block->setVisible(current != nullptr);
  // The next rank is found by adding one, so the rank rows need consecutive ids. For rank 5 the
  // blocks show rows 5 and 6; if there is no row 6, the second block is hidden.
  const auto* next = current ? AllConfig::rank().find(award.rank + 1) : nullptr;
  _nextRankAward.block->setVisible(next != nullptr);
  // With no row for the award's rank both blocks are already hidden and their texts empty, so no
  // lists are built.
  if (!current) return;
  _rankAward.name->setText(current->sub_rank_name());
  _rankAward.range->setText(rangeOf(*current));
  if (next) {
    _nextRankAward.name->setText(next->sub_rank_name());
    _nextRankAward.range->setText(rangeOf(*next));
  }
  buildAwardListWithRank(award.rank, false);
  if (next) buildAwardListWithRank(award.rank + 1, true);
}

// The award for first reaching the rank, at the player's level. Its tips show only while the tab does,
// since a hidden list takes no touch.
void ExpeditionView::buildAwardListWithRank(int rankId, bool isNext) {
  const auto* row = AllConfig::rank().find(rankId);
  if (!row) return;
  Node& list = *(isNext ? _nextRankAward : _rankAward).list;
  RewardStrip::showIn(list, getItemsWithDropsArray(row->first_get_bonus()), kAwardListPriority,
                      {.width = kAwardCell});
}

void ExpeditionView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  // Added to the scene above this view, which is why _help keeps a weak reference: the player may
  // close it first, and otherwise onExit removes it.
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpRow, {}, true);
  _help = help;
  Guide::Instance().removeGuideLayer();
}

void ExpeditionView::onBackHandler() { ViewWithEave::onBackHandler(); }

}  // namespace client
