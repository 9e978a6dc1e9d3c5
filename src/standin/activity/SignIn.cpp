#include "standin/activity/SignIn.h"

#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"

namespace standin {

SignIn::SignIn(Game& game) : Feature(game) { handle(&SignIn::query); }

void SignIn::onNewDay(Player& player) {
  auto& sheet = player.part<record::SignIn>();
  const int month = game.clock().date().toNumber() / 100;
  if (sheet.month() != month) sheet.clear_days();
  sheet.set_month(month);
}

void SignIn::query(Request& request, const proto::AskForMonthRegisterState&) {
  proto::AskForMonthRegisterStateResult reply;
  reply.set_month_information(request.player.part<record::SignIn>().days());
  request.reply(reply);
}

}  // namespace standin
