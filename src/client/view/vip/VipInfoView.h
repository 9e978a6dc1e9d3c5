#pragma once

#include <string>
#include <vector>

#include "base/Weak.h"
#include "client/view/component/popup/ModalPopup.h"

namespace client {

class ShopBaseView;

// The ways of using VIP privileges, each with a button that leads to the screen where it is used. It opens
// over the shop, whose tabs it may switch.
class VipInfoView : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFifthSize;
  static constexpr int kPriority = -300;
  static constexpr int kListPriority = -301;

  struct Info {
    std::string title;
    std::string desc;
  };

  explicit VipInfoView(base::Weak<ShopBaseView> shop = nullptr);

  void gotoViewByVipInfoIdx(int row);
  const std::vector<Info>& infos() const { return _infoArray; }

protected:
  void onEnter() override;

private:
  void showInfoList();
  void openShopTab(int stripIndex);

  base::Weak<ShopBaseView> _delegate;
  std::vector<Info> _infoArray;
  engine::Node* _container = nullptr;
};

}  // namespace client
