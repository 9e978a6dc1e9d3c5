#pragma once

#include "client/model/achievement/Achievement.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
class TableView;
}  // namespace engine

namespace client {

class AchievementController;
class AchievementListCellView;

// Six tabs: the official rank with its daily gift, and the five lists of achievements with their claims.
class AchievementView : public ViewWithEave, public WithDelegate<AchievementController> {
public:
  static constexpr int kListPriority = -200;
  static constexpr double kMaskSeconds = 6;

  explicit AchievementView(AchievementController* controller);

  void showViewByType(AchievementType type);
  bool tabControlOnClick(int index) override;
  void fetchBonusReq(int index, int achievementId);
  // A row's button acts on a tap that the list has seen, once.
  void setIsValidTouch(bool isValid) { _isValidTouch = isValid; }
  bool getIsValidTouch() const { return _isValidTouch; }
  void addMaskLayer();
  void removeMaskLayer();

  const Achievement::List& shownList() const { return _list; }

private:
  void onEnter() override;
  // The mask is the scene's, and its time-out is the view's: it goes with the view.
  void onExit() override;
  void buildList();
  void showPoints();
  void fetchBonusResult(const Achievement::ClaimReply& reply);
  // The claimed stamp went up at the tap; a claim that did not go through takes it down again.
  void redrawPendingRow();

  Achievement::List _list;
  int _pendingIndex = -1;
  bool _isValidTouch = false;
  Mask::Handle _mask;
  engine::Timer _maskTimeout;
  engine::TableView* _table = nullptr;
  engine::Label* _caption = nullptr;
  engine::Label* _points = nullptr;
  base::Weak<engine::Node> _official;
};

}  // namespace client
