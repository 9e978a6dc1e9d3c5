#pragma once

#include <optional>
#include <string>

#include "client/model/player/PlayerRelation.h"
#include "protocol/fight_type.pb.h"

namespace client {

enum class ChatChannel { Player, World, Guild };

// One line of a chat channel.
class ChatMessage {
public:
  // What it takes to replay a shared battle.
  struct ShareInfo {
    proto::FightType ft;
    int64_t view = 0;
  };

  ChatMessage(const proto::RelationRecord& sayer, std::string content, ChatChannel channel,
              std::optional<ShareInfo> share = {});

  const PlayerRelation& getPlayer() const { return _player; }
  // Colour text, in which whatever a player wrote is escaped.
  const std::string& getContent() const { return _content; }
  ChatChannel getChannel() const { return _channel; }
  // When it arrived, by the device's clock.
  int64_t getTime() const { return _time; }
  const std::optional<ShareInfo>& getShareInfo() const { return _share; }

  // The resource id of the speaker's head.
  int getHeadPicture() const;
  // Level, name, what was shared and how long ago, as plain text.
  std::string getNameLine() const;

private:
  PlayerRelation _player;
  std::string _content;
  ChatChannel _channel;
  int64_t _time;
  std::optional<ShareInfo> _share;
};

}  // namespace client
