#include "client/model/chat/Chat.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "base/Utf8Shown.h"
#include "client/common/ColourText.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/model/player/Player.h"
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

// Whether the server may have made `heard` of `sent` by leaving characters out, as a server may with those
// that nobody would see.
bool isShortenedFrom(std::string_view heard, std::string_view sent) {
  const std::u32string left = base::utf8::decode(heard);
  size_t matched = 0;
  for (const char32_t character : base::utf8::decode(sent)) {
    if (matched < left.size() && left[matched] == character) ++matched;
  }
  return matched == left.size();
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
  const int64_t id = ++_lastSent;
  _unheard.push_back({id, {text, channel}, engine::scheduler().after(kEchoWait, {this, [this, id] {
                                                                                   giveBackUnheard(id);
                                                                                 }})});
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
    if (word != message.channel()) continue;
    if (message.sayer().id() == player().getId()) hearOwn(message.content(), channel);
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

// The server passes lines on in the order they came, so an own line sent before the one heard, and not heard
// itself, was held back. A line is told by its text, or, as the server may have changed that, by what is
// left of it, or else by its turn.
void Chat::hearOwn(const std::string& text, ChatChannel channel) {
  const auto onChannel = [channel](const Unheard& unheard) { return unheard.line.channel == channel; };
  auto heard = std::ranges::find_if(
      _unheard, [&](const Unheard& unheard) { return onChannel(unheard) && unheard.line.text == text; });
  if (heard == _unheard.end()) {
    // One given back too soon: it is not to be sent again.
    if (const auto late = std::ranges::find(_late, OwnLine{text, channel}); late != _late.end()) {
      const OwnLine line = *late;
      _late.erase(late);
      return cameBackLate(line);
    }
    heard = std::ranges::find_if(_unheard, [&](const Unheard& unheard) {
      return onChannel(unheard) && isShortenedFrom(text, unheard.line.text);
    });
  }
  if (heard == _unheard.end()) heard = std::ranges::find_if(_unheard, onChannel);
  if (heard == _unheard.end()) return;
  std::erase_if(_late, [channel](const OwnLine& line) { return line.channel == channel; });
  std::vector<OwnLine> heldBack;
  std::deque<Unheard> still;
  for (auto unheard = _unheard.begin(); unheard != _unheard.end(); ++unheard) {
    if (unheard == heard) continue;
    if (unheard < heard && onChannel(*unheard)) {
      heldBack.push_back(std::move(unheard->line));
      unheard->wait.cancel();
    } else {
      still.push_back(std::move(*unheard));
    }
  }
  heard->wait.cancel();
  _unheard = std::move(still);
  giveBack(std::move(heldBack));
}

void Chat::giveBackUnheard(int64_t id) {
  const auto unheard = std::ranges::find(_unheard, id, &Unheard::id);
  if (unheard == _unheard.end()) return;
  std::vector<OwnLine> lines = {std::move(unheard->line)};
  _unheard.erase(unheard);
  _late.push_back(lines.front());
  giveBack(std::move(lines));
}

// The player is told, and the line waits for the input box rather than being lost: whatever kept it, the
// pace or a lost connection, it was not passed on.
void Chat::giveBack(std::vector<OwnLine> lines) {
  if (lines.empty()) return;
  for (OwnLine& line : lines) _heldBack.push_back(std::move(line));
  if (!_wordSaid.isActive()) {
    prompts().toast(_tr("chat_held_back"));
    _wordSaid = engine::scheduler().after(kWordGap, {this, [] {}});
  }
  if (_view) _view->lineHeldBack();
}

// Still waiting, it waits no longer; already in the box, the box lets it go.
void Chat::cameBackLate(const OwnLine& line) {
  if (const auto waiting = std::ranges::find(_heldBack, line); waiting != _heldBack.end()) {
    _heldBack.erase(waiting);
  } else if (_view) {
    _view->lineCameBack(line.text, line.channel);
  }
}

std::optional<Chat::OwnLine> Chat::takeHeldBack() {
  if (_heldBack.empty()) return std::nullopt;
  OwnLine line = std::move(_heldBack.front());
  _heldBack.pop_front();
  return line;
}

void Chat::onChatViewClosed() {
  _view.reset();
  _hasNewMessage = false;
  engine::notifications().post(EventType::UPDATE_TIP);
}

void Chat::reset() {
  for (auto& [channel, lines] : _lines) lines = {};
  _hasNewMessage = false;
  for (Unheard& line : _unheard) line.wait.cancel();
  _unheard.clear();
  _heldBack.clear();
  _late.clear();
  _wordSaid.cancel();
}

}  // namespace client
