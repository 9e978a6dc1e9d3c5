/*
 * Writes the round, the loot count and the names of combined skills over the field. Round and
 * count are labels of a layout that lives as long as its node. A skill's banner is instead a
 * separate resource put on the screen by a static method; it removes itself, and the caller gets
 * the time to wait.
 */
#include "client/view/battle/playback/BattleBanners.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleCells.h"
#include "client/view/battle/board/BattleGrid.h"
#include "config/skill.pb.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "protocol/battle_event.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr Vec2 kRedBannerOffset{0, 300};
constexpr Vec2 kBlueBannerOffset{0, -200};
constexpr double kPauseAfterBanner = 0.8;

// One character to a label, as far as the labels go.
void spell(Node& banner, const std::string& name) {
  // Labels are numbered from 1. A name of 4 characters on a banner with `skill_name1` to
  // `skill_name3` loses its last one, and labels beyond a short name keep their text.
  int number = 0;
  for (const std::string_view character : base::utf8::characters(name)) {
    auto* label = banner.find<TextNode>(fmt::format("skill_name{}", ++number));
    if (label) label->setText(std::string(character));
  }
}

}  // namespace

double BattleBanners::showCombinedSkill(Node& screen, const proto::CardCombineSkillEvent& event) {
  const auto* skill = AllConfig::cardskill().find(event.skill_id());
  // An unknown skill leaves `effect` null too, so the one check below covers both lookups.
  const auto* effect = skill ? AllConfig::combineskilleffect().find(skill->combine_effect_id()) : nullptr;
  if (!effect) {
    base::log::error("skill {} has no combined skill banner", event.skill_id());
    return 0;
  }
  const Res banner = _res(effect->img());
  // A picture that can't be loaded gives no wait either, so the replay goes on at once.
  if (!banner) return 0;

  spell(*banner.node, skill->skill_name());
  if (banner.flipY) banner.getAnimation()->setFlipY(true);
  // Any group other than red takes the blue offset.
  const bool isRed = event.group() == static_cast<int>(BattleSide::Red);
  banner.showIn(screen, screenCenter() + (isRed ? kRedBannerOffset : kBlueBannerOffset), battle_z::kPieces);
  banner.node->run(sequence(delay(banner.duration), removeSelf()));
  // The wait outlasts the banner: one of 1.5 s is removed after 1.5 s, while the caller is told
  // 2.3 s.
  return banner.duration + kPauseAfterBanner;
}

BattleBanners::BattleBanners() {
  LayoutBinding binding(*this);
  binding.outlet("labelRound", _round).outlet("dropBanner", _dropBanner).outlet("labelDropCount", _dropCount);
  addChild(Layouts::Instance().load("BattleBanners.ccbi", binding));
}

void BattleBanners::updateRound(int round) {
  _round->setText(
      _tr("Round:%{round}/%{max_round}", {{"round", round}, {"max_round", BattleConfig::MaxRound}}));
}

void BattleBanners::updateDropCount(int count) { _dropCount->setText(std::to_string(count)); }

}  // namespace client
