/*
 * Builds what the ticker shows and broadcasts it to everybody, either as a table row's id with the
 * parts that fill it or as ready text.
 */
#include "standin/notice/Notices.h"

#include "protocol/notice.pb.h"

namespace standin {
namespace {

constexpr int kLevelsBetweenNotices = 10;

}  // namespace

void Notices::announce(Event event, const Player& player, const std::vector<Part>& parts) {
  proto::NoticeS2C message;
  auto& notice = *message.mutable_notice();
  notice.set_id(static_cast<int>(event));
  auto& name = *notice.add_data();
  name.set_type("name");
  name.set_str(player.name());
  for (const Part& part : parts) {
    auto& added = *notice.add_data();
    added.set_type(part.type);
    added.set_data(part.data);
  }
  game.broadcast(message);
}

void Notices::announce(const std::string& text) {
  proto::SysNoticeBroadCast message;
  message.set_str(text);
  game.broadcast(message);
}

void Notices::onLevelUp(Player& player) {
  // Level 20 is announced and 21 is not; a player who levels up while offline is passed over.
  if (player.isOnline() && player.level() % kLevelsBetweenNotices == 0) {
    announce(Event::ReachedLevel, player, {{"keep_win", player.level()}});
  }
}

}  // namespace standin
