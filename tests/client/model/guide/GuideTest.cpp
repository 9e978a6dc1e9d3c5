/*
 * Checks how the Guide singleton picks the current tutorial step at login, moves on from it and
 * reports finished guides to the server. The fixture swaps the guide and course tables for three
 * small guides before any login, since a login builds the guides from them. Saving takes two
 * signals: goNextStep changes the step, and the notification that a layer posts on leaving sends
 * what has become due.
 */
#include "client/model/guide/Guide.h"

#include "client/model/guide/GuideStep.h"
#include "config/quest.pb.h"
#include "protocol/guide.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;

// Guides 10, 20 and 30 have two steps each: 11 and 12, 21 and 22, 31 and 32. Only 30 is saved at once.
class GuideModel : public support::ModelTest {
protected:
  GuideModel() {
    clearTable<cfg::GuideConfig>();
    clearTable<cfg::CourseConfig>();
    // Integer division makes `close` 0, 0 and 1, which marks guide 30 alone for saving from its
    // first step.
    for (const int id : {10, 20, 30}) {
      putRow<cfg::GuideConfig>(fmt::format("id: {} stepid: [{}, {}] close: {}", id, id + 1, id + 2, id / 30));
      for (const int step : {id + 1, id + 2}) putRow<cfg::CourseConfig>(fmt::format("id: {} ui_id: 2", step));
    }
  }

  int currentStep() { return guide.getCurrentGuideInfo()->getCurrentStep()->getStepId(); }
  // Taking the requests also empties the record, so each call returns just the saves since the one
  // before.
  std::vector<int> savedIds() {
    std::vector<int> ids;
    for (const auto& request : takeSent<proto::SaveNewBirdStep>()) ids.push_back(request.step());
    return ids;
  }
  void dismissLayer() { engine::notifications().post(GuideConfig::SendGuideId2Server); }

  Guide& guide = Guide::Instance();
};

TEST_F(GuideModel, ALoginResumesAfterTheSavedGuide) {
  // A saved 20 resumes at 31, the first step of the next guide. 25 names no guide, so there is no
  // last guide, yet the next higher one still starts. At 30 or beyond nothing is left, and the
  // last step, 32, stays current.
  const std::tuple<int, int, int> cases[] = {{20, 31, 20}, {25, 31, 0}, {0, 11, 0}, {30, 32, 0}, {99, 32, 0}};
  for (const auto& [saved, step, lastGuide] : cases) {
    logIn("newbird_step: " + std::to_string(saved));
    EXPECT_EQ(currentStep(), step) << saved;
    EXPECT_EQ(guide.getLastGuideInfo() ? guide.getLastGuideInfo()->getGuideId() : 0, lastGuide) << saved;
  }
}

TEST_F(GuideModel, AGuideIsSavedWhenItsLayerGoesOrFromItsFirstStepOn) {
  logIn();
  guide.goNextStep();
  dismissLayer();
  guide.goNextStep();
  EXPECT_THAT(savedIds(), ElementsAre());
  dismissLayer();
  EXPECT_THAT(savedIds(), ElementsAre(10));

  // These two steps finish guide 20 and enter 30 before any layer goes. The one save then names
  // 30, which covers 20 as well.
  guide.goNextStep();
  guide.goNextStep();
  dismissLayer();
  EXPECT_THAT(savedIds(), ElementsAre(30));

  guide.goNextStep();
  guide.goNextStep();
  dismissLayer();
  EXPECT_THAT(savedIds(), ElementsAre(30, 30));
  EXPECT_EQ(currentStep(), 32);
  EXPECT_TRUE(guide.getCurrentGuideInfo()->getIsFinished());
}

TEST_F(GuideModel, AReconnectKeepsTheStepAndALaterLoginDoesNot) {
  logIn();
  guide.goNextStep();
  // The kept step serves one login. The second login starts again at 11, and three logins in all
  // still list the six steps once each.
  guide.setGuideStepIdWhenOffLine(guide.getCurrentGuideInfo()->getCurrentStep());
  logIn();
  EXPECT_EQ(currentStep(), 12);
  logIn();
  EXPECT_EQ(currentStep(), 11);
  EXPECT_EQ(guide.getGuideManagerTable(ControllerType::HOME_CONTROLLER).steps.size(), 6u);
}

TEST_F(GuideModel, AStepWaitsForItsGuidesCondition) {
  putRow<cfg::TaskConfig>("task_id: 10101 task_type: 1");
  putRow<cfg::TaskConfig>("task_id: 10102 task_type: 1 last_task: 10101");
  // The player is at level 50, which meets type 0 for 50 but not for 51. Main task 10102 is under
  // way, so its predecessor 10101 counts as done and it does not. Stage 1010011 has a two-star
  // result, enough for type 2 and not for type 3.
  const std::tuple<int, int, bool> cases[] = {{0, 50, true},     {0, 51, false},     {1, 10101, true},
                                              {1, 10102, false}, {2, 1010011, true}, {2, 1010021, false},
                                              {2, 42, false},    {3, 1010011, false}};
  for (const auto& [type, value, holds] : cases) {
    putRow<cfg::GuideConfig>(fmt::format("id: 10 stepid: 11 condition_type: {} value: {}", type, value));
    logIn(
        "task { main_task { id: 1 config_id: 10102 } } instance { instance { stage: 1010011 result: "
        "STAGE_STAR_2 } }");
    EXPECT_EQ(Guide::isMatchConditionByGuideStep(*guide.getGuideStepByStepId(11)), holds)
        << type << " " << value;
  }
}

// The layer of an ordinary step stays up when the save is triggered. That of a weak step is
// dismissed and the guide lets go of its pointer.
TEST_F(GuideModel, OnlyAWeakStepsLayerGoesWithTheSave) {
  struct Layer : GuideOverlay, base::Owner {
    bool isWeak = false;
    bool isShown = true;
    bool belongsToWeakStep() const override { return isWeak; }
    void setGuideTouchEnabled(bool) override {}
    void dismiss() override { isShown = false; }
  } layer;
  guide.setGuideLayer(&layer);
  dismissLayer();
  EXPECT_TRUE(layer.isShown);
  layer.isWeak = true;
  dismissLayer();
  EXPECT_FALSE(layer.isShown || guide.getGuideLayer());
}

}  // namespace
}  // namespace client
