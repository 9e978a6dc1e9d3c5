/*
 * Builds one result row of a wash, with the attribute's present name, value and range and, if the
 * wash map holds its id, the candidate's beside them; the constructor does all the work and needs
 * the layout loaded before it can write to a label.
 */
#include "client/view/equipment/EquipmentReplaceItem.h"

#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

// An entry without a propItem has no range to show; a max of 50 gives (MAX50).
std::string rangeText(const AttributeEntry& entry) {
  return entry.propItem ? "(MAX" + entry.propItem->max + ")" : std::string();
}

}  // namespace

EquipmentReplaceItem::EquipmentReplaceItem(size_t position, const std::vector<AttributeEntry>& attributes,
                                           const std::map<int, AttributeEntry>& washed) {
  Node* sizeNode = nullptr;
  Sprite* arrow = nullptr;
  Label *name = nullptr, *value = nullptr, *afterName = nullptr, *afterValue = nullptr, *preArea = nullptr,
        *afterArea = nullptr;
  LayoutBinding binding(*this, "EquipmentReplaceItem");
  binding.outlet("nodeSize", sizeNode)
      .outlet("spriteArrow", arrow)
      .outlet("bmLabelPerPropName", name)
      .outlet("bmLabelPrePropValue", value)
      .outlet("bmLabelAfterPropName", afterName)
      .outlet("bmLabelAfterPropValue", afterValue)
      .outlet("labelPreArea", preArea)
      .outlet("labelAfterArea", afterArea);
  auto& layout =
      *addChild(Layouts::Instance().load("EquipmentReplaceItem.ccbi", binding.requireEveryOutlet()));
  setSize(sizeNode->size());
  setAnchor(anchor::kCenter);
  layout.setPosition({0, 0});

  // position counts in the full attribute list, base entry included, and at() throws when it lies
  // past the end.
  const AttributeEntry& entry = attributes.at(position);
  name->setText(entry.name);
  value->setText(entry.data);
  preArea->setText(rangeText(entry));
  arrow->setVisible(false);
  afterArea->setText("");
  // The map is searched by attribute id, not by position. Without an entry the arrow stays hidden.
  const auto candidate = washed.find(entry.id);
  if (candidate == washed.end()) return;
  arrow->setVisible(true);
  afterName->setText(candidate->second.name);
  afterValue->setText(candidate->second.data);
  afterArea->setText(rangeText(candidate->second));
}

}  // namespace client
