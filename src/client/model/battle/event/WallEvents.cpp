/*
 * Plays the events of walls: a volley of arrows, a cure, changed values and the breaking. All but
 * the last look up the wall first and end when it is not on the field.
 */
#include "client/model/battle/event/BattleEvents.h"
#include "protocol/battle_event.pb.h"

namespace client {
using engine::Task;
namespace {

constexpr int kArrowHitAnimation = 7010060;
// The arrows land this long before the volley's animation ends.
constexpr double kArrowLead = 0.1;
constexpr double kAfterVolleyPause = 0.2;

}  // namespace

Task<> execute(const EventStage& stage, const proto::WallAttackEvent& event) {
  const auto wall = stage.wall(event.attacker());
  if (!wall) co_return;
  const double volley = wall->view.playAttackSrc(event);
  // A volley of 0.8 s is waited for 0.7 s. The lower bound of 0 covers a volley shorter than the
  // lead.
  co_await wall->view.wait(gt_time(volley - kArrowLead, 0));

  for (const auto& hit : event.sub_attack()) {
    const auto card = stage.card(hit.target());
    if (!card) continue;
    // The camera move is awaited for each card, so the arrows strike one card after another, in
    // the record's order.
    co_await stage.screen.cameraMove(card->model);
    card->view.update();
    card->view.playAttackAnim(kArrowHitAnimation, false);
  }
  co_await wall->view.wait(kAfterVolleyPause);
}

Task<> execute(const EventStage& stage, const proto::WallBeCureEvent& event) {
  const auto wall = stage.wall(event.wall_group());
  if (!wall) co_return;
  // The model is written first, so the view finds the new hit points when it plays the cure.
  wall->model.setHp(event.final_hp());
  wall->view.execbeCureEvent(event);
}

Task<> execute(const EventStage& stage, const proto::WallChangeValueEvent& event) {
  const auto wall = stage.wall(event.wall_group());
  if (!wall) co_return;
  wall->model.onChangeValue(event);
  wall->view.updateWallView();
}

// The hit that broke the wall has shown all there is to show.
Task<> execute(const EventStage&, const proto::WallBrokenEvent&) { co_return; }

}  // namespace client
