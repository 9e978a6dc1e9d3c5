#pragma once

#include "base/Service.h"
#include "client/view/component/BaseScene.h"
#include "client/view/component/scene/SceneZ.h"

namespace client {

class AchievementBannerView;
class ConnectionWatcher;
class GameBottomBar;
class GameTopBlock;
class NoticeView;

struct ScreenOptions {
  bool hideBars = false;
  bool playSound = true;
};

// The one scene of the run: the current screen between the two bars, and everything that floats above it.
class SceneWithTopBottom : public BaseScene, public base::Service<SceneWithTopBottom> {
public:
  // The width that the bars' beams are drawn for, that of the widest screen that the layouts are made for. A
  // wider window shows the bars that wide in its middle, and the framed screens with them.
  static constexpr float kBarsWidth = 720;

  SceneWithTopBottom();
  ~SceneWithTopBottom() override;

  using BaseScene::find;
  using Service::find;

  void replaceView(const engine::NodePtr& view, ScreenOptions options = {});
  // The screen has taken another size: the bars are built anew for it, and what floats above the screen
  // keeps its place against the centre. The screen itself is the controller's to build again.
  void fitToScreen(engine::Size former);

  void setTopVisible(bool visible);
  void setBottomVisible(bool visible);
  engine::Size getTopContentSize() const;
  engine::Size getBottomContentSize() const;
  // What the two bars leave free.
  engine::Size getMiddleContentSize() const;
  // How high a framed screen keeps the screen's foot clear: above the bottom menu runs the ticker's strip,
  // which would pass over the screen's last lines.
  float getFootHeight() const;
  // Whether the node lies on a screen, as a part of it or a popup: the screen is drawn beneath the ticker and
  // the bars. Not the screen itself.
  bool liesOnScreen(const engine::Node& node) const;
  GameBottomBar& getBottomBlock() const { return *_bottomBlock; }
  NoticeView& getNoticeView() const { return *_noticeView; }

  // The login screen's notice board says when it is open, so that a forced logout can close it.
  void setLoginNoticeView(base::Weak<engine::Node> board) { _loginNoticeView = std::move(board); }
  engine::Node* getLoginNoticeView() const { return _loginNoticeView.get(); }

  // Adds a popup or another overlay above the screen.
  template <class T>
  T* addChildView(const std::shared_ptr<T>& view, std::optional<int> z = {}, std::optional<int> tag = {}) {
    return _displayContainer->addChild(view, z, tag);
  }
  engine::Node& getDisplayContainer() const { return *_displayContainer; }
  // Holds results and banners, below the overlays.
  engine::Node& getPopupNode() const { return *_popupNode; }

  // The request spinner. It blocks every touch, and gives up with a popup after 15 seconds.
  void showSpinner();
  void hideSpinner();
  bool isLoading() const { return !_loadingContainer->children().empty(); }

private:
  void addBars();

  engine::Node* _background;
  GameTopBlock* _topBlock;
  GameBottomBar* _bottomBlock;
  NoticeView* _noticeView;
  base::Weak<engine::Node> _loginNoticeView;
  engine::Node* _popupNode;
  engine::Node* _displayContainer;
  engine::Node* _loadingContainer;
  std::unique_ptr<ConnectionWatcher> _connectionWatcher;
  std::unique_ptr<AchievementBannerView> _achievementBanners;
};

inline SceneWithTopBottom& runningScene() { return SceneWithTopBottom::Instance(); }

}  // namespace client
