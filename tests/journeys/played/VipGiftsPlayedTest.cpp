/*
 * Taps a VIP gift's claim button twice, 0.02 seconds apart, as a player without VIP, and checks
 * that one question appears and that its text names the VIP card.
 */
#include "client/framework/Localization.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/player/Player.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"

namespace client {
namespace {

TEST_F(PlayedFindingsJourney, TwoQuickTapsOnAVipGiftAskOnceAndNameTheVipCard) {
  loginAs(players::veteran());
  ASSERT_FALSE(player().getIsVipState());
  game.tap("bottomEntry3");
  game.advance(0.5);
  support::tapHallTab(game, ActMenu::VIP_SIGNIN);
  game.advance(0.5);
  // The spot is worked out once, before the first tap, so the second lands on the same point even
  // if the question already covers the button.
  const engine::Vec2 claim = game.spotOn(game.node("bn_fetch"));
  game.tapAt(claim);
  game.advance(0.02);
  game.tapAt(claim);
  game.advance(0.6);
  const std::string question = _tr("not vip,buy it?");
  const auto asked = support::sight::shownNodes(
      [&question](const engine::Node& node) { return support::sight::textOf(node) == question; });
  EXPECT_EQ(asked.size(), 1U) << "a second tap asks nothing more";
  EXPECT_NE(question.find(_tr("VIP")), std::string::npos) << "the question names the VIP card";
  picture("vip-gift-question");
}

}  // namespace
}  // namespace client
