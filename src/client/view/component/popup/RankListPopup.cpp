/*
 * Fills a fixed board of ten ranked lines and one for the player, once, in the constructor.
 */
#include "client/view/component/popup/RankListPopup.h"

#include <algorithm>

#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr size_t kPlaces = 10;

}  // namespace

std::shared_ptr<PopupView> PopupView::createRankListPopup(std::span<const RankRow> rows, const RankRow& own) {
  return make<RankListPopup>(rows, own);
}

RankListPopup::RankListPopup(std::span<const RankRow> rows, const RankRow& own)
    : PopupView("RankListPopup", PopupType::RANK_LIST) {
  std::array<Label*, kPlaces + 1> names{};
  std::array<Label*, kPlaces + 1> hurts{};
  engine::LayoutBinding binding(*this);
  binding.outlets("label6_name{i}", names).outlets("label6_hurt{i}", hurts);
  init(binding, "pop_bg6", "closeButton");

  const auto show = [&](size_t line, const RankRow& row) {
    names[line]->setText(row.name);
    hurts[line]->setText(std::to_string(row.hurt));
  };
  for (size_t i = 0; i < std::min(kPlaces, rows.size()); ++i) show(i, rows[i]);
  if (!rows.empty()) show(kPlaces, own);
}

}  // namespace client
