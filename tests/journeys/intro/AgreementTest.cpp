/*
 * Opens the agreement from the registration form, scrolls it and closes it, twice over.
 */
#include "engine/widget/ScrollView.h"
#include "journeys/login/LoginJourney.h"

namespace client {
using namespace engine;
namespace {

void picture(support::Game& game, const std::string& name) {
  game.advance(0.6);
  game.picture("login/" + name);
}

TEST_F(LoginJourney, TheAgreementOpensFromTheRegistrationAgainAndAgain) {
  reachLoginScreen();
  game.tapText(_tr("login_register"));
  // The second round starts from the same form, so closing the document must have left it usable.
  for (int time = 0; time < 2; ++time) {
    game.tap("bn_accept");
    picture(game, "agreement");
    auto& scroll = game.node<ScrollView>("documentScroll");
    game.drag(scroll, {0, 200});
    EXPECT_GT(scroll.offset().y, scroll.minOffset().y);
    game.tap("btnCloseDocument");
  }
}

}  // namespace
}  // namespace client
