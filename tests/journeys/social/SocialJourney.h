#pragma once

#include <string>

#include "client/framework/Localization.h"
#include "client/model/friend/Friend.h"
#include "client/model/hub/GameData.h"
#include "client/model/mail/MailBox.h"
#include "client/model/player/Player.h"
#include "client/view/component/frames/TabControlItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/friend/FriendTabView.h"
#include "client/view/friend/FrindMenuView.h"
#include "client/view/mail/MailListView.h"
#include "client/view/mail/MailPopup.h"
#include "standin/friends.pb.h"
#include "standin/mail.pb.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The friend screen and the mailbox, reached from the city. Their views send nothing of their own.
class SocialJourney : public support::Journey {
protected:
  void arrive(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    runningScene().getDisplayContainer().removeAllChildren();
  }
  void openFriends() {
    support::tapBuilding(game, "sprite_haoyou0");
    game.waitFor("FrindMenuView", 2);
    game.advance(1);
  }
  FrindMenuView& friendScreen() const { return *game.find<FrindMenuView>(); }
  FriendTabView& shownTab() const { return *friendScreen().getFriendCurView(); }
  bool applicationsDot() const { return friendScreen().getTabMenu().getMenuItems().at(2)->isTipVisible(); }
  const record::Friends& serverCircle() { return game.serverPlayer().part<record::Friends>(); }

  // Taps a tab of the screen shown, counting from 1, and lets its rows slide in.
  void openTab(int tab) {
    game.tap("tab" + std::to_string(tab));
    game.advance(1);
  }
  void openMail() {
    game.tap("menu_mail");
    game.waitFor("MailListView", 2);
    game.advance(1);
  }
  MailListView& mailScreen() const { return *game.find<MailListView>(); }
  MailPopup* mailPopup() const { return game.find<MailPopup>(); }
  // The first row of the list shown whose title is this.
  void openMailTitled(const std::string& title) {
    game.tapText(title);
    game.waitFor("MailPopup", 1);
    game.advance(0.5);
  }
  const Trelvonic::Protocol::MailRecords& serverMails() {
    return game.serverPlayer().part<record::MailBox>().mails();
  }
  bool homeShowsMailDot() const;

  void picture(const std::string& name) {
    game.advance(0.8);
    game.picture("social/" + name);
  }
};

}  // namespace client
