/*
 * Checks that the game's resources can be made from their ids and shown, and how frame sequences,
 * music, sounds and the touch and list helpers behave. Every test starts from a launched game,
 * whose running scene takes the nodes. An error left in the log fails a test, so a test that
 * provokes one on purpose removes it with takeError.
 */
#include "client/config/GameInitConfig.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/animation/SequenceAnim.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/resource.pb.h"
#include "engine/audio/Audio.h"
#include "shell/store/KeyValueStore.h"
#include "support/journey/Journey.h"

namespace {

using namespace client;
using namespace engine;

struct CoreResources : support::Journey {
  CoreResources() { game.launch(); }

  template <class Row>
  void expectEachToShow(schema::Table<Row> table) {
    for (const Row& row : table) EXPECT_TRUE(_res(row.id()).showIn(runningScene())) << row.id();
  }
};

// A missing picture, frame or file logs an error, which fails the test.
TEST_F(CoreResources, EveryResourceOfTheGameCanBeMade) {
  expectEachToShow(AllConfig::sprite());
  expectEachToShow(AllConfig::frames());
  expectEachToShow(AllConfig::skeletonanims());
  expectEachToShow(AllConfig::sequenceanims());
  expectEachToShow(AllConfig::partucleanims());
  expectEachToShow(AllConfig::ccbianims());
  // Half a second of frames lets the animations run, so that errors raised after creation count
  // too.
  game.advance(0.5);
}

TEST_F(CoreResources, AnIdsKindIsRoundedAndAnUnknownOneGivesNoNode) {
  // The kind is the id in millions, rounded: 3499999 gives 3, a known kind that lacks this row,
  // while 7500000 gives 8, which has no handler. The two failures log different messages.
  EXPECT_FALSE(_res(3499999));
  EXPECT_TRUE(game.log().takeError("Can nout found res info by id:3499999"));
  EXPECT_FALSE(_res(7500000));
  EXPECT_TRUE(game.log().takeError("Can not found handle res[7500000] with type:8"));
}

TEST_F(CoreResources, ASequenceEndsHiddenUnlessItLoopsAndFollowsTheBattlesPace) {
  cfg::SequenceAnimsConfig row;
  row.set_pattern("property_%d.png");
  row.set_from(1);
  row.set_to(10);
  row.set_duration(100);
  const auto start = [&](bool loops) {
    auto* sequence = runningScene().add<SequenceAnim>(row);
    sequence->setIsLoop(loops);
    sequence->play();
    return sequence->children().front();
  };
  const auto once = start(false);
  const auto looping = start(true);
  // Set after two sequences have started and before the third, so only the last is hurried. Ten
  // frames of 100 ms take 1 s; at 1 / 1.3 they take about 0.77 s. Hence at 0.9 s the hurried one
  // is hidden and the other still shows, and at 1.1 s that one is hidden too.
  settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO = 1 / 1.3;
  const auto hurried = start(false);

  game.advance(0.9);
  EXPECT_TRUE(once->isVisible());
  EXPECT_FALSE(hurried->isVisible());
  game.advance(0.2);
  EXPECT_FALSE(once->isVisible());
  EXPECT_TRUE(looping->isVisible());
}

TEST_F(CoreResources, ATuneAskedForWhileMusicIsOffStartsWhenItIsSwitchedOn) {
  // The fixture has launched once already, so the second launch is what reads these stored values.
  // A value that is neither true nor false, such as "maybe", leaves the sounds on.
  shell::KeyValueStore::Instance().setString(SoundManager::kMusicKey, "false");
  shell::KeyValueStore::Instance().setString(SoundManager::kSoundKey, "maybe");
  game.launch();
  _playBgm(BGM_MAIN);
  EXPECT_FALSE(Audio::Instance().isMusicPlaying());
  EXPECT_NE(_playSnd(SFX_CLICK), 0);

  // Each toggle returns the new state. Switching on starts the tune that was asked for while music
  // was off.
  EXPECT_TRUE(SoundManager::Instance().toggleMusic());
  EXPECT_EQ(Audio::Instance().music(), BGM_MAIN);
  EXPECT_FALSE(SoundManager::Instance().toggleSnd());
  EXPECT_EQ(_playSnd(SFX_CLICK), 0);
}

TEST_F(CoreResources, TheHitTestIsShiftedByHalfANodeAndOnlyTheFirstScreenfulSlidesIn) {
  Node* box = runningScene().add<Node>(Size{100, 100});
  box->setPosition(200, 200);
  const std::array nodes{box};
  // By default the box is hit from 150 to 250 on each axis, half its size below its position. With
  // an offset of zero it is hit from 200 to 300, so 290 counts.
  EXPECT_EQ(UIHelper::getTouchedNode(nodes, {160, 160}), box);
  EXPECT_EQ(UIHelper::getTouchedNode(nodes, {290, 290}), nullptr);
  EXPECT_EQ(UIHelper::getTouchedNode(nodes, {290, 290}, {0, 0}), box);

  UIHelper::setIsNeedScrollList(true);
  std::vector<float> starts;
  // Even rows start on the left and odd ones on the right. The third call repeats index 0 but
  // stays at 0, since the slide is used up by the calls before it.
  for (const int index : {0, 1, 0}) {
    Node* row = runningScene().add();
    UIHelper::showScrollListView(*row, index, 5, 2);
    starts.push_back(row->position().x);
  }
  EXPECT_THAT(starts, testing::ElementsAre(-800, 800, 0));
}

}  // namespace
