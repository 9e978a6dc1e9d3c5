/*
 * Runs the achievement screen: it switches between the official panel and a table of achievements,
 * and carries a claim from a row to the model and back. Switching tabs goes through
 * showViewByType, which replaces the contents, records the choice in the controller and refreshes
 * the tab marks. A claim puts up an invisible mask that blocks input until the reply or a time-out
 * removes it. The list, the pending row index and the tap permission are shared between the table,
 * its rows and the reply handler.
 */
#include "client/view/achievement/AchievementView.h"

#include <fmt/format.h>

#include "client/config/SoundFiles.h"
#include "client/controller/achievement/AchievementController.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/hub/GameData.h"
#include "client/view/achievement/AchievementListCellView.h"
#include "client/view/achievement/OfficeAchievementView.h"
#include "client/view/component/TextColors.h"
#include "client/view/component/toast/Toast.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "protocol/achievement.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTabCount = static_cast<int>(AchievementType::TypeMax);
constexpr float kListWidth = 640;
constexpr float kPointStrip = 40;
constexpr float kRowHeight = 175;
constexpr float kCaptionSplit = 200;
constexpr float kPointFont = 24;
// Lower numbers take touches earlier, so the mask comes before the list at -200 and the row
// buttons at -199.
constexpr int kMaskPriority = -1000;
constexpr int kTabGuide = 120102;
constexpr Size kTabGuideSize{135, 60};
constexpr float kGainDrop = 40;
constexpr double kGainInterval = 0.3;

// The order must follow the values of AchievementType, because a tab's index is cast straight to
// that type.
const std::vector<TabItem> kTabs = {
    {"#friend-button-nor-guanzhi.png", "#friend-button-sel-guanzhi.png"},
    {"#achievements-button-nor-zonghechengjiu.png", "#achievements-button-sel-zonghechengjiu.png"},
    {"#achievements-button-nor-zhanyichengjiu.png", "#achievements-button-sel-zhanyichengjiu.png"},
    {"#achievements-button-nor-zhengzhanchengjiu.png", "#achievements-button-sel-zhengzhanchengjiu.png"},
    {"#achievements-button-nor-shoujichengjiu.png", "#achievements-button-sel-shoujichengjiu.png"},
    {"#0VIP.png", "#0VIP1.png"},
};

Achievement& achievements() { return Achievement::Instance(); }

}  // namespace

AchievementView::AchievementView(AchievementController* controller) : ViewWithEave("AchievementView") {
  setDelegate(controller);
  listen(achievements().claimed(), &AchievementView::fetchBonusResult);
  listen(achievements().pointsChanged(), &AchievementView::showPoints);
  setMenuArray(kTabs);
  setTitleTextureName("#achievements-image-paibian.png");
  setHelpEnabled(false);

  Node& area = getListContainer();
  const Size canvas = getCanvasContentSize();
  const Size listSize{kListWidth, canvas.height - kPointStrip};
  _table = area.add<TableView>(listSize);
  _table->setName("achievement_list");
  _table->setPosition({(area.size().width - kListWidth) / 2, kPointStrip});
  _table->setTouchPriority(kListPriority);
  // Only a tap that did not scroll the list arms the row's buttons; the list hears the touch end before
  // they do.
  _table->cellTouched.connect(this, [this](TableCell&) { setIsValidTouch(true); });

  // Caption and number meet at this x: the caption ends there and the number starts there, so a
  // longer total grows to the right without moving the caption. With an area 640 wide the meeting
  // point is 520.
  const float split = area.size().width / 2 + kCaptionSplit;
  _caption = area.add<Label>(_tr("achievement_points"), kPointFont, pnBROWN);
  _caption->setAnchor({1, 0.5f});
  _caption->setPosition({split, kPointStrip / 2});
  _points = area.add<Label>("0", kPointFont, pnBROWN);
  _points->setAnchor({0, 0.5f});
  _points->setPosition({split, kPointStrip / 2});
  _points->setName("achievement_point_total");

  // Must come last, since it uses the table and both labels built above. Without a controller the
  // official tab opens.
  showViewByType(controller ? controller->getCurViewType() : AchievementType::Official);
}

void AchievementView::onEnter() {
  ViewWithEave::onEnter();
  if (auto* tab = getTabMenu().getItemByIndex(1)) {
    tab->setSize(kTabGuideSize);
    _registNewBirdComponent(kTabGuide, tab);
  }
  _executeNewBird();
}

// Cancels the time-out as well as the mask, so neither outlasts the screen's stay in the scene.
void AchievementView::onExit() {
  removeMaskLayer();
  ViewWithEave::onExit();
}

