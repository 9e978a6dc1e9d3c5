/*
 * Hides the tokens and sends a card face flying to the cell of each, then shows the token in its
 * place. The constructor plans the whole timetable at once, and its closing timer lands the leader
 * and calls finish, which emits landed.
 */
#include "client/view/battle/preview/EnteringFlight.h"

#include "base/Random.h"
#include "client/model/battle/BattleCard.h"
#include "client/view/battle/board/BattleGrid.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/token/BattleCardView.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr double kInterval = 0.15;
constexpr double kFlightSeconds = 0.25;
constexpr int kLeaderLanding = 5020180;
constexpr int kLanding = 5020181;

// Cards for the outer columns come from beyond the lower corners, the others from a random point
// below the screen.
Vec2 startPoint(int cell) {
  const int column = cell % BattleConfig::BattleFieldCol;
  if (column == 0) return {-300, -200};
  if (column == BattleConfig::BattleFieldCol - 1) return {screenSize().width + 300, -200};
  return {base::Random::Instance().real() * screenSize().width, -300};
}

}  // namespace

EnteringFlight::EnteringFlight(std::vector<BattleCardView*> tokens) : _tokens(std::move(tokens)) {
  BattleCardView* leader = nullptr;
  int followers = 0;
  for (BattleCardView* token : _tokens) {
    token->setVisible(false);
    if (!leader && token->getData()->getIsPrimary()) {
      leader = token;
    } else {
      fly(*token, followers++ * kInterval);
    }
  }
  // Three followers take off at 0, 0.15 and 0.3 seconds, and the last lands at 0.55. The leader
  // takes off at 0.7 and lands at 0.95.
  const double leaderTakesOff = followers * kInterval + kFlightSeconds;
  // A leader without followers doesn't fly; its token simply appears when the timer fires.
  if (leader && followers > 0) fly(*leader, leaderTakesOff);
  scheduleOnce(leaderTakesOff + kFlightSeconds, [this, leader] {
    if (leader) {
      playOnce(kLeaderLanding, *this, leader->position());
      land(*leader);
    }
    finish();
  });
}

void EnteringFlight::fly(BattleCardView& token, double delaySeconds) {
  const BattleCard& card = *token.getData();
  auto* face = add<MiddleCardHeadView>();
  face->setCard(card.getConfigId());
  face->setPosition(startPoint(card.getPos()));
  face->setVisible(false);
  const auto arrive = call([this, &token] {
    // The leader's landing is left to the timer, which adds its extra effect.
    if (!token.getData()->getIsPrimary()) land(token);
  });
  face->run(sequence(delay(delaySeconds), showSelf(),
                     easeSineOut(moveTo(kFlightSeconds, cellPoint(card.getPos()))), arrive, removeSelf()));
}

void EnteringFlight::land(BattleCardView& token) {
  token.setVisible(true);
  playOnce(kLanding, *this, token.position());
}

// Shows all tokens again, so that none stays hidden if it was not landed before.
void EnteringFlight::finish() {
  for (BattleCardView* token : _tokens) {
    token->setVisible(true);
    token->playShadow();
  }
  landed.emit();
}

}  // namespace client
