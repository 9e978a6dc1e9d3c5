#pragma once

#include "base/Weak.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace client {

class CardSoulShopHost;
class CardSoulShopView;

// The VIP store: a framed screen whose one page is the store, counting down to its closing.
class VipShopView : public ViewWithEave {
public:
  explicit VipShopView(base::Weak<CardSoulShopHost> host);

  void onHelpHandler() override {}
  bool tabControlOnClick(int index) override;
  CardSoulShopView& page() const { return *_page; }

protected:
  void onEnter() override;

private:
  base::Weak<CardSoulShopHost> _host;
  CardSoulShopView* _page = nullptr;
};

}  // namespace client
