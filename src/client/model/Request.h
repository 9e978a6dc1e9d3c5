#pragma once

#include <utility>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Signal.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"

namespace client {

// Brings the client up to date with the client syncs of a successful reply, once, before its listeners hear
// it. Whatever the model has applied itself is not applied again.
void applySyncsOf(const schema::Message& reply);

// Whether the player waits for the reply behind the spinner, or plays on.
enum class RequestWait { Spinner, None };

// One kind of request of a model, and the player waits for its answer. Sending shows the spinner; the
// reply takes it away whatever its word, and so does the scene when it gives up. The reply then updates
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

  template <std::derived_from<base::Owner> Model, class Handler>
  Request(Model* model, Handler onReply, Wait wait = Wait::Spinner)
      : _onReply(model, std::move(onReply)), _wait(wait) {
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
    if (wait == Wait::Spinner) _spinner = prompts().holdSpinner();
    _pending = true;
    net().send(message);
  }
  // A question is out and its reply has not been read, whether or not the player waits for it. The model's
  // own handler still sees it, and so can tell an answer to its question from one to another model's.
  bool pending() const { return _pending || _answering; }
  bool isWaiting() const { return _spinner != 0; }
  // The player stops waiting: the spinner goes, and the reply is still heard when it comes.
  void stopWaiting() { prompts().releaseSpinner(std::exchange(_spinner, 0)); }

  base::Signal<const Reply&>& replied() { return _replied; }

private:
  // Several models may ask the same kind of question: each reads the reply before any of its client sync is
  // applied, and the listeners hear it once the last model has.
  void arrive(const Reply& reply) {
    prompts().releaseSpinner(std::exchange(_spinner, 0));
    _answering = std::exchange(_pending, false);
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
  int _spinner = 0;
  bool _pending = false;
  bool _answering = false;
  const Reply* _arrived = nullptr;
};

}  // namespace client
