/*
 * Gives equipment its attributes: weighted draws from the config tables, which are then numbered
 * and marked with their origin. Base attributes are later recomputed from the piece's level, while
 * the others keep the value they rolled.
 */
#include "standin/player/Attributes.h"

#include "config/equipment.pb.h"
#include "standin/core/Tables.h"

namespace standin {

using schema::AllConfig;

std::vector<proto::EquipmentAttribute> rollAttributes(int group, base::Dice& dice) {
  if (group == 0) return {};
  const auto& row = AllConfig::propgroup().at(group);
  std::vector<int64_t> weights;
  for (const auto& choice : row.prop_id()) weights.push_back(choice.array(1));

  std::vector<proto::EquipmentAttribute> attributes;
  while (std::ssize(attributes) < row.count()) {
    const auto drawn = drawByWeight(weights, dice);
    if (!drawn) break;
    // Zeroed, not erased, so that the positions in `weights` still match those in the row's
    // prop_id.
    weights[*drawn] = 0;
    const auto& prop = AllConfig::prop().at(row.prop_id(*drawn).array(0));
    auto& attribute = attributes.emplace_back();
    attribute.set_type(prop.type());
    attribute.set_data(dice.between(prop.min(), prop.max()));
    attribute.set_state(attribute.Normal);
  }
  return attributes;
}

void addAttributes(proto::Equipment& piece, int group, proto::EquipmentAttribute::Origin origin,
                   base::Dice& dice) {
  int lastId = 0;
  // Numbering goes on after the highest id held: a piece with 1 and 3 gets 4 next.
  for (const auto& held : piece.skill()) lastId = std::max(lastId, held.skill_id());
  for (auto& attribute : rollAttributes(group, dice)) {
    attribute.set_skill_id(++lastId);
    attribute.set_generate_type(origin);
    *piece.add_skill() = std::move(attribute);
  }
}

void updateBaseAttribute(proto::Equipment& piece) {
  const auto& row = AllConfig::equipment().at(piece.config_id());
  for (auto& attribute : *piece.mutable_skill()) {
    if (attribute.generate_type() != attribute.Base) continue;
    // Worked out from the row each time, so repeated calls do not add up. With a base of 100 and 5
    // per level, level 4 gives 100 + 5 * 3 = 115.
    attribute.set_data(row.base_attr() + row.improve_attr() * (piece.level() - 1));
  }
}

}  // namespace standin
