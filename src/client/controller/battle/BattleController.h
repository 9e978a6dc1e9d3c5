#pragma once

#include <memory>

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace engine {
class Node;
}

namespace client {

class Battle;
class BattleView;
class ShownBattle;

// Every fight of every mode passes through here: it makes the battle and its screen, and leads back
// afterwards.
class BattleController : public BaseController {
public:
  BattleController();
  ~BattleController() override;

  void enter(const route::Battle& route);
  void exit() override;

  // Both are null after the exit.
  Battle* getBattle() const { return _battle.get(); }
  BattleView* getBattleView() const;

  // Begins another fight on the same screen.
  void start(const BattleStart& start);
  void startReviewBattleWithResult(std::shared_ptr<const proto::NormalBattleResult> record);
  // The player has placed the cards.
  void startBattle();

  // Leaves for the screen of the mode that the fight belongs to.
  void goBack();

  // Marks the cell of a card that the stage introduces. Gives the length of the mark's animation.
  double showNewCardWithPos(int cell);
  void hideNewCardWith();

private:
  class Shown;

  void begin(const fight::Stage& fight);
  void begin(const fight::ActivityStage& fight);
  void begin(const fight::WorldBoss& fight);
  void begin(const fight::GuildStage& fight);
  void begin(const fight::Tower& fight);
  void begin(const fight::Raid& fight);
  void begin(const fight::RankMatch& fight);
  void begin(const fight::ArenaMatch& fight);
  void begin(const fight::ArenaForfeit& fight);
  void begin(const fight::Review& fight);
  void begin(const fight::Intro&);
  void begin(const fight::Local&);
  void begin(const fight::TestView&) {}

  std::shared_ptr<Battle> _battle;
  base::Weak<BattleView> _view;
  std::unique_ptr<ShownBattle> _shown;
  bool _isChallenge = false;
  base::Weak<engine::Node> _newCardMark;
};

}  // namespace client
