/*
 * Tells how far a player has come in a deed. Standings that the player's state shows are worked
 * out from it on request, so they cannot drift from it; the others are counts in a list indexed by
 * the deed's number. `add` raises a count and tells the features, `set` overwrites one without
 * telling anybody, and `progress` chooses the source.
 */
#include "standin/player/Deeds.h"

#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "protocol/expedition.pb.h"
#include "standin/core/Feature.h"
#include "standin/friends.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Talents.h"

namespace standin {
namespace {

// The millions of a stage's id.
constexpr int kTrackSize = 1000000;
// Stage 2000305 / 1000000 gives 2, so it belongs to the elite track.
constexpr int kNormalTrack = 1;
constexpr int kEliteTrack = 2;

template <class Test>
int64_t countPassed(const Player& player, Test isCounted) {
  return std::ranges::count_if(player.state().instance().instance(), [&](const auto& record) {
    // Compares by the enum's numeric order: STAGE_STAR_2 and whatever stands above it count.
    return record.result() >= proto::InstanceData::STAGE_STAR_2 && isCounted(record.stage());
  });
}

int64_t countDesigns(const google::protobuf::RepeatedField<int32_t>& pieces) {
  // Pieces with the same equip_root are one design, so three config ids with two roots count as 2.
  std::set<int> designs;
  for (const int piece : pieces) designs.insert(AllConfig::equipment().at(piece).equip_root());
  return std::ssize(designs);
}

// A general without a skill has no level of it.
int skillOf(const proto::Card& card) {
  return AllConfig::unit().at(card.config_id()).skill() > 0 ? skillLevelOf(card) : 0;
}

// An empty list gives 0. std::invoke lets the measure be either a function or a member getter.
template <class List, class Measure>
int64_t best(const List& list, Measure measure) {
  int64_t most = 0;
  for (const auto& entry : list) most = std::max<int64_t>(most, std::invoke(measure, entry));
  return most;
}

}  // namespace

void Deeds::add(cfg::Deed deed, int64_t count) {
  if (count <= 0) return;
  set(deed, recorded(deed) + count);
  // Told after the count is stored, so a feature that asks for the progress of a counted deed sees
  // the new total. It is handed the increase, not the total.
  _player.game().notify(&Feature::onDeed, _player, deed, count);
}

void Deeds::set(cfg::Deed deed, int64_t standing) {
  auto& counts = *_player.part<record::Deeds>().mutable_count();
  // Setting deed 7 in a list of 3 grows it to 8 entries, the new ones 0. The deed's number is its
  // position in the saved record, so renumbering the enum would mix up stored counts.
  if (counts.size() <= deed) counts.Resize(deed + 1, 0);
  counts[deed] = standing;
}

int64_t Deeds::progress(cfg::Deed deed, int stage) const {
  const auto& state = _player.state();
  switch (deed) {
    case cfg::PLAYER_LEVEL: return _player.level();
    case cfg::VIP_LEVEL: return _player.vipLevel();
    case cfg::STAGE_PASSED: return countPassed(_player, [&](int id) { return id == stage; });
    case cfg::NORMAL_STAGES_PASSED:
      return countPassed(_player, [](int id) { return id / kTrackSize == kNormalTrack; });
    case cfg::ELITE_STAGES_PASSED:
      return countPassed(_player, [](int id) { return id / kTrackSize == kEliteTrack; });
    case cfg::GENERALS_COLLECTED:
      return std::ranges::count(state.collection().object(), proto::CardPicture::HasOwned,
                                &proto::CardPicture::state);
    case cfg::WEAPONS_COLLECTED: return countDesigns(state.equipment_statics().weapon_config_id());
    case cfg::ARMORS_COLLECTED: return countDesigns(state.equipment_statics().armor_config_id());
    case cfg::ACCESSORIES_COLLECTED: return countDesigns(state.equipment_statics().adornment_config_id());
    case cfg::BEST_CARD_LEVEL: return best(state.card().card(), levelOf);
    case cfg::BEST_EQUIPMENT_LEVEL: return best(state.equipment().equipment(), &proto::Equipment::level);
    case cfg::BEST_SKILL_LEVEL: return best(state.card().card(), skillOf);
    case cfg::FRIENDS: return _player.part<record::Friends>().friend_id_size();
    case cfg::BEST_RAID_SCORE: return _player.part<proto::PlayerPVPBaseInfo>().maxsource();
    case cfg::BEST_RAID_STREAK: return _player.part<proto::PlayerPVPBaseInfo>().maxkeepwin();
    case cfg::TALENT_POINTS_SPENT: return talentPointsSpent(state.talent());
    // Only deeds without a case above are read from the stored counts.
    default: return recorded(deed);
  }
}

int64_t Deeds::recorded(cfg::Deed deed) const {
  const auto& counts = _player.part<record::Deeds>().count();
  // The list may end before this deed if it was never set; that reads as 0.
  return deed < counts.size() ? counts[deed] : 0;
}

}  // namespace standin
