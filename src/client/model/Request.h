#pragma once

#include <utility>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Signal.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "engine/core/Scheduler.h"

namespace client {

// Brings the client up to date with the client syncs of a successful reply, once, before its listeners hear
// it. Whatever the model has applied itself is not applied again.
void applySyncsOf(const schema::Message& reply);

// Whether the player waits for the reply behind the spinner, or plays on; and whether the spinner stays a
// while after a reply that succeeded, as the screen takes in what it brought. A screen that lays a mask of
// its own over the wait sends with `None`.
struct RequestWait {
  static const RequestWait Spinner;
  static const RequestWait None;
  // The spinner from the send until `seconds` after a successful reply, and no longer after any other.
  static constexpr RequestWait spinnerHeldAfterSuccess(double seconds) { return {true, seconds}; }

  bool showsSpinner = true;
  double heldAfterSuccess = 0;

  friend constexpr bool operator==(const RequestWait&, const RequestWait&) = default;
};
inline constexpr RequestWait RequestWait::Spinner{true, 0};
inline constexpr RequestWait RequestWait::None{false, 0};

// Takes the spinner of a request away at its reply, or holds it on for a successful one.
void endWaitFor(const schema::Message& reply, int spinner, double heldAfterSuccess, engine::Timer& hold,
                base::Owner& owner);

// One kind of request of a model, and the player waits for its answer. Sending shows the spinner; the
// reply takes it away whatever its word (or a stated time after a success), and so does the scene when it
// gives up. The reply then updates
// the model, brings the client up to date, and reaches every listener in the order they connected:
//
//   GiftCode::GiftCode() : _redeem(this, &GiftCode::onRedeemed) {}
//   void GiftCode::redeem(const std::string& code) { _redeem.send(request); }
//   // in a view, which hears it only while it is on screen:
//   listen(giftCode().redeemed(), &GiftCodePopup::onRedeemed);
//
// Only models own one: a journey fails when a view or a controller sends a message.
template <class Reply>
class Request : public base::Owner {
public:
  using Wait = RequestWait;
  // Which replies answer this model's question, where several kinds of question share one reply: the others
  // still reach the model, and the wait goes on.
  using Answers = bool (*)(const Reply&);

  template <std::derived_from<base::Owner> Model, class Handler>
  Request(Model* model, Handler onReply, Wait wait = Wait::Spinner, Answers answers = nullptr)
      : _onReply(model, std::move(onReply)), _wait(wait), _answers(answers) {
    net().registMsgCallback<Reply>(this, [this](const Reply& reply) { arrive(reply); });
    net().handled.connect(this, [this](int, const Net::Message& message) {
      if (_arrived && static_cast<const Net::Message*>(_arrived) == &message)
        finish(*std::exchange(_arrived, nullptr));
    });
  }

  template <class Message>
  [[gnu::always_inline]] inline void send(const Message& message) {
    send(message, _wait);
  }
  // For a request that the player waits for at one time and not at another.
  template <class Message>
  [[gnu::always_inline]] inline void send(const Message& message, Wait wait) {
    _held.cancel();
    _heldAfterSuccess = wait.heldAfterSuccess;
    if (wait.showsSpinner) _spinner = prompts().holdSpinner();
    _pending = true;
    net().send(message);
  }
  // A question is out and its reply has not been read, whether or not the player waits for it. The model's
  // own handler still sees it, and so can tell an answer to its question from one to another model's.
  bool pending() const { return _pending || _answering; }
  bool isWaiting() const { return _spinner != 0; }
  // The player stops waiting: the spinner goes, and the reply is still heard when it comes.
  void stopWaiting() {
    _held.cancel();
    prompts().releaseSpinner(std::exchange(_spinner, 0));
  }

  base::Signal<const Reply&>& replied() { return _replied; }

private:
  // Several models may ask the same kind of question: each reads the reply before any of its client sync is
  // applied, and the listeners hear it once the last model has.
  void arrive(const Reply& reply) {
    if (!_answers || _answers(reply)) {
      endWaitFor(reply, std::exchange(_spinner, 0), _heldAfterSuccess, _held, *this);
      _answering = std::exchange(_pending, false);
    }
    _onReply(reply);
    _answering = false;
    _arrived = &reply;
  }
  void finish(const Reply& reply) {
    applySyncsOf(reply);
    _replied.emit(reply);
  }

  base::Callback<void(const Reply&)> _onReply;
  base::Signal<const Reply&> _replied;
  Wait _wait;
  Answers _answers;
  int _spinner = 0;
  double _heldAfterSuccess = 0;
  engine::Timer _held;
  bool _pending = false;
  bool _answering = false;
  const Reply* _arrived = nullptr;
};

}  // namespace client
