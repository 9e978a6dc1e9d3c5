#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include "standin/player/Player.h"

namespace standin {

// One message from a logged-in player, and the way to answer it.
class Request {
public:
  explicit Request(Player& player) : player(player) {}

  // A reply that has a field for one client sync gets everything that has changed so far. Where the sync
  // lies deeper, or there are several, fill them with `player.takeSync()`.
  template <class Reply>
  void reply(Reply message) {
    send(schema::PbMsgId<Reply>, message);
  }

  // A reply of nothing but its result word and its sync.
  template <class Reply, class Word>
  void replyWith(Word word) {
    Reply message;
    setWord(message, google::protobuf::GetEnumDescriptor<Word>(), word);
    reply(std::move(message));
  }

  bool isAnswered() const { return _isAnswered; }

  Player& player;

private:
  static void setWord(schema::Message& message, const google::protobuf::EnumDescriptor* type, int word);
  void send(int messageId, schema::Message& message);

  bool _isAnswered = false;
};

}  // namespace standin
