#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The free lunch and dinner.
class Meals : public Feature {
public:
  explicit Meals(Game& game);

  void onNewDay(Player& player) override;

private:
  // Null between meals.
  const cfg::DailyEventConfig* mealServedNow() const;
  void query(Request& request, const proto::AskForCanEatPatty&);
  void eat(Request& request, const proto::EatPatty&);
};

}  // namespace standin
