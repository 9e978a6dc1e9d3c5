/*
 * Plays sprite frames, particles and armatures from small files that the tests write, and checks
 * sizes, pixels, positions and counts after set times. The constructor writes the one picture that
 * the effects share. The other files have to be written before the nodes that name them are made.
 * Faults in the files are expected in the log rather than as exceptions.
 */
#include "Stage.h"
#include "base/Weak.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"

namespace engine {
namespace {

class EngineAnimation : public Stage {
protected:
  EngineAnimation() { write("fx/dot.png", Bitmap(8, 8, colors::kWhite)); }
};

TEST_F(EngineAnimation, FramesShowInTurnAndTheLastStays) {
  const SpriteFrame dot("fx/dot.png");
  auto* sprite = scene->add<Sprite>();
  sprite->run(animate({dot.part({0, 0, 1, 1}), dot.part({0, 0, 2, 2}), dot.part({0, 0, 3, 3})}, 0.1));
  // The width tells which frame shows. The second appears at the second step and the third at the
  // fourth, where it stays once the time is over.
  for (const int width : {1, 2, 2, 3, 3, 3, 3}) {
    engine.step(kFrame);
    EXPECT_EQ(sprite->size().width, width);
  }
}

TEST_F(EngineAnimation, ParticlesFlyAndEndUnlessMadeEndless) {
  write("fx/puff.plist",
        R"(<particles image="dot.png" duration="0.5" burst="3" rate="0" life="1 0" angle="90 0"
    speed="100 0" gravity="160 0" startSize="4 0" endSize="4 0" startColor="#ff0000ff" endColor="#ff0000ff"/>)");
  // The weak pointer can tell that the node is gone after it removes itself; a plain one would
  // dangle.
  const base::Weak<ParticleSystem> once = scene->add<ParticleSystem>("fx/puff.plist");
  once->setRemoveWhenFinished(true);
  auto* endless = scene->add<ParticleSystem>("fx/puff.plist");
  endless->makeEndless();
  // The extra frame lets the burst come out, which leaves half a second of flight: 100 * 0.5 = 50
  // up and 160 * 0.25 / 2 = 20 to the side, the pixel tested below.
  engine.advance(kFrame + 0.5);
  EXPECT_EQ(once->particleCount(), 3);
  EXPECT_EQ(pixel(20, 50), colors::kRed);
  // Emission ends after 0.5 seconds and the last particle lives for 1, so the first system is over
  // by now, while the endless one still emits.
  engine.advance(2);
  EXPECT_FALSE(once);
  EXPECT_GT(endless->particleCount(), 0);
}

TEST_F(EngineAnimation, ArmaturesInterpolateLoopAndStop) {
  write("fx/bones.plist",
        R"(<sheet image="dot.png"><frame name="dot.png" x="0" y="0" w="8" h="8"/></sheet>)");
  const std::string track =
      R"(<track bone="arm"><key time="0" x="0"/><key time="1" x="100" opacity="0"/></track>)";
  // Both movements get the same track, so they differ in looping alone.
  write("fx/flag.xml", fmt::format(R"(<armatures><armature name="flag"><bone name="arm" frame="dot.png"/>
    <movement name="default" duration="1" loop="1">{0}</movement>
    <movement name="once" duration="1" loop="0">{0}</movement></armature></armatures>)",
                                   track));
  // The bone names its frame without a folder, so the sheet that defines that name is added before
  // the armature is made.
  FrameCache::Instance().addSheet("fx/bones.plist");
  auto* flag = scene->add<Armature>("fx/flag.xml", "flag");
  flag->setSpeedScale(0.5);
  flag->play("default");
  // At half speed 2.4 seconds count as 1.2, which a loop of 1 turns into 0.2: x is 20 and opacity
  // 255 * 0.8 = 204. The movement without a loop gets the same time and rests at its end.
  engine.advance(2.4);
  EXPECT_THAT(flag->find("arm")->position(), IsAt(20, 0));
  EXPECT_EQ(flag->find("arm")->opacity(), 204);
  flag->play("once");
  engine.advance(2.4);
  EXPECT_THAT(flag->find("arm")->position(), IsAt(100, 0));
  EXPECT_FALSE(flag->isPlaying());
}

TEST_F(EngineAnimation, BadFilesAreNamedAndPlayNothing) {
  write("fx/wrong.plist", "<sheet/>");
  scene->add<ParticleSystem>("fx/wrong.plist")->setRemoveWhenFinished(true);
  scene->add<Armature>("fx/absent.xml", "flag")->play("default");
  engine.advance(1);
  EXPECT_TRUE(log.takeError("fx/wrong.plist") && log.takeError("fx/absent.xml"));
  // The particle system has nothing to play, counts as finished and removes itself. The armature
  // stays as an empty node.
  EXPECT_EQ(scene->children().size(), 1);
}

}  // namespace
}  // namespace engine
