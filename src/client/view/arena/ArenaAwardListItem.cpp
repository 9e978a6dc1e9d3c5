/*
 * Builds one row of the award list: the band's places as a heading and a sideways strip of the
 * items won there. The constructor only checks the band's id and sets the size; the content is
 * built on the first entry to the scene, from the player's level at that moment. If no award set
 * is found, the heading stands alone over an empty strip.
 */
#include "client/view/arena/ArenaAwardListItem.h"

#include <fmt/format.h>

#include <stdexcept>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/arena.pb.h"
#include "config/item.pb.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kDropScale = 0.75f;
constexpr float kDropStep = 86;

// The first award set of the band that fits the player's level, else the last one walked.
const cfg::DropConfig* awardsFor(const cfg::Arena_TopConfig& band, int level) {
  const cfg::DropConfig* last = nullptr;
  for (const int id : band.drop()) {
    const auto* drop = AllConfig::drop().find(id);
    if (!drop) continue;
    // With sets for levels 1-30 and 31-60, a player of level 70 gets the second. The result is
    // null only when no id of the band names a drop row.
    last = drop;
    if (drop->min_level() <= level && level <= drop->max_level()) return drop;
  }
  return last;
}

}  // namespace

ArenaAwardListItem::ArenaAwardListItem(int topId, Size size) : _topId(topId) {
  if (!AllConfig::arena_top().contains(topId))
    throw std::invalid_argument(fmt::format("no arena award band {}", topId));
  setSize(size);
}

void ArenaAwardListItem::onEnter() {
  Node::onEnter();
  // Entering again keeps the row built the first time, so a later change of level does not alter
  // it.
  if (!children().empty()) return;
  const auto& band = AllConfig::arena_top().at(_topId);
  Node* strip = nullptr;
  TextNode* header = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("label_award_rank", header).outlet("node_award_strip", strip);
  addChild(Layouts::Instance().load("ArenaAwardListItem.ccbi", binding.requireEveryOutlet()));
  // A band of one place reads "1", a wider one "4-10".
  const std::string num = band.min_rank() == band.max_rank()
                              ? std::to_string(band.min_rank())
                              : fmt::format("{}-{}", band.min_rank(), band.max_rank());
  header->setText(_tr("rank_number%{num}", {{"num", num}}));

  const cfg::DropConfig* awards = awardsFor(band, player().getLevel());
  if (!awards) return;
  std::vector<std::array<int, 3>> entries;
  for (const auto& entry : awards->drop_data()) {
    // Each entry is type, id and count, in that order. Shorter ones are left out, so the strip can
    // read all three without a check.
    if (entry.array_size() >= 3) entries.push_back({entry.array(0), entry.array(1), entry.array(2)});
  }
  auto* table = strip->add<TableView>(strip->size(), Direction::Horizontal);
  // The callbacks outlive this call, so each holds its own copy of the entries.
  table->setSource(this, {.count = [entries] { return static_cast<int>(entries.size()); },
                          .cellSize = {kDropStep, strip->size().height},
                          .fill =
                              [entries](TableCell& cell, int index) {
                                cell.removeAllChildren();
                                const auto& [type, id, count] = entries[index];
                                // The item view takes id, count, type, not the order in which the
                                // entry stores them.
                                auto* item = cell.add<DropItemView>(id, count, type);
                                item->setScale(kDropScale);
                                item->setPosition(Vec2(kDropStep / 2, cell.size().height / 2));
                              }});
  table->cellTouched.connect(this, [entries](TableCell& cell) {
    const int index = cell.index();
    if (index < 0 || index >= std::ssize(entries)) return;
    TipsInfo::showTip(&cell, entries[index][1]);
  });
}

}  // namespace client
