#pragma once

#include <cstdint>
#include <optional>

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/expedition/Expedition.h"

namespace client {

class ExpeditionView;

// The expedition: raids on the target that a search finds, challenges from the rank lists and revenge on
// enemies. It pays no token itself; it checks that the player has enough before the model asks to fight,
// and enters the battle once the server agrees. After a challenge the rank lists open again.
class ExpeditionController : public BaseController, public ExpeditionListener {
public:
  void enter(const route::Expedition& route);
  void exit() override;

  // Without a target, the one that the search found.
  void checkPvpFight(std::optional<int64_t> target = {},
                     ExpeditionConfig::ChallengeType type = ExpeditionConfig::challengeTypeNormal);
  void searchPvpTarget();
  void reqAward();
  void goBackView();

  ExpeditionView* getView() const { return _view.get(); }
  Expedition& model() const { return *_expedition; }
  bool getIsChallenge() const { return _isChallenge; }
  void setIsChallenge(bool isChallenge) { _isChallenge = isChallenge; }

  // What the model asks of its screen.
  void updateView(bool showSearch) override;
  void startPvpBattle(const fight::Raid& fight) override;

private:
  Expedition* _expedition = nullptr;
  base::Weak<ExpeditionView> _view;
  bool _isChallenge = false;
};

}  // namespace client
