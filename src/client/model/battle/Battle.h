#pragma once

#include <memory>

#include "base/Weak.h"
#include "client/model/battle/BattleBoard.h"
#include "client/model/battle/BattleStart.h"
#include "protocol/fight_type.pb.h"

namespace Trelvonic::Protocol {
class PVPArenaTarget;
}

namespace client {

class BattleReplay;
class BattleScreen;
struct BattleOutcome;

// One battle: the preview in which the player places cards, the fight request, and the replay of the answer.
class Battle : public BattleBoard, public base::Owner {
public:
  enum class Kind {
    Normal,
    LocalFight,  // The developer's fight against the server's debug battle.
    LocalPlay,   // The packaged intro battle.
    Backdrop,    // Only gives the formation editor its look: it has no screen and hears no message.
  };

  explicit Battle(Kind kind = Kind::Normal);
  ~Battle();
  // Ends the replay wherever it is, and lets go of screen and messages. Safe inside its own callbacks.
  void destory();

  bool getIsLocalFight() const { return _kind == Kind::LocalFight; }
  bool getIsLocalPlay() const { return _kind == Kind::LocalPlay; }
  bool getIsPlayingReview() const { return _isPlayingReview; }
  void setIsPlayingReview(bool isReview) { _isPlayingReview = isReview; }
  // Unknown before a preparation, as in a review that was opened from a list.
  proto::FightType getFightType() const { return _fightType; }
  bool getSelfIsAttacker() const { return _selfIsAttacker; }
  // True from a preparation until the fight is started.
  bool getIsBattleFormationModle() const { return _isFormationMode; }

  BattleScreen* getBattleView() const { return _screen.get(); }
  void setBattleView(base::Weak<BattleScreen> screen) { _screen = screen; }
  // Of a campaign or activity fight; otherwise null.
  const std::shared_ptr<ScenarioStage>& getStage() const { return _stage; }
  void setStage(std::shared_ptr<ScenarioStage> stage);
  const std::shared_ptr<Boss>& getBossFromActivity() const { return _worldBoss; }
  void setBossFromActivity(std::shared_ptr<Boss> boss) { _worldBoss = std::move(boss); }

  // Builds the preview. Without a reply it uses the last one again, with the formation that is current now.
  void prepareBattle(fight::Check check = nullptr);
  void prepareArenaBattle(const proto::PVPArenaSearchResultS2C& match);
  void updateArenaTargetPlayer(const proto::PVPArenaTarget& target);

  // Starts the fight with the cards where they stand.
  void reqBattle();

  // Replays a record that has no result sheet: a review, the intro battle or the local fight.
  void onBattleResult(std::shared_ptr<const proto::NormalBattleResult> record);
  void onArenaBattleResult(const proto::PVPArenaFightResultS2C& reply);
  void showArenaForfeit(const fight::ArenaForfeit& forfeit);
  // The skip: the event in progress is the last one.
  void setIsFinish(bool isFinish) { _isFinish = isFinish; }
  bool getIsFinish() const { return _isFinish; }
  int getDropCount() const { return _dropCount; }
  void setDropCount(int count) { _dropCount = count; }

private:
  void showBoard();
  void reqSaveBattleFormation();
  void reqSeverBattle();
  void replay(std::shared_ptr<const proto::NormalBattleResult> record, const BattleOutcome* outcome);

  void onNormalBattleResult(const proto::NormalBattleResult& record);
  void onServerBattleResult(const proto::FightResult& reply);
  void onFightCheckResult(const proto::FightErrorBS2CS& reply);
  void onSaveBattlePositionResult(const proto::SaveBattlePositionResult& reply);
  void onSaveBattleFormationResultS2C(const proto::SaveBattleFormationResultS2C& reply);

  Kind _kind;
  proto::FightType _fightType = proto::FIGHT_TYPE_UNKNOWN;
  fight::Check _check;
  std::shared_ptr<ScenarioStage> _stage;
  std::shared_ptr<Boss> _worldBoss;
  bool _selfIsAttacker = true;
  bool _isFormationMode = true;
  bool _awaitsSave = false;
  bool _isPlayingReview = false;
  bool _isFinish = false;
  int _dropCount = 0;
  base::Weak<BattleScreen> _screen;
  std::unique_ptr<BattleReplay> _replay;
};

}  // namespace client
