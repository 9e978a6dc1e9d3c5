/*
 * Plays a written duel record on the battle screen, so no real fight is needed and replays can be
 * entered and left at will. One test leaves at several moments and checks that values shared by
 * the whole game return to normal. The other starts a stage on top of a running replay and checks
 * that the same view turns back into a preview.
 */
#include "client/config/SoundFiles.h"
#include "client/controller/ControllerFactory.h"
#include "client/controller/battle/BattleController.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/ShownBattle.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/battle/BattleView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"
#include "support/journey/Journey.h"
#include "support/model/BattleRecord.h"

namespace client {
namespace {

using enum PbEventType;

class BattleControllerJourney : public support::Journey {
protected:
  // From the city on, a request sent by a screen fails the journey.
  BattleControllerJourney() {
    game.loginAs(players::veteran());
    game.refusesRequestsFromScreens = true;
  }

  // Dereferences the current controller unchecked, so call it only while the battle screen is the
  // current one.
  static BattleController& controller() {
    return *ControllerFactory::Instance().getCurController<BattleController>();
  }

  // A leader walks up to the other, and fells it.
  static fight::Review duel() {
    return {
        support::BattleRecord(R"(
        cards { index: 1 card_id: 12050105 init_hp: 900 init_pos: 9 group: 0 type: 2 is_primary: true }
        cards { index: 2 card_id: 11050105 init_hp: 900 init_pos: 17 group: 1 type: 1 is_primary: true }
        walls { group: 0 level: 1 hp: 500 } walls { group: 1 level: 1 hp: 500 })")
            .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 1 cur_round: 1")
            .add<proto::CardMoveEvent>(EventTypeMove, "card_index: 1 from: 9 to: 13")
            .add<proto::CardAttackEvent>(EventTypeAttack, "attacker: 1 sub_attack { target: 2 damage: 900 }")
            .add<proto::CardAliveEvent>(EventTypeAlive, "card_index: 2 state: CardAliveStateDead")
            .share()};
  }
};

TEST_F(BattleControllerJourney, LeavingAtAnyMomentOfAReplayRestoresPaceMusicAndTicker) {
  // A replay of a written record, and leaving it at moments no button offers.
  for (const double moment : {0.0, 0.2, 0.5, 0.8, 1.5, 3.0}) {
    navigator().go(route::Battle{duel()});
    game.advance(moment);
    // The time scale and the delay ratio belong to the whole game, not to the battle view, so a
    // replay that failed to reset them would leave the city running too fast.
    EXPECT_GT(engine::scheduler().timeScale(), 1);
    EXPECT_LT(settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO, 1);
    EXPECT_FALSE(runningScene().getNoticeView().isVisible());

    navigator().go(route::MainStage{});
    // The shown battle and the ticker must change with the navigation itself, before any time
    // passes; pace and music are checked only after six seconds.
    EXPECT_FALSE(ShownBattle::find());
    EXPECT_TRUE(runningScene().getNoticeView().isVisible());
    game.advance(6);
    EXPECT_EQ(engine::scheduler().timeScale(), 1);
    EXPECT_EQ(settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO, 1);
    EXPECT_THAT(engine::Audio::Instance().music(), testing::EndsWith(BGM_MAIN));
  }
}

TEST_F(BattleControllerJourney, AStageBegunOnTheShownBattleIsAPreviewAgainAndMarksItsNewCard) {
  // A replay of a written record, which no screen of this build offers.
  navigator().go(route::Battle{duel()});
  game.advance(0.5);
  const BattleView* screen = controller().getBattleView();
  // The stage is started on the model without navigating, so the controller and its view have to
  // survive it, which the pointer kept above proves.
  ShownBattle::Instance().start(
      fight::Stage{fight::keep(support::parse<proto::FightErrorBS2CS>("info { fightType: PVE_NORMAL }")),
                   Scenario::Instance().getStageById(Scenario::kFirstStageId)});
  game.advance(6);
  EXPECT_EQ(controller().getBattleView(), screen);
  EXPECT_FALSE(screen->getIsStartedBattle());

  const size_t children = screen->children().size();
  // The call returns how long the mark's animation lasts; half of that puts the picture in the
  // middle of it.
  game.advance(controller().showNewCardWithPos(13) / 2);
  game.picture("battle/new-card-mark");
  controller().hideNewCardWith();
  EXPECT_EQ(screen->children().size(), children);
}

}  // namespace
}  // namespace client
