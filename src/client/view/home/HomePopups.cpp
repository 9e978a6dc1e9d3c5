#include "client/view/home/HomePopups.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"

namespace client::home_popups {
using namespace engine;
namespace {

void sayNotOpen() { prompts().toast(_tr("feature_not_open")); }

}  // namespace

void openRanking() { sayNotOpen(); }

void openTopRecharger() { sayNotOpen(); }

void openNoticeBoard() { sayNotOpen(); }

void openFirstRecharge() { sayNotOpen(); }

void openChat() { sayNotOpen(); }

void openMissions(Node&) { sayNotOpen(); }

void openDaySurprise(Node&) { sayNotOpen(); }

void openFestivalGift(Node&) { sayNotOpen(); }

void openLiveness(Node&) { sayNotOpen(); }

bool openLoginActivities() { return false; }

}  // namespace client::home_popups
