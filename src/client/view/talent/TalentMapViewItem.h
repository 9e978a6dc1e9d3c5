#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/Owner.h"
#include "base/Weak.h"
#include "client/model/talent/TalentItem.h"
#include "config/talent.pb.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace client {

class TalentMapView;

// One talent on a tree map: its level, a countdown while it rises, a mark when it can be raised, and the
// lines that lead into it. It offers the level-up and the finish-now dialogs.
class TalentMapViewItem : public base::Owner {
public:
  // The pieces of the node's group in the tree layout.
  struct Components {
    engine::Node* group = nullptr;
    engine::Sprite* background = nullptr;
    engine::Button* levelButton = nullptr;
    engine::Node* levelBadge = nullptr;
    engine::Node* levelLabel = nullptr;
    engine::Button* infoButton = nullptr;
    engine::Node* countdown = nullptr;
    engine::Node* mark = nullptr;
    engine::Node* name = nullptr;
  };
  // The tests of the current level.
  struct Conditions {
    bool playerLevel = false;
    bool pointsSpent = false;
    bool requiredTalent = false;
    bool coins = false;
    bool talentPoints = false;
    bool topLevel = false;
    const TalentLevel* required = nullptr;  // The row of `condition_talent`.
    TalentMapViewItem* requiredNode = nullptr;

    bool enables() const { return playerLevel && pointsSpent && requiredTalent; }
    bool raises() const { return enables() && !topLevel; }
  };
  // Gold for the shortfall of points and coins.
  struct Shortfall {
    int64_t points = 0;
    int64_t coins = 0;
    int64_t price = 0;
  };
  using TickListener = std::function<void(int64_t left, float percentage)>;

  TalentMapViewItem(const Components& components, const TalentTree& tree, TalentMapView& map);

  void setCurrentLevel(int talentId, bool forced = false);
  int getID() const { return _item ? _item->row->id() : 0; }
  int getRootID() const { return _tree.ID; }
  int getCurrentLevel() const { return _item ? _item->row->level() : 0; }
  int64_t getSumTalentPoints() const { return _item ? _item->sum_talent_point_for_pre : 0; }
  const TalentItem* item() const { return _item.get(); }

  Conditions checkCondition_talent() const;
  bool isMaxLevel() const { return !_item || !_item->next; }
  Shortfall shortfall() const;
  // Gold that finishes the rise now: the share of the level's price that the time left makes.
  int64_t finishPrice() const;

  void init();
  // Returns whether the node has just become enabled.
  bool setEnabledIf();
  bool checkEnableCondtion() const;
  bool checkCanUpdate();
  bool isCanUpdate() const { return _isCanUpdate; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return _isEnabled; }
  void setLineEnable(std::optional<int> fromRoot, bool enabled);

  void addPath(TalentMapViewItem& node, engine::Sprite& line) { _paths[node.getRootID()] = {&node, &line}; }
  void addPathLine(int fromRoot, engine::Sprite& line) { _lines[fromRoot] = &line; }

  void netevent_Levelup(int talentId, int64_t endTime);
  void levelupDone(bool confirmed, int talentId);
  void onLevelUpFastFinish();
  bool IsUpdating() const { return _isCounting; }

  engine::Vec2 getAbsoluteButtonPostion(float dx = 0, float dy = 0) const;
  engine::Node& getCompBtn() const;
  engine::Node& getCompHit() const;
  void playLevelupButtonAnimation(int resourceId) const;
  void ShowLevelupDone() const;
  void onCleanup();

private:
  void onLevelButton();
  void showLevelUpDialog();
  void send(bool buying);
  void onInfo();
  void startCountdown(int64_t end);
  void tick();
  void stopCountdown(bool almostFinished);
  void levelupDoneStep(int talentId);
  std::string iconFrame() const;

  Components _parts;
  const TalentTree& _tree;
  TalentMapView& _map;
  std::shared_ptr<TalentItem> _item;
  bool _isEnabled = true;
  bool _isCanUpdate = false;
  std::map<int, engine::Sprite*> _lines;
  std::map<int, std::pair<TalentMapViewItem*, engine::Sprite*>> _paths;

  bool _isCounting = false;
  int64_t _end = 0;
  int64_t _total = 0;
  int64_t _left = 0;
  engine::Timer _ticker;
  base::Weak<engine::ProgressTimer> _ring;
  base::Weak<engine::Node> _risingAnimation;
  std::map<int, TickListener> _tickListeners;
  int _nextListener = 0;
};

}  // namespace client
