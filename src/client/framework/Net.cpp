/*
 * Carries messages and connection events between the client and the shell's action queue. Outgoing
 * messages are packed and queued together with the user id. Incoming events are taken by pump,
 * which runs the action's handler to get a decoded message and then emits it to the callbacks
 * registered for that action and message id. A second timer, keepAlive, sends pings and asks for a
 * disconnect when no answer has come for too long. loop starts both, on the engine's scheduler.
 */
#include "client/framework/Net.h"

#include <google/protobuf/message.h>

#include "base/DeviceTime.h"
#include "base/Log.h"
#include "engine/core/Scheduler.h"
#include "schema/PbRegist.h"

namespace client {
namespace log = base::log;
namespace {

constexpr std::pair<NetAction, const char*> kConnectionLines[] = {
    {NetAction::ON_CONNETING_LOGIN_SERVER, "On connecting login server.."},
    {NetAction::ON_CONNETED_LOGIN_SERVER, "On connected login server."},
    {NetAction::ON_CONNETING_GAME_SERVER, "On connecting game server.."},
    {NetAction::ON_CONNETED_GAME_SERVER, "On connected game server."},
    {NetAction::ON_DISCONNECTING_FROM_GAME_SERVER, "On disconnecting game server.."},
    {NetAction::ON_DISCONNECTED_FROM_GAME_SERVER, "On disconnected game server."},
};

}  // namespace

Net::Net(shell::ActionQueue& queue) : _queue(queue) {
  for (const auto& [action, line] : kConnectionLines) {
    registActionHandler(action, {this, [text = line] {
                                   log::info("{}", text);
                                   // No message comes of a connection event, so its callbacks
                                   // receive null.
                                   return nullptr;
                                 }});
  }
  // Game messages use the same table as the connection events, so registering another handler for
  // this action would replace the decoding.
  registActionHandler(NetAction::ON_RECV_GAME_MESSAGE, {this, &Net::receiveMessage});
}

void Net::sendMessage(int messageId, const Message& message) {
  // Emitted before the message is queued. The return address points into the caller, which works
  // because this method is never inlined.
  sent.emit(messageId, __builtin_return_address(0));
  sendAction(NetAction::REQ_SEND_GAME_MESSAGE, messageId, schema::PbRegist::pack(messageId, message));
}

void Net::sendAction(NetAction action, int messageId, std::string body) {
  // The user id is read at this moment and is 0 until setUserId has been called.
  _queue.c_send_action(action, messageId, _userId, std::move(body));
}

void Net::connect() {
  if (isConnected) return log::info("Already conected to game server.");
  sendAction(NetAction::REQ_CONNECT_LOGIN_SERVER);
}

void Net::setUserId(int64_t id) {
  _userId = id;
  log::info("Set user id:{}", id);
}

void Net::registCallback(NetAction action, int messageId, Receiver callback) {
  _callbacks[{action, messageId}].connect(std::move(callback));
}

void Net::unregistCallback(NetAction action, int messageId, const base::Owner* owner) {
  const auto list = _callbacks.find({action, messageId});
  if (list == _callbacks.end()) return;
  // Drops what this owner registered and leaves other owners' callbacks in place; the log counts
  // the indexes from 1.
  for (const size_t index : list->second.disconnect(owner)) {
    log::debug("To remove callback{{ action = {},msg = {},index = {} }}", static_cast<int>(action), messageId,
               index + 1);
  }
}

void Net::unregistAllCallback(const base::Owner* owner) {
  // unregistCallback empties lists but erases no map entry, so the iteration stays valid.
  for (const auto& [key, list] : _callbacks) unregistCallback(key.first, key.second, owner);
}

void Net::registActionHandler(NetAction action, ActionHandler handler) {
  _actionHandlers[action] = std::move(handler);
}

void Net::setMessageHandler(int messageId, Receiver handler) {
  _messageHandlers[messageId] = std::move(handler);
}

void Net::loop() {
  // The network thread wakes the loop when something arrives.
  engine::scheduler().inEveryWakingFrame({this, &Net::pump});
  engine::scheduler().every(HeartBeartInterval, {this, &Net::keepAlive});
}

void Net::pump() {
  const auto event = _queue.c_pump_action();
  if (!event) return;
  // One event a frame, and a frame for the next while there may be more.
  engine::scheduler().wantFrame();
  // The names refer into the event, which lives until the end of the method.
  const auto& [action, messageId, body] = *event;
  if (messageId != PbMsgId<proto::PingPong>) {
    log::debug("net.onRecvAction,action:{},msgId:{}", static_cast<int>(action), messageId);
  }

  const auto handler = _actionHandlers.find(action);
  if (handler == _actionHandlers.end())
    return log::error("Can not handle action:{}", static_cast<int>(action));
  const auto message = handler->second(messageId, body);
  if (!message) log::debug("net.onRecvAction,pbMsg is nil.");

  // Looked up after the handler has run, so a callback that the handler registers for this message
  // already hears it.
  if (const auto list = _callbacks.find({action, messageId}); list != _callbacks.end())
    list->second.emit(message.get());
  // Connection events skip both signals, which are about decoded game messages.
  if (message && action == NetAction::ON_RECV_GAME_MESSAGE) {
    handled.emit(messageId, *message);
    afterDispatch.emit(messageId, *message);
  }
}

// Decodes the body, announces the message and runs its global handler. The message is returned
// with or without such a handler, so the callbacks get their turn either way.
std::unique_ptr<Net::Message> Net::receiveMessage(int messageId, const std::string& body) {
  auto message = schema::PbRegist::unpack(messageId, body);
  if (message) beforeDispatch.emit(messageId, *message);
  if (const auto handler = _messageHandlers.find(messageId); handler != _messageHandlers.end()) {
    base::guarded([&] { handler->second(message.get()); });
  } else {
    log::debug("No handler for message:{}", messageId);
  }
  return message;
}

void Net::resetKeepAlive() {
  // Zero in the time means that no ping is waiting; the next keepAlive starts a new count from its
  // own clock reading.
  _heartBeatTimeoutCount = 0;
  _lastHeartBeatTime = 0;
}

void Net::keepAlive() {
  // No pings without a connection or before a user id is set.
  if (!isConnected || _userId == 0) return;
  // A flood may hold the answer back behind thousands of messages, one handled a frame: that it has come
  // is enough to know the line is alive.
  if (_queue.c_has_waiting_message(PbMsgId<proto::PingPong>)) resetKeepAlive();
  const int64_t now = base::DeviceTime::Instance().now();
  // Keeps the time of the first unanswered ping; later pings don't move it, so the wait below
  // grows until an answer resets it.
  if (_lastHeartBeatTime == 0) _lastHeartBeatTime = now;

  // With a start of 100, a reading of 110 still passes. At 112 the wait is 12, above 10, so the
  // count becomes 1, which exceeds the limit of 0, and the disconnect is requested at once.
  if (now - _lastHeartBeatTime <= MaxHeartBeatTimeout) {
    _heartBeatTimeoutCount = 0;
  } else if (++_heartBeatTimeoutCount > MaxHeartBeatTimeoutCount) {
    log::info("initiative send netAction REQ_DISCONNECT");
    sendAction(NetAction::REQ_DISCONNECT);
  }
  // Runs on the tick that asks for the disconnect too. The callback must have been set before the
  // first tick that gets this far.
  doHeartBeatFunc();
}

}  // namespace client
