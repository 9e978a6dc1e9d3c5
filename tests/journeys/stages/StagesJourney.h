#pragma once

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "config/campaign.pb.h"
#include "engine/widget/Button.h"
#include "standin/campaign/StageBook.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

// What the journeys through the stages' popups and the wheel share.
class CampaignJourneyStages : public support::Journey {
protected:
  using Kind = standin::Reward::Kind;
  static constexpr double kPopIn = 0.6;

  // The login screen sends its own requests; from the city on, a request sent by a screen fails the journey.
  template <class Account>
  void loginAs(const Account& account) {
    game.refusesRequestsFromScreens = false;
    game.loginAs(account);
    game.refusesRequestsFromScreens = true;
  }

  static client::StagePtr stage(int id) { return client::Scenario::Instance().getStageById(id); }
  engine::Button& button(const std::string& name) { return game.node<engine::Button>(name); }

  // Through the jump that other screens make to a stage: these stages lie in chapters that are not the
  // current one, and the jump is how the player arrives there.
  void openStagePopup(int stageId) {
    client::navigator().go(client::route::Scenario{client::route::Scenario::Goal::Stage, stageId});
    game.advance(2);
    if (game.shows("ScenarioDialogView")) game.tap("ScenarioDialogView");
    game.tapFlag(stage(stageId)->getCheckPointIndex());
  }

  void tapAndWait(const std::string& name) {
    game.tap(name);
    game.advance(kPopIn);
  }

  void confirm() { tapAndWait("leftMenuItem"); }

  void setBalance(Kind kind, int64_t amount, int itemId = 0) {
    game.editPlayer([&](standin::Player& player) {
      auto treasury = player.treasury();
      ASSERT_TRUE(treasury.spend(standin::Reward{kind, itemId, treasury.balance(kind, itemId)}));
      if (amount > 0) treasury.grant(standin::Reward{kind, itemId, amount});
    });
  }

  void useUpTries(int stageId) {
    const auto& row = stage(stageId)->row();
    const int tries = stage(stageId)->getLeftTimesToday();
    game.editPlayer([&](standin::Player& player) {
      for (int used = 0; used < tries; ++used) standin::StageBook(player).useTry(row);
    });
  }
};
