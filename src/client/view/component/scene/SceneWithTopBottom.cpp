/*
 * Holds the current screen between two bars and stacks popups, overlays and the request spinner
 * above them in containers of their own. A change of screen goes through replaceView(), which
 * takes the old screen out, sets the bars and only then brings in the new one. A resize goes
 * through fitToScreen(), which moves or stretches what floats and builds new bars with the old
 * ones' visibility and scroll lock. The spinner's container carries both its nodes and its
 * time-out, so the two are cleared together.
 */
#include "client/view/component/scene/SceneWithTopBottom.h"

#include <algorithm>
#include <functional>

#include "client/common/EventType.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/guide/GuideConfig.h"
#include "client/model/quest/Quest.h"
#include "client/view/achievement/AchievementBannerView.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/bars/GameTopBlock.h"
#include "client/view/component/scene/ConnectionWatcher.h"
#include "client/view/component/scene/LevelUpAnimation.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/notice/NoticeView.h"
#include "client/view/quest/QuestPopAwardView.h"
#include "engine/action/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSpinnerMaskOpacity = 80;
constexpr int kSpinnerPriority = -1024;
constexpr double kSpinnerTurnSeconds = 3;
constexpr double kRequestTimeoutSeconds = 15;
constexpr float kNoticeY = 140;
constexpr float kHiddenBottomY = -1000;

// Runs on kEnterForeground and passes it on as kWillEnterForeground, so observers of the second
// event run after the sound manager's update.
void applicationWillEnterForeground() {
  SoundManager::Instance()._update();
  notifications().post(kWillEnterForeground);
}

}  // namespace

SceneWithTopBottom::SceneWithTopBottom() : BaseScene("SceneWithTopBottom") {
  _background = addChild(make<Sprite>("img/common/common_background.png"), scene_z::kBackground);
  _background->setPosition(screenCenter());
  addBars();
  _popupNode = addChild(make<Node>(), scene_z::kPopupNode, POPUP_NODE_ZORDER);
  _displayContainer = addChild(make<Node>(), scene_z::kOverlays);
  _loadingContainer = addChild(make<Node>(), scene_z::kSpinner);
  _noticeView = addChild(make<NoticeView>(), scene_z::kScreen);
  _noticeView->setPositionY(kNoticeY);

  _connectionWatcher = std::make_unique<ConnectionWatcher>(*this);
  // The banners are given the popup node, so it has to exist by now.
  _achievementBanners = std::make_unique<AchievementBannerView>(*_popupNode);
  Quest::Instance().setMainTaskAwardPresenter(&QuestAwardPresenter::Instance());
  notifications().observe(EventType::PLAYER_LEVEL_UP, this,
                          [this] { addChild(make<LevelUpAnimation>(*this), scene_z::kLevelUp); });
  notifications().observe(GuideConfig::GuideLayerRemoved, this, [] { prompts().runGuideStep(); });
  notifications().observe(kEnterForeground, this, applicationWillEnterForeground);
}

// Defined here because the unique_ptr members need the complete ConnectionWatcher and
// AchievementBannerView, which the header only declares.
SceneWithTopBottom::~SceneWithTopBottom() = default;

void SceneWithTopBottom::addBars() {
  _topBlock = addChild(make<GameTopBlock>(), scene_z::kBars);
  _bottomBlock = addChild(make<GameBottomBar>(), scene_z::kBars);
}

void SceneWithTopBottom::fitToScreen(Size former) {
  const Size screen = screenSize();
  // From 640 x 960 to 800 x 960 the centre moves from x 320 to 400, so the shift is (80, 0) and a
  // small popup at x 100 goes to 180.
  const Vec2 shift = screen.center() - former.center();
  // An overlay that covers the screen covers it again, and so do its parts that cover it; any other part
  // moves with the centre.
  const std::function<void(Node&)> refit = [&](Node& overlay) {
    if (overlay.size() != former) return overlay.setPosition(overlay.position() + shift);
    // One placed by its anchor at the same point of the screen stays at that point.
    const Vec2 anchor = overlay.anchor();
    // In the same example, an overlay with anchor 0.5 at x 320 goes to 400. One that lies
    // elsewhere keeps its position and only takes the new size.
    if (overlay.position() == Vec2(anchor.x * former.width, anchor.y * former.height))
      overlay.setPosition({anchor.x * screen.width, anchor.y * screen.height});
    overlay.setSize(screen);
    for (const NodePtr& part : std::vector(overlay.children())) refit(*part);
  };
  const std::vector<NodePtr> parts = children();
  for (const NodePtr& part : parts) {
    Node* node = part.get();
    if (node == _background || node == _topBlock || node == _bottomBlock || node == _noticeView ||
        node == viewContainer())
      continue;
    // Only the containers' children are refitted, since shifting a container as well would move
    // them twice.
    if (node == _popupNode || node == _displayContainer || node == _loadingContainer) {
      for (const NodePtr& overlay : std::vector(node->children())) refit(*overlay);
    } else {
      refit(*node);
    }
  }
  if (size() == former) setSize(screen);
  _background->setPosition(screen.center());

  // Read before the old bars go, because addBars() points both members at new bars that know
  // nothing of this state.
  const bool isTopShown = _topBlock->isVisible(), isBottomShown = _bottomBlock->isVisible();
  const bool isLocked = _bottomBlock->getIsScrollLock();
  _topBlock->removeFromParent();
  _bottomBlock->removeFromParent();
  addBars();
  _topBlock->updateTopBar();
  setTopVisible(isTopShown);
  setBottomVisible(isBottomShown);
  _bottomBlock->setIsScrollLock(isLocked);
}

