#pragma once

#include <map>

#include "base/Service.h"
#include "base/Signal.h"
#include "schema/Messages.h"
#include "shell/net/ActionQueue.h"

namespace client {

using schema::PbMsgId;
using shell::NetAction;

// The client's only road to the servers. Each frame it takes at most one event from the shell and runs the
// action's handler, the message's one global handler, then the callbacks in the order of their registration.
class Net : public base::Service<Net>, public base::Owner {
public:
  using Message = schema::Message;
  // Gives the decoded message that the callbacks receive, or nothing.
  using ActionHandler = base::Callback<std::unique_ptr<Message>(int messageId, const std::string& body)>;

  static constexpr int HeartBeartInterval = 2;
  static constexpr int MaxHeartBeatTimeout = 10;
  static constexpr int MaxHeartBeatTimeoutCount = 0;

  explicit Net(shell::ActionQueue& queue);

  bool isConnected = false;
  bool isActiveDisconnect = false;  // The client itself is ending the connection.
  bool isTryingReconnect = false;
  base::Callback<void()> doHeartBeatFunc;  // Sends the ping.
  // Emitted for every game message, before its handler and when its last callback has run.
  base::Signal<int /*messageId*/, const Message&> beforeDispatch;
  base::Signal<int /*messageId*/, const Message&> afterDispatch;
  // Emitted when every callback of a game message has run, just before `afterDispatch`: the requests whose
  // reply it is finish there, before the keeper of client syncs applies what nobody applied.
  base::Signal<int /*messageId*/, const Message&> handled;
  // Emitted for every game message sent, with an address within the code that sent it.
  base::Signal<int /*messageId*/, const void* /*sender*/> sent;

  // Always inlined, so that `sent` names the code that asked for the message.
  template <class T>
  [[gnu::always_inline]] inline void send(const T& message) {
    sendMessage(PbMsgId<T>, message);
  }
  [[gnu::noinline]] void sendMessage(int messageId, const Message& message);
  void sendAction(NetAction action, int messageId = 0, std::string body = {});
  void connect();
  void setup_login_server(const std::string& address, int port) {
    _queue.c_setup_login_server(address, port);
  }
  void setup_game_server(const std::string& address, int port) { _queue.c_setup_game_server(address, port); }
  void setUserId(int64_t id);
  int64_t getUserId() const { return _userId; }

  // `registMsgCallback(this, &Shop::onBuyFromStoreResult)`: the method's parameter says which message it
  // takes.
  template <class T, class Class, class M>
  void registMsgCallback(T* owner, void (Class::*method)(const M&)) {
    registMsgCallback<M>(owner, method);
  }
  // `registMsgCallback<proto::ForceOffline>(this, [this] {…})`, for a lambda or a method without parameter.
  template <class M, class T, class Function>
  void registMsgCallback(T* owner, Function function) {
    registCallback(NetAction::ON_RECV_GAME_MESSAGE, PbMsgId<M>, typed<M>(owner, std::move(function)));
  }
  // Connection events come with message id 0 and no message.
  void registCallback(NetAction action, int messageId, base::Callback<void(const Message*)> callback);

  template <class M>
  void unregistMsgCallback(const base::Owner* owner) {
    unregistCallback(NetAction::ON_RECV_GAME_MESSAGE, PbMsgId<M>, owner);
  }
  void unregistCallback(NetAction action, int messageId, const base::Owner* owner);
  void unregistAllCallback(const base::Owner* owner);
  // Nobody hears this message any more, whoever registered for it.
  template <class M>
  void unregistEveryMsgCallback() {
    const auto list = _callbacks.find({NetAction::ON_RECV_GAME_MESSAGE, PbMsgId<M>});
    if (list != _callbacks.end()) list->second.clear();
  }

  // There is one handler per action and one per message; a second replaces the first.
  void registActionHandler(NetAction action, ActionHandler handler);
  template <class T, class Class, class M>
  void registMessageHandler(T* owner, void (Class::*method)(const M&)) {
    registMessageHandler<M>(owner, method);
  }
  template <class M, class T, class Function>
  void registMessageHandler(T* owner, Function function) {
    setMessageHandler(PbMsgId<M>, typed<M>(owner, std::move(function)));
  }

  // Starts the per-frame pump and the keep-alive.
  void loop();
  // Handles the next event, if there is one.
  void pump();
  void resetKeepAlive();
  void onRecvHeartBeatRsp() { resetKeepAlive(); }

private:
  using Receiver = base::Callback<void(const Message*)>;

  template <class M, class T, class Function>
  static Receiver typed(T* owner, Function function) {
    return {owner, [callback = base::Callback<void(const M&)>(owner, std::move(function))](
                       const Message* message) { callback(static_cast<const M&>(*message)); }};
  }

  void setMessageHandler(int messageId, Receiver handler);
  std::unique_ptr<Message> receiveMessage(int messageId, const std::string& body);
  void keepAlive();

  shell::ActionQueue& _queue;
  int64_t _userId = 0;
  int64_t _lastHeartBeatTime = 0;  // Since when a ping is unanswered; 0 when none is.
  int _heartBeatTimeoutCount = 0;
  std::map<NetAction, ActionHandler> _actionHandlers;
  std::map<int, Receiver> _messageHandlers;
  std::map<std::pair<NetAction, int>, base::Signal<const Message*>> _callbacks;
};

inline Net& net() { return Net::Instance(); }

}  // namespace client
