/*
 * Checks the free meal's exchange with the server: a question whether the player may eat, then the
 * meal itself once a claim is answered with Ok. The model remembers the tab's last question, and
 * that decides whether an Ok sends EatPatty. The fixture plays the tab as the listener and records
 * which question each answer was matched to.
 */
#include "client/model/activity/FreeMeal.h"

#include "client/model/activity/Activity.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "protocol/activity.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class FreeMealModel : public support::ModelTest, public FreeMealListener {
protected:
  FreeMealModel() {
    logIn();
    // Login sends a question of its own. Taking it out here lets the tests count just what they
    // cause.
    takeSent<proto::AskForCanEatPatty>();
    meal.setArmyDelegate(this);
  }

  // An empty value means that the tab had asked nothing when the answer came.
  void updateByMsgState(const proto::AskForCanEatPattyResult&, std::optional<MealQuestion> asked) override {
    heard.push_back(asked);
  }

  FreeMeal& meal = Activity::Instance().meal();
  std::vector<std::optional<MealQuestion>> heard;
};

TEST_F(FreeMealModel, AnOkToTheModelsOwnQuestionAfterAClaimEatsAtOnce) {
  // Before the tab has asked, an "Ok" eats nothing.
  meal.askForCanEatPatty();
  receive<proto::AskForCanEatPattyResult>("state: Ok");
  EXPECT_TRUE(takeSent<proto::EatPatty>().empty());
  // The question sent above is still in the outbox and would otherwise be counted with the
  // claim's.
  takeSent<proto::AskForCanEatPatty>();

  // A claim sends the question first; EatPatty waits for the answer.
  meal.askToEat();
  EXPECT_EQ(takeSent<proto::AskForCanEatPatty>().size(), 1u);
  receive<proto::AskForCanEatPattyResult>("state: Ok");
  EXPECT_EQ(takeSent<proto::EatPatty>().size(), 1u);

  // The model's own question at a reconnection, answered while the tab still shows: the claim stands.
  meal.askForCanEatPatty();
  receive<proto::AskForCanEatPattyResult>("state: Ok");
  EXPECT_EQ(takeSent<proto::EatPatty>().size(), 1u);
  EXPECT_EQ(heard, (std::vector<std::optional<MealQuestion>>{std::nullopt, MealQuestion::Claim,
                                                             MealQuestion::Claim}));

  // A new tab has asked nothing yet.
  meal.setArmyDelegate(this);
  meal.askForCanEatPatty();
  receive<proto::AskForCanEatPattyResult>("state: Ok");
  EXPECT_TRUE(takeSent<proto::EatPatty>().empty());

  // A refused claim eats nothing either.
  meal.askToEat();
  receive<proto::AskForCanEatPattyResult>("state: HasEatPatty");
  EXPECT_TRUE(takeSent<proto::EatPatty>().empty());
  EXPECT_FALSE(meal.getIsCanEatPatty());
}

TEST_F(FreeMealModel, TheMealsGainsAreAppliedOnceAfterItsTabHasGone) {
  meal.askToEat();
  receive<proto::AskForCanEatPattyResult>("state: Ok");
  // The tab leaves after EatPatty was sent and before its result arrives. The coins in the result
  // must still reach the player.
  meal.setArmyDelegate(nullptr);
  receive<proto::EatPattyResult>("state: Ok client_sync { common { " + common("coin: 100600") + " } }");
  EXPECT_EQ(player().getCoin(), 100600);
  EXPECT_FALSE(meal.getIsCanEatPatty());
  EXPECT_EQ(meal.lastGains().size(), 1u);

  // A refusal adds no coins and clears the last gains, so the gains of the earlier meal cannot be
  // shown twice.
  receive<proto::EatPattyResult>("state: NoRight");
  EXPECT_EQ(player().getCoin(), 100600);
  EXPECT_TRUE(meal.lastGains().empty());
}

}  // namespace
}  // namespace client
