#pragma once

#include <vector>

#include "client/model/arena/Arena.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Node;
class TableView;
class TextNode;
}  // namespace engine

namespace client {

// Who shows the preview: the arena controller, which can put the arena screen in its place.
class ArenaPreviewDelegate {
public:
  virtual void enterArenaView() = 0;

protected:
  ~ArenaPreviewDelegate() = default;
};

// The arena's waiting room: the countdown to the next opening, and the last rankings of every tier under
// a strip of tabs. The activity hall shows it too, without a delegate.
class ArenaPreview : public BaseView, public ArenaListener, public WithDelegate<ArenaPreviewDelegate> {
public:
  ArenaPreview();

  void updateView() override;
  void buildTapList();
  // Tabs count from 1.
  void buildLastRankList(int tab);
  void onClickEnterHandler();
  void helpHandler();

private:
  void onEnter() override;
  void onExit() override;

  void showEnter(bool isOpen);
  void selectTab(int tab);
  void setTabLit(int tab, bool lit);

  engine::Node* _enterGroup = nullptr;
  engine::Node* _nextGroup = nullptr;
  engine::TextNode* _timer = nullptr;
  engine::Button* _enter = nullptr;
  engine::Node* _rankListContainer = nullptr;
  engine::Node* _tabContainer = nullptr;
  engine::TableView* _tabs = nullptr;
  engine::TableView* _rankTable = nullptr;
  std::vector<ArenaPlayer> _shown;
  int _tab = 1;
  int64_t _leftTime = 0;
};

}  // namespace client
