#include "client/view/battle/effect/CutIns.h"

#include "base/Weak.h"
#include "client/model/battle/BattleCard.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/token/TokenStage.h"
#include "engine/action/Actions.h"
#include "engine/draw/CloseUpSheets.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSkillNameFont[] = "client/widget/words/card_name/battle_skillname.fnt";
constexpr int kOwnLeaderFell = 5020163;
constexpr int kEnemyLeaderFell = 5020162;

constexpr double kFallTime = 1.16;
constexpr double kZoomInTime = 0.35 * kFallTime;
constexpr double kZoomHoldTime = 1.25;
constexpr double kZoomOutTime = 0.5 * kFallTime;
constexpr float kZoom = 3;
// Around what the close-up shows, in points of the field: its sharp pictures are read for that much more,
// for the last of the zoom in and the first of the zoom out.
constexpr float kCloseUpMargin = 48;

// What the close-up on the cell shows of the screen, in its points, with the margin.
Rect closeUpOn(Vec2 cell) {
  const Size shown{screenSize().width / kZoom, screenSize().height / kZoom};
  return {cell.x - shown.width / 2 - kCloseUpMargin, cell.y - shown.height / 2 - kCloseUpMargin,
          shown.width + 2 * kCloseUpMargin, shown.height + 2 * kCloseUpMargin};
}

// Starts reading the ground's sharp tiles under the close-up; they come in while the camera closes in, and
// go when it is back.
base::Weak<CloseUpTiles> readGroundUnder(Node& screen, const Rect& view) {
  auto* tiles = screen.find<CloseUpTiles>(CloseUpTiles::kName);
  if (!tiles) return nullptr;
  const Transform tilesToScreen = screen.toWorldTransform().inverse() * tiles->toWorldTransform();
  tiles->load(tilesToScreen.inverse().bounds(view));
  return tiles;
}

}  // namespace

double showCommanderCutIn(Node& screen, const BattleCard& leader, const std::string& skillName) {
  Node* cutIn = screen.addChild(make<Node>(), battle_z::kCutIn);
  Node *header = nullptr, *blue = nullptr, *orange = nullptr;
  std::array<BitmapLabel*, 2> names{};
  LayoutBinding binding(*cutIn);
  binding.outlet("nodeHeader", header).outlet("sprite_bg_blue", blue).outlet("sprite_bg_orange", orange);
  binding.outlets("labelSkillName{i}", names).on("play_end", [cutIn] { cutIn->removeFromParent(); });
  Layout* layout = cutIn->addChild(Layouts::Instance().load("anim_CommanderShow.ccbi", binding));

  for (BitmapLabel* name : names) name->setText(skillName);
  blue->setVisible(leader.getGroup() == BattleSide::Blue);
  orange->setVisible(!blue->isVisible());
  if (leader.getUnitPic() > 0) addPicture(*header, leader.getUnitPic());
  return layout->timelines().runningDuration();
}

double showSkillName(Node& screen, Vec2 token, BattleSide side, const std::string& skillName) {
  constexpr double kSlide = 0.15, kHold = 0.25, kFade = 0.2;
  const Vec2 rest = token + Vec2{0, -50};
  Node* name = screen.addChild(make<BitmapLabel>(skillName, kSkillNameFont), battle_z::kCutIn);
  name->setPosition(side == BattleSide::Blue ? screenSize().width : 0, rest.y);
  name->run(sequence(moveTo(kSlide, rest), delay(kHold), easeOut(fadeOut(kFade), 0.2), removeSelf()));
  return kSlide + kHold;
}

double showLeaderDeath(Node& screen, Vec2 token, Vec2 cell, bool isPlayersLeader) {
  constexpr double kSceneTime = kFallTime + kZoomInTime + kZoomHoldTime + kZoomOutTime;
  LayoutBinding binding(screen);
  binding.on("play_end", [] {});
  Node* fall =
      screen.addChild(Layouts::Instance().load("anim_CommaderDead.ccbi", binding), battle_z::kLeaderDeath);
  fall->setPosition(token);
  fall->run(sequence(delay(kSceneTime), removeSelf()));

  const Size size = screenSize();
  const Vec2 centre{size.width / 2, size.height / 2};
  const int banner = isPlayersLeader ? kOwnLeaderFell : kEnemyLeaderFell;
  const Rect view = closeUpOn(cell);
  const base::Weak<CloseUpTiles> ground = readGroundUnder(screen, view);
  // The cells' frames, and whatever else in the close-up has a sheet drawn for it, come sharp too.
  CloseUpSheets::of(screen).load(view);
  screen.setAnchor({cell.x / size.width, cell.y / size.height});
  screen.run(sequence(easeSineInOut(spawn(scaleTo(kZoomInTime, kZoom), moveTo(kZoomInTime, centre - cell))),
                      delay(kZoomHoldTime),
                      easeSineOut(spawn(scaleTo(kZoomOutTime, 1), moveTo(kZoomOutTime, {}))),
                      call([&screen, banner, centre, ground] {
                        if (CloseUpTiles* tiles = ground.get()) tiles->release();
                        CloseUpSheets::of(screen).release();
                        playOnce(banner, screen, centre, battle_z::kLeaderBanner);
                      })));
  return kSceneTime;
}

}  // namespace client
