#pragma once

#include <vector>

#include "client/view/component/BaseView.h"

namespace client {

// One country's tile in the limited-time hall: the star of the day's portrait, name and country, and the
// button that opens the country's draw.
class CardFlashSaleItem : public BaseView {
public:
  explicit CardFlashSaleItem(int starId);

  void setUnits(std::vector<int> units) { _units = std::move(units); }
  const std::vector<int>& getUnits() const { return _units; }

  // One whole character to a line, whatever their lengths in bytes.
  static std::string verticalName(std::string_view name);

private:
  void recruitHandler();

  std::vector<int> _units;
};

}  // namespace client
