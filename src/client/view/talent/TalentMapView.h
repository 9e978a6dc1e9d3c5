#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/model/talent/TalentEvents.h"
#include "client/model/talent/TalentReadiness.h"
#include "client/view/component/BaseView.h"
#include "client/view/talent/TalentMapViewItem.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Layout;
class ScrollView;
}  // namespace engine

namespace client {

class TalentView;

// One talent tree as a wide map that scrolls sideways, with the bank's floater in its corner. The screen
// makes one anew at each tab change.
class TalentMapView : public BaseView {
public:
  static constexpr float kViewWidth = 643;

  TalentMapView(int tabIndex, engine::Size canvas, TalentView& screen);
  ~TalentMapView() override;

  // The tree's file name and its name for the player.
  static const char* nameOf(int tabIndex);
  void checkCurrentData(bool partial = false);
  void ShowLevelupAction(TalentMapViewItem& raised, std::vector<TalentMapViewItem*> unlocked);
  std::string getViewTypeLocalName() const;
  int64_t getSumTalentPoint() const { return _sum_talent_point; }
  void setSumTalentPoint(int64_t points) { _sum_talent_point = points; }
  TalentMapViewItem* getSubNodeItem(int root) const;
  bool isUpdating() const;
  TalentView& screen() const { return _screen; }
  // The first node that counts down, or none.
  TalentMapViewItem* countingNode() const;
  engine::NodePtr createHelpView();
  static TalentReadiness IsAnyOneCanUpdate() { return client::IsAnyOneCanUpdate(); }

  int tabIndex() const { return _tabIndex; }
  engine::ScrollView& scrollView() const { return *_scroll; }
  bool isBankCounting() const { return _bankTicker.isActive(); }

protected:
  void onExit() override;

private:
  void loadNodes(engine::Layout& layout, engine::Size canvas);
  void buildFloater(engine::Size canvas);
  void onBankLevelUp(BankLevelUp& bank);
  void onTalentLevelUp(RisingTalents& rising);
  void onLevelUpsEnded(EndedTalents& ended, BankLevelUp& bank);
  void startBankCountdown(int64_t end);
  void showBankLeft(int64_t end);
  void stopBankCountdown();
  void onAddTalent();
  void onQuick();
  void onTypeTip();
  void onBankTip();
  void playBankLevelUp(BankLevelUp& bank);
  void setBankButtonPicture();
  void cleanUp();
  // Slides the map so that the node's button is in the middle; gives how long that takes.
  // The offset that brings the node to the middle of the view.
  float offsetToShow(const TalentMapViewItem& node) const;
  double scrollToNode(const TalentMapViewItem& node);

  int _tabIndex;
  TalentView& _screen;
  engine::Layout* _layout = nullptr;
  engine::ScrollView* _scroll = nullptr;
  std::map<int, std::unique_ptr<TalentMapViewItem>> _nodes;  // By talent root id.
  TalentMapViewItem* _firstNode = nullptr;
  TalentMapViewItem* _secondNode = nullptr;
  int64_t _sum_talent_point = 0;

  engine::Node* _floater = nullptr;
  engine::Label* _talentCount = nullptr;
  engine::Button* _addTalent = nullptr;
  engine::Node* _timerGroup = nullptr;
  engine::Label* _needTime = nullptr;
  engine::Label* _times = nullptr;
  engine::Button* _typeButton = nullptr;
  engine::Label* _spent = nullptr;
  engine::Label* _bankPoints = nullptr;
  engine::Button* _bankIcon = nullptr;
  engine::Timer _bankTicker;
  engine::Timer _bankAnimationTimer;
  engine::Node* _touchBlock = nullptr;
  bool _isCleaned = false;
};

}  // namespace client
