#pragma once

namespace engine {
class Node;
}

// Every popup that the home screen opens. Those that take `home` become its children and leave with it.
namespace client::home_popups {

void openRanking();
void openTopRecharger();
void openNoticeBoard();
void openFirstRecharge();
void openChat();
void openMissions(engine::Node& home);
void openDaySurprise(engine::Node& home);
void openFestivalGift(engine::Node& home);
void openLiveness(engine::Node& home);
// The list of running activities. When it shows, it is the one to complete the start-up, as it closes.
bool openLoginActivities();

}  // namespace client::home_popups
