#pragma once

#include <cstdint>
#include <optional>

#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// Who asked the question that the meal tab is answered: its opening, or its claim button.
enum class MealQuestion { Opening, Claim };

// The meal tab, while it is shown.
class FreeMealListener {
public:
  // The server has said whether the meal can be eaten; the model's flag is already set. `asked` is the
  // tab's last question, or nothing before it has asked.
  virtual void updateByMsgState(const proto::AskForCanEatPattyResult& reply,
                                std::optional<MealQuestion> asked) = 0;

protected:
  ~FreeMealListener() = default;
};

// The free meal, served in two daily windows.
class FreeMeal : public base::Owner {
public:
  enum class State { Waiting = 1, Open, OverForToday };

  struct Phase {
    State state;
    int64_t seconds;  // Until the state changes.
    bool operator==(const Phase&) const = default;
  };

  FreeMeal();

  // Minutes of the day: 1 and 2 are the first window's opening and close, 3 and 4 the second's.
  static int getEatPattyTime(int position);
  static Phase getStateAndLeftTimeForEatPatty(bool canEat);
  // 0 inside the first window, otherwise 1.
  static int getEatPattyTimeIdx();

  // The model's own question, at login and reconnection; the player does not wait for it.
  void askForCanEatPatty();
  // Asks only inside a window.
  void checkEatPartyTime();
  // The tab's questions, which the player waits for. An "Ok" to the claim's question eats the meal.
  void askOnOpening();
  void askToEat();

  // The reply to the meal; the gains are read before its sync is applied.
  base::Signal<const proto::EatPattyResult&>& eaten() { return _eat.replied(); }
  const GainedItems& lastGains() const { return _gained; }

  bool getIsCanEatPatty() const { return _canEat; }
  void setIsCanEatPatty(bool canEat) { _canEat = canEat; }
  FreeMealListener* getArmyDelegate() const { return _listener.get(); }
  // A new tab, or none, has asked nothing yet.
  void setArmyDelegate(base::Weak<FreeMealListener> listener);

private:
  void askForCanEatPattyResult(const proto::AskForCanEatPattyResult& reply);
  void eatPattyResult(const proto::EatPattyResult& reply);

  bool _canEat = false;
  base::Weak<FreeMealListener> _listener;
  std::optional<MealQuestion> _asked;
  GainedItems _gained;
  Request<proto::AskForCanEatPattyResult> _ask;
  Request<proto::EatPattyResult> _eat;
};

}  // namespace client
