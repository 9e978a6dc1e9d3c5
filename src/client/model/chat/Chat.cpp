#include "client/model/chat/Chat.h"

#include "base/Log.h"
#include "base/Utf8Shown.h"
#include "client/common/ColourText.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/chat.pb.h"
#include "protocol/report.pb.h"

namespace client {
namespace {

constexpr std::pair<ChatChannel, proto::ChatChannel> kChannelWords[] = {
    {ChatChannel::Player, proto::TO_PLAYER},
    {ChatChannel::World, proto::TO_WORLD},
    {ChatChannel::Guild, proto::TO_GUILD},
};

proto::RelationRecord systemSayer() {
  proto::RelationRecord sayer;
  sayer.set_id(1);
  sayer.set_name("SYSTEM");
  sayer.set_level(100);
  sayer.set_is_on_line(true);
  sayer.set_last_logout_time(0);
  return sayer;
}

}  // namespace

Chat::Chat() { net().registMsgCallback(this, &Chat::onChatS2C); }

bool Chat::checkChannel(ChatChannel channel) {
  if (channel != ChannelGuild || Guild::Instance().getSelfHaveGuild()) return true;
  prompts().toast(_tr("not_join_guild"));
  return false;
}

bool Chat::say(const std::string& text, ChatChannel channel) {
  if (text.empty()) return false;
  if (!Guild::isRightLength(text, kMaxLineWidth)) {
    prompts().toast(_tr("input_too_long"));
    return false;
  }
  reqChatC2S(text, 0, channel);
  return true;
}

void Chat::reqChatC2S(const std::string& content, int64_t playerId, ChatChannel channel) {
  proto::ChatC2S request;
  request.set_content(content);
  request.set_player(playerId);
  for (const auto& [known, word] : kChannelWords) {
    if (known == channel) request.set_channel(word);
  }
  net().send(request);
}

void Chat::onChatS2C(const proto::ChatS2C& message) {
  for (const auto& [channel, word] : kChannelWords) {
    if (word == message.channel())
      // A server of before may pass on what a player hid in a line; it is shown as a one-line row.
      return add({message.sayer(),
                  escapeColourText(base::utf8::shown(message.content(), base::utf8::LineBreaks::Dropped)),
                  channel});
  }
  base::log::warning("dropped a chat line on an unknown channel");
}

void Chat::onChatShareReport(const proto::SharedReport& report, const proto::RelationRecord& sharer) {
  auto content = _tr("report_share_content", {{"attacker", escapeColourText(report.attacker().name())},
                                              {"defender", escapeColourText(report.defender().name())}});
  add({report.source() == report.SYSTEM ? systemSayer() : sharer, std::move(content), ChannelWorld,
       ChatMessage::ShareInfo{report.ft(), report.view()}});
}

void Chat::add(ChatMessage line) {
  const ChatChannel channel = line.getChannel();
  _lines[channel].push_back(std::move(line));
  _hasNewMessage = true;
  if (_view) _view->updateView(channel);
}

void Chat::onChatViewClosed() {
  _view.reset();
  _hasNewMessage = false;
  engine::notifications().post(EventType::UPDATE_TIP);
}

void Chat::reset() {
  for (auto& [channel, lines] : _lines) lines = {};
  _hasNewMessage = false;
}

}  // namespace client