void SceneWithTopBottom::replaceView(const NodePtr& view, ScreenOptions options) {
  if (options.playSound) _playSnd(SFX_SWAP_SCREEN);
  // The old screen leaves first, and the new one finds the bars as it wants them.
  BaseScene::replaceView(nullptr);
  _topBlock->updateTopBar();
  setTopVisible(!options.hideBars);
  setBottomVisible(!options.hideBars);
  // A null view only clears the screen and sets the bars, with no award popup and no guide
  // trigger.
  if (!view) return;

  BaseScene::replaceView(view);
  // The quest award popup is held back on the home and registration controllers.
  if (!navigator().isOn(ControllerType::HOME_CONTROLLER) &&
      !navigator().isOn(ControllerType::REGIST_CONTROLLER)) {
    Quest::Instance().alertMainTaskAwardPop();
  }
  notifications().post(kGuideTrigger);
  _bottomBlock->setBottomTouchEnabled(true);
}

void SceneWithTopBottom::setTopVisible(bool visible) {
  _topBlock->setVisible(visible);
  _topBlock->setPlayerInfoVisible(visible);
}

void SceneWithTopBottom::setBottomVisible(bool visible) {
  _bottomBlock->setVisible(visible);
  // Hiding also moves the bar down to -1000, and showing puts it back at 0, so no other height
  // survives.
  _bottomBlock->setPositionY(visible ? 0 : kHiddenBottomY);
}

bool SceneWithTopBottom::liesOnScreen(const Node& node) const {
  // The walk starts at the parent, so the screen, itself a direct child of viewContainer(), gives
  // false, while a node at any depth below it gives true.
  for (const Node* part = node.parent(); part; part = part->parent()) {
    if (part->parent() == viewContainer()) return true;
  }
  return false;
}

Size SceneWithTopBottom::getTopContentSize() const { return _topBlock->getSize(); }

Size SceneWithTopBottom::getBottomContentSize() const { return _bottomBlock->getSize(); }

float SceneWithTopBottom::getFootHeight() const {
  // With a bar 100 high and a strip of 30 at y 140, the foot is max(100, 170) = 170.
  return std::max(getBottomContentSize().height, _noticeView->position().y + _noticeView->stripHeight());
}

Size SceneWithTopBottom::getMiddleContentSize() const {
  return {screenSize().width,
          screenSize().height - getTopContentSize().height - getBottomContentSize().height};
}

void SceneWithTopBottom::showSpinner() {
  // Clearing first means that a second call restarts the 15 seconds instead of stacking another
  // mask and timer.
  hideSpinner();
  _loadingContainer->add<Mask>(MaskOptions{.opacity = kSpinnerMaskOpacity, .priority = kSpinnerPriority});
  Sprite* wheel = _loadingContainer->add<Sprite>("#common_loading_icon.png");
  wheel->setPosition(screenCenter());
  wheel->run(repeatForever(rotateBy(kSpinnerTurnSeconds, 360)));
  _loadingContainer->scheduleOnce(kRequestTimeoutSeconds, [this] {
    // The spinner goes before the alert, because its layer lies above the overlays and its mask
    // would block the popup's button.
    hideSpinner();
    prompts().alert(_tr("connect_timeout"));
  });
}

void SceneWithTopBottom::hideSpinner() {
  _loadingContainer->removeAllChildren();
  // A timer left running would report a time-out for a request that has already ended.
  _loadingContainer->unscheduleAll();
}

}  // namespace client
