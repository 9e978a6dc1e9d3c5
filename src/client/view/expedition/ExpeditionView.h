#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Weak.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/Mask.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class ExpeditionController;
class Expedition;

// The scores that a military rank spans, "6460-7199"; the highest rank has no ceiling, "6460以上".
std::string rankScoreRange(int32_t minPoint, int32_t maxPoint);

// The expedition's home: a paid search finds a target, whose defence and loot show for thirty seconds in
// which it may be raided; beside it the reports, the enemies and the player's own standing. The screen asks
// the controller for searches and fights, and the model for the rest.
class ExpeditionView : public ViewWithEave {
public:
  enum Tab { kRaid = 0, kReports = 1, kEnemies = 2, kInformation = 3 };
  static constexpr int kTargetCards = 8;

  explicit ExpeditionView(ExpeditionController& controller);

  // With `playSearch` the search has found a target, which an animation brings in.
  void updateView(bool playSearch = true);
  void onClickHomeRankList();
  // The rank lists have closed: the featured card shows again.
  void onRankListClosed();
  // From that rank to the present one, when it is higher.
  void playRankUpAnimation(int oldRank);
  bool tabControlOnClick(int index) override;
  void onBackHandler() override;
  void onHelpHandler() override;

  ExpeditionController& getDelegate() const { return _controller; }
  int selectedTab() const { return _tab; }
  // Below the tabs: where the lists go.
  engine::Node& canvas() const { return *_canvas; }
  bool isSearching() const { return _isSearching; }

  // The texts of the target board, also read by the journeys.
  static std::string numToClassifierStr(int64_t coins);
  static std::string numTalentPointToClassifierStr(int64_t points);
  static int stopStreakBonus(int streak);
  static std::string protectionText(int64_t seconds);

private:
  void onEnter() override;
  void onExit() override;
  void bindLayout();
  void buildCorner();
  void showSearchState();
  void showPvpTargetInfo();
  void updateBufferStates();
  // The information tab: the rank, the scores and the awards of the rank and of the next one.
  void updateInfoShow();
  void buildAwardListWithRank(int rankId, bool isNext);
  void discardSearchAnimation();
  void playSearchAnimation();
  void openDoorPlayFinished();
  void mapSearchPlayFinished();
  void onTick();
  void initGuides();
  void guideSceneClickContinue();

  void onSearchPvpTargetHandler();
  void onStartPvpHandler();
  void onAddBufferHandler();
  void battleformationHandler();
  void getAwardHandler();
  void onClickDailyAwardDetailHandler();
  void onClickFeaturedDrop();

  Expedition& model() const;

  ExpeditionController& _controller;
  int _tab = -1;
  bool _isSearching = false;
  bool _doorOpened = false;
  bool _playOpenDoor = true;
  bool _isTargetShown = false;
  int64_t _protectSeconds = 0;
  base::Weak<engine::Node> _searchAnimation;
  base::Weak<engine::Node> _page;
  base::Weak<engine::Node> _buffAnimation;
  base::Weak<engine::Node> _help;
  Mask::Handle _entryMask;

  engine::Node* _canvas = nullptr;
  engine::Sprite* _modeBackdrop = nullptr;
  engine::Sprite* _searchBackdrop = nullptr;
  engine::Node* _doorHolder = nullptr;
  engine::Node* _battlePanel = nullptr;
  engine::Node* _infoPanel = nullptr;
  engine::Node* _targetBoard = nullptr;
  engine::Node* _targetCards = nullptr;
  std::array<engine::Node*, kTargetCards> _cardSlots{};
  engine::Node* _costPanel = nullptr;
  engine::Node* _searchCost = nullptr;
  engine::Node* _battleCost = nullptr;
  engine::Node* _bufferCost = nullptr;
  engine::Node* _rankListGroup = nullptr;
  engine::Node* _corner = nullptr;
  engine::Node* _featuredCard = nullptr;
  engine::Sprite* _protectBadge = nullptr;
  engine::Label* _protectLabel = nullptr;
  engine::Label* _leftTime = nullptr;
  engine::Label* _targetName = nullptr;
  engine::Label* _targetLevel = nullptr;
  engine::Label* _targetStreak = nullptr;
  engine::Label* _targetLoot = nullptr;
  engine::Label* _targetTalent = nullptr;
  engine::Label* _stopBonus = nullptr;
  engine::Label* _rankName = nullptr;
  engine::Label* _score = nullptr;
  engine::Label* _dayScore = nullptr;
  engine::Label* _keepWin = nullptr;
  engine::Label* _attackScore = nullptr;
  engine::Label* _defendScore = nullptr;
  engine::Label* _robDesc = nullptr;
  engine::Node* _rankPicture = nullptr;
  // The award for first reaching the present rank, and the next one.
  struct RankAward {
    engine::Node* block = nullptr;
    engine::Label* name = nullptr;
    engine::Label* range = nullptr;
    engine::Node* list = nullptr;
  };
  RankAward _rankAward;
  RankAward _nextRankAward;
  engine::Button* _btnSearch = nullptr;
  engine::Button* _btnSearchStart = nullptr;
  engine::Button* _btnStartBattle = nullptr;
  engine::Button* _btnStartBattleBuffer = nullptr;
  engine::Button* _btnAddBuffer = nullptr;
  engine::Button* _btnGetAward = nullptr;
};

}  // namespace client
