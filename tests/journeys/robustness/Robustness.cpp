/*
 * Sets up a repeatable random run and compares what the client believes the player owns with what
 * the server has. Both sides are turned into lines of text by the same formats and collected in
 * multisets, so order does not matter but duplicates do. The environment can replace the seed and
 * stretch or shorten the runs.
 */
#include "Robustness.h"

#include <fmt/format.h>

#include <cstdlib>
#include <set>

#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Equipment.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "standin/player/Player.h"

namespace robustness {
namespace {

using Holdings = std::multiset<std::string>;

// Shared by both sides, as a difference in wording alone would make equal holdings differ.
constexpr char kCard[] = "card {} of {} with {} experience";
constexpr char kPiece[] = "equipment {} of {} at level {}";
constexpr char kStack[] = "item {} x {}";
constexpr char kPurse[] = "level {} and {}, gold {}, coin {}, loyalty {}, souls {}, points {} {} {}";

// A variable that is set but empty counts as not set, so the number parsers never get an empty
// string.
const char* setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Read whole, as a double would round the larger seeds and the run would not repeat.
uint64_t seedSetting(uint64_t otherwise) {
  const char* value = setting("TRELVONIC_SEED");
  return value ? std::stoull(value) : otherwise;
}

double lengthSetting() {
  const char* value = setting("TRELVONIC_LENGTH");
  // A factor, not a time: 1 leaves the lengths as they are, and 0.5 halves them.
  return value ? std::stod(value) : 1;
}

Holdings clientsHoldings() {
  const client::Player& own = client::player();
  Holdings all{fmt::format(kPurse, own.getLevel(), own.getExperience(), own.getMoney(), own.getCoin(),
                           own.getLoyalty(), own.getCardSoul(), own.getRankPoint(), own.getGuildPoint(),
                           own.getBablePoint())};
  for (const auto& card : client::package().getAllCards()) {
    all.insert(fmt::format(kCard, card->getId(), card->getConfigId(), card->getExperience()));
  }
  for (const auto& piece : client::package().getAllEquipments()) {
    all.insert(fmt::format(kPiece, piece->getId(), piece->getConfigId(), piece->getLevel()));
  }
  for (const auto& stack : client::package().getPropsArray()) {
    all.insert(fmt::format(kStack, stack->getConfigId(), stack->getCount()));
  }
  return all;
}

Holdings holdingsIn(const proto::PlayerBaseInformation& state) {
  const proto::SyncCommon& own = state.common();
  // The server keeps in two fields what the client shows as one amount of gold: 100 and 20 match a
  // client's 120.
  Holdings all{fmt::format(kPurse, own.level(), own.experience(), own.money() + own.point(), own.coin(),
                           own.loyalty(), own.jianghun(), own.rank_point(), own.guild_point(),
                           own.bable_point())};
  for (const auto& card : state.card().card()) {
    all.insert(fmt::format(kCard, card.id(), card.config_id(), card.experience()));
  }
  for (const auto& piece : state.equipment().equipment()) {
    all.insert(fmt::format(kPiece, piece.id(), piece.config_id(), piece.level()));
  }
  for (const auto& stack : state.item().item()) {
    all.insert(fmt::format(kStack, stack.type_id(), stack.count()));
  }
  return all;
}

}  // namespace

// A sanitizer ends the program without a word from the test, so the seed is told beforehand too.
Robustness::Robustness(uint64_t defaultSeed) : seed(seedSetting(defaultSeed)), dice(seed) {
  fmt::print(stderr, "TRELVONIC_SEED={}\n", seed);
  if (std::getenv("TRELVONIC_VERBOSE")) base::log::setConsoleLevel(base::log::Level::Debug);
}

Robustness::~Robustness() {
  // Told again at the end, where it is easier to find than above a long run's output.
  if (HasFailure()) fmt::print(stderr, "Failed with TRELVONIC_SEED={}\n", seed);
}

// Rounds toward zero: 9 rounds at a factor of 0.5 become 4, and at 0.1 none.
int Robustness::scaled(int length) { return static_cast<int>(length * lengthSetting()); }

double Robustness::scaled(double length) { return length * lengthSetting(); }

double Robustness::minutesPlayed() const {
  // Seconds on the device's clock since the server's start time, so this is game time and not the
  // time the test took.
  return (game.deviceTime.precise() - support::StandinHost::kStartTime) / 60;
}

void Robustness::expectTheServersState() {
  // ContainerEq names the lines that one side has and the other lacks, instead of leaving the
  // reader to compare two long lists.
  EXPECT_THAT(clientsHoldings(),
              testing::ContainerEq(holdingsIn(game.server.player(client::player().getId()).state())));
}

}  // namespace robustness
