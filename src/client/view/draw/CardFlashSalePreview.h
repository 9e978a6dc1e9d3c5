#pragma once

#include <array>

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class TableView;
}  // namespace engine

namespace client {

// The week of one country's limited-time pools, a row a day from Sunday, the star of the day first; four
// tabs switch the country. A tap on a general opens its card.
class CardFlashSalePreview : public ModalPopup {
public:
  // On the screen that opened it, which it leaves with.
  static constexpr int kLayer = scene_z::kScreen;
  // A framed list popup's backdrop, and only its close button ends it.
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 200;
  // 1 to 4; anything else starts on the first.
  explicit CardFlashSalePreview(int startCountry = 1);

  bool tabControlOnClick(int index);
  int shownCountry() const { return _country; }

private:
  std::array<engine::Button*, 4> _tabs{};
  engine::TableView* _list = nullptr;
  int _country = 0;
  std::vector<int> _drops;
};

}  // namespace client
