/*
 * Runs the screen of one boss: its figure, its hit points, the cool-down between fights, the top
 * three and the sliding list of bonus cards. The buttons only send requests through the shared
 * boss fight model; the answers come back as signals that each handler first checks against the
 * boss shown here. A hit sends one to three heads flying at the figure, and the last of them makes
 * the bar fall to what the model holds by then. The cool-down decides which buttons are open, and
 * the panel's open state is handed back to the model on leaving.
 */
#include "client/view/boss/ActivityBossBattleView.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Random.h"
#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/boss/BossList.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityBaseView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/popup/RankListPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/component/toast/Toast.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/boss.pb.h"

namespace client {
using namespace engine;
namespace {

using Revive = BossFight::Revive;

constexpr char kKilledStamp[] = "boss/boss_killed.png";
constexpr char kFactorFont[] = "client/widget/words/card_name/number_skillup.fnt";
constexpr char kBarGray[] = "boss_bar_gray.png", kBarRed[] = "boss_bar_red.png",
               kBarGreen[] = "boss_bar_green.png";
// The country badges, by the thousands digit of the boss's figure.
constexpr const char* kCountryBadges[] = {"#boss_country_wei.png", "#boss_country_shu.png",
                                          "#boss_country_wu.png", "#boss_country_qun.png"};
constexpr int kHelpBox = 1019, kHelpPlus = 1020, kHelpRank = 1021, kHelpQuick = 1022, kHelpBattle = 1023;
constexpr int kHelpDepth = 1000;
constexpr float kBobHeight = 30;
constexpr double kBobSeconds = 1.5;
constexpr float kPanelClosedHeight = 114, kPanelMargin = 160, kPanelStep = 30;
constexpr float kPlusCellHeight = 110;
constexpr float kTipWidth = 280;
constexpr float kHeadWidth = 95;
constexpr double kHeadPause = 0.2;
// The patterns of a hit: 1 from the left, 2 from below, 3 from the right.
const std::vector<std::vector<int>> kPatterns = {{1}, {2}, {3}, {1, 2}, {1, 3}, {2, 3}, {1, 2, 3}};

int whole(int low, int high) { return static_cast<int>(base::Random::Instance().between(low, high)); }

}  // namespace

ActivityBossBattleView::ActivityBossBattleView(std::shared_ptr<Boss> boss)
    : ActivityTab(ActMenu::BOSS, "ActivityBossBattleView"), _boss(std::move(boss)) {
  LayoutBinding binding(*this, "ActivityBossBattleViewCCB");
  binding.outlet("node_boss", _bossNode)
      .outlet("node_progressBar", _progressNode)
      .outlet("node_plusContainer", _plusContainer)
      .outlet("node_listInfo", _listInfo)
      .outlet("node_arrow", _arrow)
      .outlet("sprite9_bg", _panelBg)
      .outlet("label_preCoolTime", _preCoolTime)
      .outlet("label_coolTime", _coolTime)
      .outlet("label_top1", _topNames[0])
      .outlet("label_top2", _topNames[1])
      .outlet("label_top3", _topNames[2])
      .outlet("sprite_gray", _gray)
      .outlet("sprite_red", _red)
      .outlet("sprite_green", _green)
      .outlet("menu_speedUp", _speedUp)
      .outlet("bn_battle", _battle)
      .outlet("bn_quickBattle", _quickBattle)
      .outlet("bn_rank", _rank)
      .outlet("bn_plusCard", _plusCard)
      .on("speedupCallback", this, &ActivityBossBattleView::speedupCallback)
      .on("rankListCallback", this, &ActivityBossBattleView::rankListCallback)
      .on("startBattleCallback", this, &ActivityBossBattleView::startBattleCallback)
      .on("quickBattleCallback", this, &ActivityBossBattleView::quickBattleCallback)
      .on("plusCallback", this, &ActivityBossBattleView::plusCallback)
      .on("helpCallback", this, &ActivityBossBattleView::helpCallback)
      .on("backCallback", this, &ActivityBossBattleView::backCallback);
  // Loading fills the outlets, so the buttons can be named only after this call.
  addChild(Layouts::Instance().load("ActivityBossBattleView.ccbi", binding.requireEveryOutlet()));
  _speedUp->setName("bossRevive");
  _battle->setName("bossBattle");
  _quickBattle->setName("bossQuickBattle");
  _rank->setName("bossRank");
  _plusCard->setName("bossPlus");
}

void ActivityBossBattleView::onEnter() {
  ActivityTab::onEnter();
  // The setup runs on the first entry only. It connects listeners and adds a hit point bar without
  // removing an earlier one, so a second run would double them.
  if (!std::exchange(_isInitialised, true)) init();
}

void ActivityBossBattleView::init() {
  if (!_boss) return;
  _isHitPlaying = false;
  if (ActivityHall* hall = getDelegate()) {
    if (ActivityBaseView* strip = hall->getBaseView()) strip->updateTopTip(ActMenu::BOSS);
  }

  BossFight& fights = Activity::Instance().bossFight();
  listen(fights.revived(), &ActivityBossBattleView::clearFrozenTimeResult);
  listen(fights.ranked(), &ActivityBossBattleView::queryRankResult);
  listen(Activity::Instance().bosses().hit(), &ActivityBossBattleView::updateBossDamageResp);
  notifications().observe(kEnterBackground, this, [this] { enterBackground(); });
  notifications().observe(kWillEnterForeground, this, [this] { enterForeground(); });
  // The hall asks for the bosses as it opens: the top three may come after the screen.
  notifications().observe(EventType::BOSS_UPDATE, this, [this] { showTopRank(); });

  _preCoolTime->setText(_tr("frozen_time"));
  _coolTime->setText("00:00");
  for (auto* name : _topNames) name->setColor(colors::kWhite);
  showBossImg(_boss->getUnitPicId());

  // Both the open state and the cards must be in place before showPlusCardHeader(), whose table
  // counts the cards and whose panel takes its height from the state.
  _isPanelOpen = fights.getPlusCardVisible();
  _plusCards = _boss->getExtPlusCards();
  showPlusCardHeader();

  showFrozenTime();
  showTopRank();
  initProgressorBar();
}

void ActivityBossBattleView::onExit() {
  // The model keeps the open state beyond this view's life, and init() reads it from there.
  Activity::Instance().bossFight().setPlusCardVisible(_isPanelOpen);
  _coolTimer.cancel();
  _panelTimer.cancel();
  // There is no bar if init() stopped for want of a boss.
  if (_hpBar) _hpBar->stopProgressBar();
  ActivityTab::onExit();
}

std::string ActivityBossBattleView::formatCoolDown(int64_t seconds) {
  // A time already past shows as 00:00. Minutes are not carried into hours: 3725 seconds give
  // 62:05.
  seconds = std::max<int64_t>(0, seconds);
  return fmt::format("{:02}:{:02}", seconds / base::kMinute, seconds % base::kMinute);
}

void ActivityBossBattleView::setFightEnabled(bool isEnabled) {
  _battle->setEnabled(isEnabled);
  _quickBattle->setEnabled(isEnabled);
}

// A killed boss opens with every button shut; a cool-down that was still running frees the two fights all the
// same when it ends, and the server then answers that the boss is dead.
void ActivityBossBattleView::showFrozenTime() {
  // The model holds the moment at which the cool-down ends, so what is left is measured against
  // the server's clock and not the device's.
  _coolDownLeft = _boss->getFrozenTime() - Clock::Instance().getCurServerUtcTime();
  const bool isKilled =
      _boss->updateBossState(Clock::Instance().getCurServerTimeAsTable()) == BossState::KILLED;
  // Speeding up and fighting exclude each other: the first is open only while time is left, the
  // second only when none is.
  _speedUp->setEnabled(!isKilled && _coolDownLeft > 0);
  setFightEnabled(!isKilled && _coolDownLeft <= 0);
  _coolDownLeft = std::max<int64_t>(0, _coolDownLeft);
  _coolTime->setText(formatCoolDown(_coolDownLeft));

  // This method also runs on the return to the foreground. Two timers would both count
  // _coolDownLeft down and end it too early.
  _coolTimer.cancel();
  if (_coolDownLeft <= 0) return;
  _coolTimer = schedule(1, [this] {
    // The count drops before the test: with 2 seconds left, the first tick shows 00:01 and the
    // second ends the cool-down and opens the fights.
    if (--_coolDownLeft > 0) return _coolTime->setText(formatCoolDown(_coolDownLeft));
    _coolTimer.cancel();
    _coolTime->setText("00:00");
    _speedUp->setEnabled(false);
    setFightEnabled(true);
  });
}

// The timer counts ticks and does not read the clock, so it would lose the time spent in the
// background. It is stopped here, and enterForeground() works out the remaining time afresh.
void ActivityBossBattleView::enterBackground() { _coolTimer.cancel(); }

void ActivityBossBattleView::enterForeground() { showFrozenTime(); }

void ActivityBossBattleView::showTopRank() {
  // All places are cleared first, so a ranking with fewer than three players leaves no old name
  // behind.
  for (auto* name : _topNames) name->setText("");
  const auto& top = _boss->getTopPlayerRank();
  for (size_t place = 0; place < top.size() && place < _topNames.size(); ++place)
    _topNames[place]->setText(top[place].name);
}

void ActivityBossBattleView::showBossImg(int unitPicId) {
  const Res picture = _res(unitPicId);
  // Without a picture _bossPicture stays unset, and later hits only move the bar.
  if (!picture) return;
  _bossNode->removeAllChildren();
  const Size screen = screenSize();
  const float y0 = _progressNode->toWorld({}).y;
  _bossNode->setPosition(0, y0);
  // The figure gets the height between the progress bar and the strip at the top. The lower limit
  // of 1 keeps the size positive on a very low screen.
  const float h = std::max(1.0f, screen.height - y0 - stripHeight());

  // The figure is made 10 taller than this area and also bobs up and down, so the mask cuts off
  // whatever leaves the area.
  auto* mask = _bossNode->add<ClipMask>(Size{screen.width, h});
  Node& figure = *picture.node;
  // With an area 600 high, a figure of 1220 is scaled by 610 / 1220, which is 0.5.
  figure.setScale((h + 10) / std::max(1.0f, figure.size().height));
  figure.setAnchor({0.5f, 0});
  picture.showIn(*mask, {screen.width / 2, 0});
  _bossPicture = &figure;
  // The flying heads take their start and target from this origin and size, not from the figure,
  // which moves while it bobs.
  _bossOrigin = {0, y0};
  _bossSize = {screen.width, h};

  // For 53012 this is 53 - 10 * 5 = 3, which picks the third badge. Any digit outside 1 to 4 gets
  // no badge.
  const int country = unitPicId / 1000 - 10 * (unitPicId / 10000);
  if (country >= 1 && country <= 4) {
    // Beneath the strip, at the figure's upper left.
    auto* badge = _bossNode->add<Sprite>(kCountryBadges[country - 1]);
    badge->setAnchor({0, 1});
    // The offset of 100 counts from the left edge of a centred span of 640: on a screen 768 wide
    // the badge stands at 64 + 100 = 164.
    badge->setPosition((screen.width - 640) / 2 + 100, h - 10);
  }
  if (_boss->updateBossState(Clock::Instance().getCurServerTimeAsTable()) == BossState::KILLED) {
    _bossNode->add<Sprite>(kKilledStamp)->setPosition(screen.width / 2 - 30, h / 2);
  } else {
    figure.run(
        repeatForever(sequence(moveBy(kBobSeconds, {0, kBobHeight}), moveBy(kBobSeconds, {0, -kBobHeight}))));
  }
}

void ActivityBossBattleView::initProgressorBar() {
  FrameCache& frames = FrameCache::Instance();
  auto* bar = _progressNode->add<ProgressBarView>(frames.frame(kBarGray), frames.frame(kBarRed),
                                                  frames.frame(kBarGreen));
  _hpBar = bar;
  bar->setPercent(0, 1);
  bar->setPercent(0, 2);
  // The share runs from 0 to 100: 300 of 1200 hit points give 25. It is kept because showHpLost()
  // needs the value from before a hit, which the model no longer has.
  _shownShare = _boss->getTotalHp() > 0 ? 100.0 * _boss->getHp() / _boss->getTotalHp() : 0;
  bar->setPercent(_shownShare, 1);
  bar->setPercent(_shownShare, 2);
}

// The bar falls from what it showed to what the model holds now, the green layer first and then the red.
void ActivityBossBattleView::showHpLost() {
  if (!_hpBar) return;
  _hpBar->stopProgressBar();
  const double from = _shownShare;
  const double to = _boss->getTotalHp() > 0 ? 100.0 * _boss->getHp() / _boss->getTotalHp() : 0;
  // The new share is stored before the fall has ended. If the bar is falling from 80 to 70 when a
  // hit brings it to 65, both layers jump to 70 and fall from there.
  _shownShare = to;
  _hpBar->setPercent(from, 1);
  _hpBar->setPercent(from, 2);
  // The red layer's fall is started by the end of the green one's, so the loss stays visible in
  // red until then.
  _hpBar->startProgressing({this, [this, from, to] { _hpBar->startProgressing({}, from, to, 1); }}, from, to,
                           2);
  if (from == to) _hpBar->setPercent(to, 1);
}

// The bonus is a percentage on top of the whole: 50 gives x1.5, and 0 gives x1.0.
std::string ActivityBossBattleView::factorText(double plus) { return fmt::format("x{:.1f}", 1 + plus / 100); }

std::string ActivityBossBattleView::percentText(double plus) {
  // Whole numbers lose their decimal: 50 is written without one, while 12.5 keeps it.
  if (plus == std::floor(plus)) return fmt::format("{}％", static_cast<int64_t>(plus));
  return fmt::format("{:.1f}％", plus);
}

void ActivityBossBattleView::showPlusCardHeader() {
  _plusContainer->removeAllChildren();
  auto* table = _plusContainer->add<TableView>(_plusContainer->size());
  _plusTable = table;
  table->setSource(this, {.count = [this] { return static_cast<int>(_plusCards.size()); },
                          .cellSize = {_plusContainer->size().width, kPlusCellHeight},
                          .fill = [this](TableCell& cell, int index) { fillPlusCell(cell, index); }});
  table->cellTouched.connect(this, [this](TableCell& cell) { onPlusCellTouched(cell); });
  // The first placing is immediate; only a tap on the button makes the panel slide.
  placePanel(_isPanelOpen ? _plusContainer->size().height : 0);
}

void ActivityBossBattleView::fillPlusCell(TableCell& cell, int index) {
  // Emptying the cell first keeps an earlier head from staying under the new one when a cell is
  // filled again.
  cell.removeAllChildren();
  const auto& plus = _plusCards[index];
  auto* head = cell.add<CardHeadView>();
  head->setCardByConfigId(plus.configId);
  head->setLvVisible(false);
  // The head's own click is off because the bubble is opened by the table's cellTouched.
  head->enableClick(false);
  head->setName("bossPlusHead" + std::to_string(index));
  head->setPosition(cell.size().width / 2, cell.size().height / 2);
  auto* factor = cell.add<BitmapLabel>(factorText(plus.plus), kFactorFont);
  const Rect bounds = head->worldBounds();
  // The factor sits 15 inside the head's upper right corner: for a head 90 wide it is 45 - 15 = 30
  // to the right of the cell's centre.
  factor->setPosition(cell.size().width / 2 + bounds.size().width / 2 - 15,
                      cell.size().height / 2 + bounds.size().height / 2 - 15);
}

void ActivityBossBattleView::onPlusCellTouched(TableCell& cell) {
  // The flag turns as soon as closing begins, so cells that are still sliding away no longer
  // answer.
  if (!_isPanelOpen) return;
  const int index = cell.index();
  if (index < 0 || index >= static_cast<int>(_plusCards.size())) return;
  const auto& plus = _plusCards[index];
  const auto* unit = AllConfig::unit().find(plus.configId);
  // A card without a config entry still shows its bonus, with an empty name.
  const std::string name = unit ? unit->unit_name() : std::string();
  // The panel stands at the right edge: the bubble opens to its left, over the screen.
  TipsInfo::showStringTip(
      _tr("boss_plus_card_info_%{name}_%{str}", {{"name", name}, {"str", percentText(plus.plus)}}), cell,
      {.size = {kTipWidth, 0},
       .offset = Vec2{-kTipWidth / 2 + 20, 50},
       .direction = TipDir::RightRightDown,
       .inWorld = true});
}

// The list hangs from the top of its area: it grows and shrinks downwards, and the background with it.
void ActivityBossBattleView::placePanel(float listHeight) {
  const Size area = _plusContainer->size();
  _listInfo->setVisible(listHeight > 0);
  if (auto* table = _plusTable.get()) {
    // The table is never lower than 1, even when closed. movePanel() reads this height back as the
    // state of the slide.
    table->setSize({area.width, std::max(1.0f, listHeight)});
    // In an area 330 high, a list of 220 starts at 110, so its top edge stays at 330. The arrow
    // goes to the same lower edge, and the background becomes 220 + 160 = 380 high.
    table->setPosition(0, area.height - listHeight);
  }
  const float height = listHeight > 0 ? listHeight + kPanelMargin : kPanelClosedHeight;
  _panelBg->setSize({_panelBg->size().width, height});
  _arrow->setPositionY(_plusContainer->position().y + area.height - listHeight);
}

void ActivityBossBattleView::plusCallback() {
  if (!_plusTable) return;
  // Only the goal is turned round. movePanel() goes on from the height that the table has, so a
  // tap in the middle of a slide reverses it without a jump.
  _isPanelOpen = !_isPanelOpen;
  _panelTimer.cancel();
  _panelTimer = scheduleEachFrame([this] { movePanel(); });
}

// Moves the panel one step of 30 each frame, so its speed follows the frame rate. The last step is
// cut to land exactly on the end: opening to 330 goes 1, 31, 61 and so on to 301, which is above
// 330 - 30, and then straight to 330.
void ActivityBossBattleView::movePanel() {
  auto* table = _plusTable.get();
  if (!table) return _panelTimer.cancel();
  _listInfo->setVisible(true);
  const float full = _plusContainer->size().height;
  const float height = table->size().height;
  if (_isPanelOpen) {
    if (height > full - kPanelStep) {
      _panelTimer.cancel();
      return placePanel(full);
    }
    return placePanel(height + kPanelStep);
  }
  if (height < kPanelStep) {
    _panelTimer.cancel();
    return placePanel(0);
  }
  placePanel(height - kPanelStep);
}

void ActivityBossBattleView::speedupCallback() {
  _playSnd(SFX_CLICK);
  // The price is that of the next revival, hence the count plus one. Nothing is sent until the
  // player confirms.
  const int64_t price = BossFight::getReliveCost(_boss->getSpeedUpCount() + 1);
  prompts().ask({.text = _tr("revive_will_cost_%{count}_money?", {{"count", std::to_string(price)}}),
                 .onConfirm = {this, [this] { Activity::Instance().bossFight().revive(_boss); }}});
}

void ActivityBossBattleView::toast(const std::string& text) { prompts().toast(text, Prompts::Place::Low); }

void ActivityBossBattleView::clearFrozenTimeResult(const Revive& reply) {
  // The signal is shared by all bosses, and the answer may belong to one that was asked about on
  // another screen.
  if (Activity::Instance().bossFight().getRevivedBoss() != _boss) return;
  switch (reply.error()) {
    case Revive::NO_ERROR_CODE:
      // The model has cleared the cool-down and taken the gold.
      _coolTimer.cancel();
      _coolDownLeft = 0;
      _coolTime->setText("00:00");
      _speedUp->setEnabled(false);
      setFightEnabled(true);
      return;
    case Revive::NOT_NEED_CLEAR: return toast(_tr("noneed_clear_again"));
    case Revive::NOT_ENABLE: return toast(_tr("boss_not_open"));
    case Revive::SYSTEM_ERROR: return toast(_tr("system error"));
    case Revive::NEED_MORE_MONEY: return gameData().notifyForPoorMoney();
    // Any other code is passed over in silence and leaves the buttons as they are.
    default: return;
  }
}

void ActivityBossBattleView::rankListCallback() {
  _playSnd(SFX_CLICK);
  // The popup opens only when the answer reaches queryRankResult().
  Activity::Instance().bossFight().askForRanking(_boss);
}

void ActivityBossBattleView::queryRankResult(const BossFight::Ranking& reply) {
  if (Activity::Instance().bossFight().getRankedBoss() != _boss) return;
  std::vector<PopupView::RankRow> rows;
  for (const auto& entry : reply.rank().rank()) rows.push_back({entry.name(), entry.damage()});
  showTopRank();
  // The player's own row comes from the boss's record and not from the list, so it is there even
  // for a player who is not ranked.
  ModalPopup::open<RankListPopup>(std::span<const PopupView::RankRow>(rows),
                                  PopupView::RankRow{player().getName(), _boss->getDamageForPlayer()});
}

void ActivityBossBattleView::startBattleCallback() {
  _playSnd(SFX_CLICK);
  // Both fight buttons send the same request; the flag is true for the quick one.
  Activity::Instance().bossFight().reqBattle(_boss, false);
}

void ActivityBossBattleView::quickBattleCallback() {
  _playSnd(SFX_CLICK);
  Activity::Instance().bossFight().reqBattle(_boss, true);
}

void ActivityBossBattleView::helpCallback() {
  auto* help = runningScene().addChildView(make<HelpView>(), kHelpDepth);
  help->addHelpBox(kHelpBox, {0, 50});
  help->addHelpItem(kHelpPlus, _plusCard, {-150, -55}, ArrowDir::RightRightUp);
  help->addHelpItem(kHelpRank, _rank, {-40, 60}, ArrowDir::RightDown);
  help->addHelpItem(kHelpQuick, _quickBattle, {-10, 20}, ArrowDir::CenterDown);
  help->addHelpItem(kHelpBattle, _battle, {30, 110}, ArrowDir::CenterDown);
}

void ActivityBossBattleView::backCallback() {
  if (auto* hall = getDelegate()) hall->enterViewByIndex(ActMenu::BOSS, false);
}

// Only the hits on the boss shown play here; the model has stored every one.
void ActivityBossBattleView::updateBossDamageResp(const std::shared_ptr<Boss>& boss) {
  if (boss != _boss) return;
  showAtkBossAnim();
}

void ActivityBossBattleView::showAtkBossAnim() {
  // A hit that comes while the flag is set starts no heads of its own. Its damage still reaches
  // the bar, because showHpLost() reads the model when the last head is done.
  if (_isHitPlaying) return;
  const auto& heads = Activity::Instance().bossFight().getAllCardHeaderPic();
  // With no heads to throw or no figure to hit, the bar falls at once.
  if (heads.empty() || !_bossPicture) return showHpLost();
  _isHitPlaying = true;
  // The pattern {1, 3} sends one head from the left at once and one from the right 0.2 seconds
  // later. Pictures are drawn at random for each head, so the same one may come twice.
  const auto& pattern = kPatterns[whole(0, static_cast<int>(kPatterns.size()) - 1)];
  for (size_t index = 0; index < pattern.size(); ++index) {
    const int picture = heads[whole(0, static_cast<int>(heads.size()) - 1)];
    playCardAttackAnim(picture, pattern[index], index * kHeadPause, index + 1 == pattern.size());
  }
}

void ActivityBossBattleView::playCardAttackAnim(int pictureId, int direction, double delaySeconds,
                                                bool isLast) {
  const Res head = _res(pictureId);
  if (!_bossPicture || !head) {
    // The last head has to make the bar fall and clear the flag. If it cannot be shown, both
    // happen here, since no action will run to do it.
    if (isLast) {
      _isHitPlaying = false;
      showHpLost();
    }
    return;
  }
  Node& node = *head.node;
  head.showIn(*this, {}, 10);
  // Every head is brought to a width of 95: a picture 190 wide gets a scale of 0.5.
  const float s = kHeadWidth / std::max(1.0f, node.size().width);
  node.setScale(s);
  const auto [x0, y0] = _bossOrigin;
  const float w = _bossSize.width, h = _bossSize.height;
  Vec2 start, target;
  float spin = 0;
  switch (direction) {
    case 1:
      start = {x0 + whole(-30, 300), y0 + whole(-40, 50)};
      target = {x0 + w / 2 - 30, y0 + 0.65f * h};
      node.setRotation(45);
      node.setSkew({10, 40});
      spin = -260;
      break;
    case 2:
      start = {x0 + w / 2 + whole(-30, 30), y0 + whole(-100, -10)};
      target = {x0 + w / 2, y0 + 0.5f * h};
      node.setScale(s * 1.2f);
      node.setSkew({10, 10});
      spin = -200;
      break;
    default:
      start = {x0 + w + whole(50, 100), y0 + whole(-40, 20)};
      target = {x0 + w / 2 + 30, y0 + 0.65f * h};
      node.setRotation(-45);
      node.setSkew({40, 0});
      spin = 220;
      break;
  }
  node.setPosition(start);
  // The curves are written as distances along the flight, and the sign turns them: from x 700 to
  // 350 it is -1 with a dx of 350, so the first control point lies at -105 and the end at -350. A
  // head from below may go either way, as its start varies by 30 to each side.
  const float sign = start.x < target.x ? 1 : -1;
  const float dx = std::abs(target.x - start.x), dy = target.y - start.y;

  std::vector<Action> steps;
  if (delaySeconds > 0) steps.push_back(delay(delaySeconds));
  steps.push_back(
      spawn(easeIn(bezierBy(0.4, {sign * dx * 0.3f, 0}, {sign * dx, 0.8f * dy}, {sign * dx, dy}), 3),
            scaleTo(s * 0.8, 0.5f)));
  // As a step of its own the shake waits for the flight to end, so the figure moves when it is
  // struck.
  steps.push_back(call([this, direction] { shakeBossByAtkDirection(direction); }));
  // The head bounces back by half of its way across and down by half of its rise, spinning and
  // fading for 0.8 seconds.
  steps.push_back(spawn(
      easeIn(fadeOut(0.8), 3), rotateBy(0.8, spin),
      easeOut(bezierBy(0.8, {0, 0.2f * dy}, {-sign * dx * 0.2f, 0.2f * dy}, {-sign * dx * 0.5f, -dy * 0.5f}),
              1.5),
      skewTo(0.2, {0, 0})));
  // The node can be held by reference because this action runs on the node itself. Removing it
  // comes last, since that may destroy the node together with this callback.
  steps.push_back(call([this, &node, isLast] {
    const auto [x, y] = _bossOrigin;
    Toast::showStringNum(fmt::format("-{}", _boss->getDamage()),
                         {x + _bossSize.height / 2, y + 0.8f * _bossSize.height});
    if (isLast) showHpLost();
    _isHitPlaying = false;
    node.removeFromParent();
  }));
  node.run(sequence(std::move(steps)));
}

void ActivityBossBattleView::shakeBossByAtkDirection(int direction) {
  if (!_bossPicture) return;
  // The push follows the blow: a head from the right drives the figure to the left, the others to
  // the right.
  const float side = direction == 3 ? -1 : 1;
  std::vector<Action> moves;
  for (int time = 0; time < 2; ++time) {
    // Each part of the offset lies between 6.01 and 12. Every push is undone by its exact
    // opposite, so the figure ends where it began and the bobbing does not drift.
    const Vec2 offset{side * (6 + whole(1, 600) / 100.0f), 6 + whole(1, 600) / 100.0f};
    moves.push_back(moveBy(0.075, offset));
    moves.push_back(moveBy(0.075, {-offset.x, -offset.y}));
  }
  _bossPicture->run(sequence(std::move(moves)));
}

}  // namespace client
