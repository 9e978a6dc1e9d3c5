#pragma once

#include <cstdint>

#include "base/Weak.h"
#include "schema/Messages.h"

namespace client {

// The meal tab, while it is shown.
class FreeMealListener {
public:
  // The server has said whether the meal can be eaten; the model's flag is already set.
  virtual void updateByMsgState(const proto::AskForCanEatPattyResult& reply) = 0;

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

  void askForCanEatPatty() const;
  // Asks only inside a window.
  void checkEatPartyTime() const;

  bool getIsCanEatPatty() const { return _canEat; }
  void setIsCanEatPatty(bool canEat) { _canEat = canEat; }
  FreeMealListener* getArmyDelegate() const { return _listener.get(); }
  void setArmyDelegate(base::Weak<FreeMealListener> listener) { _listener = std::move(listener); }

private:
  void askForCanEatPattyResult(const proto::AskForCanEatPattyResult& reply);

  bool _canEat = false;
  base::Weak<FreeMealListener> _listener;
};

}  // namespace client
