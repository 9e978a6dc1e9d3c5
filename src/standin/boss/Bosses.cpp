#include "standin/boss/Bosses.h"

#include "config/boss.pb.h"
#include "protocol/boss.pb.h"

namespace standin {
namespace {

constexpr int kUnhurt = 10000;

}  // namespace

Bosses::Bosses(Game& game) : Feature(game) { handle(&Bosses::query); }

bool Bosses::isOpen(const cfg::BossInitDataConfig& boss) const {
  const Clock& clock = game.clock();
  const int date = clock.date().toNumber();
  return boss.open_date() <= date && date <= boss.close_date() && clock.isTodayAmong(boss.week_date()) &&
         clock.isBetweenMinutes(boss.open_time(), boss.close_time());
}

void Bosses::query(Request& request, const proto::BossQueryDataC2S&) {
  proto::BossQueryDataResultS2C reply;
  for (const auto& boss : AllConfig::bossinitdata()) {
    if (!isOpen(boss)) continue;
    auto& open = *reply.add_list();
    open.set_boss(boss.id());
    open.set_hpper(kUnhurt);
  }
  request.reply(reply);
}

}  // namespace standin