bool AchievementView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  if (index >= 0 && index < kTabCount) showViewByType(AchievementType{index});
  return true;
}

void AchievementView::showViewByType(AchievementType type) {
  // The panel is dropped on each switch, even from official to official, so its rank and points
  // are read afresh when it is built again.
  if (_official) _official->removeFromParent();
  const bool isOfficial = type == AchievementType::Official;
  _caption->setVisible(!isOfficial);
  _points->setVisible(!isOfficial);
  showPoints();
  if (auto* controller = getDelegate()) controller->setCurViewType(type);
  gameData().pushViewType(ViewType::achievement, {static_cast<int>(type)});

  if (isOfficial) {
    _list.clear();
    _table->setVisible(false);
    _official = getListContainer().add<OfficeAchievementView>(getCanvasContentSize());
    setEmptyImgVisible(false);
  } else {
    _list = achievements().getAchDataByType(type);
    _table->setVisible(true);
    buildList();
  }
  const int index = static_cast<int>(type);
  // The tab menu counts from 1 while the types count from 0: type 2 selects item 3. A type outside
  // the range falls back to the first item.
  getTabMenu().setItemSelectedByIndex(index >= 0 && index < kTabCount ? index + 1 : 1);
  for (int tab = 0; tab < kTabCount; ++tab) {
    // The open tab never carries a mark; another tab does while the model reports something new
    // for its type.
    setMenuItemTip(tab + 1, tab != index && achievements().hasNewEvent(AchievementType{tab}));
  }
}

// The callbacks read _list when the table asks for cells, so replacing _list needs a reload before
// the rows match it again.
void AchievementView::buildList() {
  _table->setSource(this, {.count = [this] { return static_cast<int>(_list.size()); },
                           .cellSize = {0, kRowHeight},
                           .fill =
                               [this](TableCell& cell, int index) {
                                 auto& row = cell.reuse<AchievementListCellView>(this);
                                 row.setData(_list[index]);
                                 row.setIdx(index);
                                 row.updateInfos();
                               }});
  showPoints();
  setEmptyImgVisible(_list.empty());
}

void AchievementView::fetchBonusReq(int index, int achievementId) {
  // Remembered because the reply handler and the time-out get no row index of their own.
  _pendingIndex = index;
  achievements().claim(achievementId);
  addMaskLayer();
}

void AchievementView::addMaskLayer() {
  // Clearing first also cancels an earlier time-out, which would otherwise take down the new mask
  // too soon.
  removeMaskLayer();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  // With no answer within kMaskSeconds, input is given back and the row is filled again from its
  // entry, which removes the early stamp if the entry is still unawarded.
  _maskTimeout = scheduler().after(kMaskSeconds, {this, [this] {
                                                    removeMaskLayer();
                                                    redrawPendingRow();
                                                  }});
}

void AchievementView::showPoints() {
  _points->setText(fmt::format("{}", achievements().getCurAchievementPoint()));
}

void AchievementView::removeMaskLayer() {
  _maskTimeout.cancel();
  _mask.remove();
}

void AchievementView::redrawPendingRow() {
  // The index is checked against the current table, since the list may have changed since the tap,
  // and -1 means that nothing was claimed yet.
  if (_pendingIndex >= 0 && _pendingIndex < _table->cellCount()) _table->updateCell(_pendingIndex);
}

// Handles the reply to a claim. The mask goes first, whatever the outcome, so that a refusal does
// not leave the screen blocked. A refusal ends with the error message; a grant shows the gains and
// reloads the list and the points.
void AchievementView::fetchBonusResult(const Achievement::ClaimReply& reply) {
  removeMaskLayer();
  if (!Achievement::isGranted(reply)) {
    Achievement::handleErrorCode(reply.state());
    // Only a reward that is already taken deserves its stamp.
    if (!Achievement::isAlreadyClaimed(reply)) redrawPendingRow();
    return;
  }
  const auto& gains = achievements().gained();
  for (int index = 0; index < std::ssize(gains); ++index) {
    // Gains are spread out in place and time: the third one appears 120 below the centre after 0.6
    // seconds.
    const Vec2 place = screenCenter() - Vec2(0, kGainDrop * (index + 1));
    Toast::showIconNumWithDelay(Toast::IconNum::of(gains[index], place), kGainInterval * index);
  }
  // Fetched again for the open tab, because the claim may have changed the entries or their order;
  // the table still holds rows from the old list until the reload.
  _list = achievements().getAchDataByType(getDelegate() ? getDelegate()->getCurViewType()
                                                        : AchievementType::Comprehensive);
  _table->reloadData();
  showPoints();
  setEmptyImgVisible(_list.empty());
}

}  // namespace client
