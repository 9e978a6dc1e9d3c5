/*
 * Decides from the config tables and the package which cards can be improved, what materials are
 * held and where more can be got. The hint checks build on one another: the star-up check asks for
 * the recipe's readiness, which counts each material in the package. Apart from the chosen skill
 * card, nothing is stored here, so the answers follow the inventory at the time of the call. The
 * tick marks, however, sit on the package's own card objects and are seen by whoever else holds
 * those cards.
 */
#include "client/model/enhance/Enhance.h"

#include <map>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"

namespace client {

namespace {

// The hint opens with the level gifts; the skill-up button has a gate of its own.
constexpr Feature kSkillUpHintGate = Feature::LevelGifts;

using SourceLists = google::protobuf::RepeatedPtrField<cfg::IntArray>;

// The lists stand in the order of the source kinds, from 1.
std::vector<Enhance::Source> sourcesOf(const SourceLists& lists) {
  std::vector<Enhance::Source> sources;
  // Bounded by the last known source kind, so extra lists in the table never become an invalid
  // enum value. A first list of 0 and a second of 12, 15 give two sources, both of kind 2.
  const int kinds = std::min(lists.size(), static_cast<int>(SourceType::SoulRefine));
  for (int kind = 1; kind <= kinds; ++kind) {
    for (const int value : lists[kind - 1].array()) {
      if (value > 0) sources.push_back({SourceType{kind}, value});
    }
  }
  return sources;
}

// A card without a skill counts as not improvable, so a true result also promises callers that
// getSkill() is not null.
bool isSkillBelowCap(const Card& card) {
  const Skill* skill = card.getSkill();
  return skill && skill->getLevel() < skill->getMaxLevel();
}

}  // namespace

// Ticks left by an earlier screen would otherwise show up as picks on the next one, because the
// cards are shared.
void Enhance::init() {
  for (const auto& card : package().getAllCards()) card->isSelected = false;
  _skillCard.reset();
}

CardList Enhance::getCardsForSkillUp() {
  auto cards = filtered(package().getAllCards(), [](const CardPtr& card) { return isSkillBelowCap(*card); });
  // Only the returned cards are unticked; the mark on a card filtered out stays as it was.
  for (const auto& card : cards) card->isSelected = false;
  return cards;
}

// The null test must stand before the grade and recipe tests, which dereference the card. A
// missing recipe yields an empty optional, which does not equal Ready and so gives false.
bool Enhance::isCardCanSurmounted(const Card* card) {
  return gameData().checkSystemOpenCondition(Feature::Surmount, false) && card &&
         card->getGrade() < card->getMaxGrade() && getSurmountInfoByCard(*card) == Card::Readiness::Ready;
}

bool Enhance::canSkillUpForCard(const Card* card) {
  // isSkillBelowCap comes first because it guarantees the skill that the next test reads. The
  // skill must also be below the card's own level: skill 10 on a level 10 card gives no hint, even
  // with books in the bag.
  return gameData().checkSystemOpenCondition(kSkillUpHintGate, false) && card && isSkillBelowCap(*card) &&
         card->getSkill()->getLevel() < card->getLevel() && !package().getSkillBooks().empty();
}

std::optional<Card::Readiness> Enhance::getSurmountInfoByCard(const Card& card) {
  const auto* recipe = AllConfig::combinesummary().find(card.getConfigId());
  if (!recipe) {
    base::log::warning("invalid combineSummary !!");
    return std::nullopt;
  }
  for (const auto& triple : recipe->consume()) {
    const auto [kind, configId, needed] = Reward::from(triple);
    // Coins are passed over, so Ready speaks of materials alone. The first material that falls
    // short settles the answer: 3 held of 5 needed ends the loop.
    if (kind != kRewardCoin && getIconNumByType(kind, configId, card.getId()).count < needed) {
      return Card::Readiness::MaterialShort;
    }
  }
  return Card::Readiness::Ready;
}

// Items are counted by their stack, cards one by one among the idle ones the package returns for
// the raised card. A kind that is neither, or a material not held, keeps a count and instance id
// of 0.
Enhance::Material Enhance::getIconNumByType(int kind, int configId, int raisedCardId) {
  Material material;
  if (kind == kRewardItem) {
    if (const auto* row = AllConfig::item().find(configId)) material.iconId = row->item_resource();
    if (const auto stack = package().getPropsByConfigId(configId)) {
      material.count = stack->getCount();
      material.instanceId = stack->getId();
    }
  } else if (kind == kRewardCard) {
    if (const auto* row = AllConfig::unit().find(configId)) material.iconId = row->unit_head_pic();
    for (const auto& card : package().getIdleCardsExt(raisedCardId)) {
      if (card->getConfigId() != configId) continue;
      ++material.count;
      material.instanceId = card->getId();
    }
  }
  return material;
}

std::vector<Enhance::Source> Enhance::getMaterialSource(int configId) {
  const ConfigKind kind = configKindOf(configId);
  if (kind == ConfigKind::Card) {
    if (const auto* row = AllConfig::unit().find(configId)) return sourcesOf(row->card_droup());
  } else if (kind == ConfigKind::Item) {
    if (const auto* row = AllConfig::item().find(configId)) return sourcesOf(row->card_drop());
  } else {
    base::log::info(" invalid source item type");
  }
  // Also reached when the kind is known but the table has no row for the id; that case is not
  // logged.
  return {};
}

bool Enhance::getHasChipForCard(int cardConfigId) {
  const auto* unit = AllConfig::unit().find(cardConfigId);
  if (!unit) return false;
  // The first grade of a general is its root times 100 plus 1, so root 12 gives 1201. The recipe
  // that targets this id is itself keyed by the chip's item id, hence the lookup by recipe id
  // below.
  const int firstGrade = unit->unit_root() * 100 + 1;
  const auto* recipe =
      AllConfig::combinesummary().findIf([=](const auto& row) { return row.target_item() == firstGrade; });
  // Holding the chip at all is enough here; the amount is not compared with what the recipe
  // consumes.
  return recipe && package().getPropsByConfigId(recipe->id());
}

void Enhance::handleErrorCode(std::string_view word) {
  static const std::map<std::string_view, const char*> kTextKeys{
      {"NoSuchCardId", "no such card"},
      {"NoSuchItem", "no such book"},
      {"SkillCouldNotGrowup", "is max skill level"},
      {"NeedMoreItem", "not enough books"},
      {"NeedMoreCoin", "not enough coin"},
      {"NotEnoughCurrency", "not enough coin"},
      {"NeedCardLevel", "poor level"},
      {"NeedMoreCard", "has no eatable cards"},
      {"NoSuchConsumedCard", "no_such_consumed_card"},
      {"ConsumedCardIsActive", "consumed_card_is_active"},
      {"ConsumedCardInMine", "working card can not eaten"},
      {"ConsumedCardIdWrong", "wrong_consumed_card"},
      {"NeedMoreBagCell", "card bag is full"},
      {"IsActiveCard", "battle_card_cannot_dismantled"},
      {"HasEquipmentInCard", "equip_card_cannot_dismantled"},
      {"IsMineCard", "working_card_cannot_dismanted"},
      {"ErrorExpCard", "exp_card_cannot_dismantled"},
  };
  const auto found = kTextKeys.find(word);
  // A word without an entry still gives the player a general message, so no refusal passes
  // silently.
  prompts().toast(_tr(found == kTextKeys.end() ? "system error" : found->second));
}

}  // namespace client
