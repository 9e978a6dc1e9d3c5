/*
 * Lets the player tick one choice at most and passes it to the callback on confirmation, with
 * ChoiceMarks keeping the ticks.
 */
#include "client/view/component/popup/FilterPopup.h"

#include "client/framework/Localization.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;

std::shared_ptr<FilterPopup> PopupView::createFilterPopup(base::Callback<void(int)> onConfirm) {
  return make<FilterPopup>(std::move(onConfirm));
}

FilterPopup::FilterPopup(base::Callback<void(int)> onConfirm)
    : PopupView("FilterPopup", PopupType::FILTER_ITEMS), _confirmCallback(std::move(onConfirm)) {
  // Choices 1 to 5 are star grades and get a numbered label; the sixth, the experience cards, has
  // none here.
  std::array<Label*, kExpCards - 1> grades{};
  engine::LayoutBinding binding(*this);
  binding.outlet("node4_expFilter", _expFilter)
      .outlets("label4_star{i}", grades)
      .on("pop4Confirm", this, &FilterPopup::pop4Confirm);
  _choices.bind(binding, "pop4Selected{i}", "pop4Callback");
  init(binding, "pop_bg4", "pop4Confirm");

  for (int stars = 1; Label * label : grades) label->setText(_tr("pop_star_%{count}", {{"count", stars++}}));
  growIn();
}

void FilterPopup::pop4Confirm() {
  close();
  // Gives 1 to 6, or -1 if nothing is ticked, which includes a choice tapped twice.
  _confirmCallback(_choices.chosen().value_or(kNoChoice));
}

}  // namespace client
