#include "standin/mining/Mines.h"

#include "config/mining.pb.h"
#include "protocol/mining.pb.h"

namespace standin {
namespace {

constexpr int kStartingHoles = 4;

}  // namespace

Mines::Mines(Game& game) : Feature(game) { handle(&Mines::query); }

void Mines::onCreate(Player& player) {
  auto& mine = player.part<proto::InteractPlayerBase>();
  mine.set_id(player.id());
  mine.set_card_count(AllConfig::minecardcount().at(1).max_card_count());
  mine.set_pos_count(kStartingHoles);
  for (int hole = 0; hole < kStartingHoles; ++hole) mine.add_pos()->set_pos(hole);
}

void Mines::query(Request& request, const proto::InteractQueryDataC2S& message) {
  proto::InteractQueryDataResultS2C reply;
  if (Player* owner = game.players().find(message.id())) {
    *reply.mutable_data()->mutable_base() = owner->part<proto::InteractPlayerBase>();
  }
  request.reply(reply);
}

}  // namespace standin
