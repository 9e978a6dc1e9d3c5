#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "client/view/home/popup/DaySurpriseItem.h"

namespace engine {
class TableView;
}

namespace client {

// A list of one gift for each day under a banner: what the daily surprise and the festival gift share.
class DayGiftPopup : public ModalPopup, public DayGiftClaimer {
public:
  // It lies on the city.
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr float kGrowFrom = kFifthSize;

protected:
  DayGiftPopup(std::string name, const std::string& banner);

  void showItemList(std::vector<RewardList> days);
  const RewardList& giftOf(int index) const { return _bonusArray.at(index); }
  engine::TableView& tableView() const { return *_tableView; }
  // Floats gains that a model has applied, and stamps the row.
  void showGained(const GainedItems& gains);
  static void refuse(const std::string& reason);

private:
  virtual FetchState fetchStateOf(int index) const = 0;

  std::vector<RewardList> _bonusArray;
  engine::TableView* _tableView;
};

}  // namespace client
