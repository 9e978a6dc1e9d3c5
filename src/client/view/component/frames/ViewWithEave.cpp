/*
 * Divides the screen's height between roof, tab menu, canvas and foot, the canvas getting what the
 * other three leave. Showing or hiding the tabs and changing the foot both go through
 * setTabControlEnabled, which arranges the frame anew. The ticker's cover is a held handle, taken
 * on entering and dropped on exit.
 */
#include "client/view/component/frames/ViewWithEave.h"

#include <algorithm>

#include "client/manager/SoundManager.h"
#include "client/view/component/frames/ScreenBackKey.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;

ViewWithEave::ViewWithEave(std::string name) : BaseView(std::move(name)) {
  _eave->setDelegate(this);
  _tabMenu->setDelegate(this);
  _tabMenu->setPositionY(screenSize().height - _eave->getRoofHeight() - _tabMenu->getContentSize().height);
  // Also makes the first arrangement. It measures the running scene, so that scene must be in
  // place before this view is constructed.
  setTabControlEnabled(true);
  entered.connect(this, [this] { coverTickerUnlessClear(); });
  exited.connect(this, [this] { _tickerCover.reset(); });
  listenToBackKeyAsBack(*this, [this] { onBackHandler(); });
}

void ViewWithEave::onBackHandler() { goBackFromScreen(); }

void ViewWithEave::onHelpHandler() { _playSnd(SFX_CLICK); }

bool ViewWithEave::tabControlOnClick(int) {
  _playSnd(SFX_CLICK);
  return true;
}

float ViewWithEave::frameWidth() { return std::min(screenSize().width, SceneWithTopBottom::kBarsWidth); }

Size ViewWithEave::getCanvasContentSize() const {
  const float taken = _eave->getRoofHeight() + tabMenuHeight() + footHeight();
  return {screenSize().width, screenSize().height - taken};
}

void ViewWithEave::setHelpEnabled(bool enabled) {
  _isHelpEnabled = enabled;
  _eave->btnHelp().setVisible(enabled);
}

void ViewWithEave::setTabControlEnabled(bool enabled) {
  // Visibility is set first because tabMenuHeight() reads it and counts a hidden menu as 0.
  _tabMenu->setVisible(enabled);
  // The frame still reaches down to the bottom menu, round the strip.
  _eave->arrange(tabMenuHeight(), getCanvasContentSize().height,
                 footHeight() - runningScene().getBottomContentSize().height);
}

void ViewWithEave::setClearOfTicker(bool isClear) {
  _isClearOfTicker = isClear;
  // The tabs keep their state; the call is there to arrange the frame for the new foot height.
  setTabControlEnabled(getTabControlEnabled());
  // Off stage nothing is covered yet; the entered signal sees to it later.
  if (isOnStage()) coverTickerUnlessClear();
}

void ViewWithEave::coverTickerUnlessClear() {
  _tickerCover = _isClearOfTicker ? nullptr : runningScene().getNoticeView().cover();
}

float ViewWithEave::footHeight() const {
  const SceneWithTopBottom& scene = runningScene();
  return _isClearOfTicker ? scene.getFootHeight() : scene.getBottomContentSize().height;
}

}  // namespace client
