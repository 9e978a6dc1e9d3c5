#pragma once

#include <functional>
#include <memory>

#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/soul/CardSoulPage.h"

namespace client {

// The card-soul screen: the tab strip of soul store, refine cards, refine chips and rebirth, and the page
// of the tab on show. Showing a tab clears the selections of the others.
class CardSoulBaseView : public ViewWithEave {
public:
  // The soul store's page is made by the store's own code, which registers it here.
  using StorePage = std::function<std::shared_ptr<CardSoulPage>(engine::Size canvas)>;
  static void setStorePage(StorePage make);

  explicit CardSoulBaseView(base::Weak<CardSoulHost> host);

  bool tabControlOnClick(int index) override;
  void onHelpHandler() override;
  // False when nothing changed.
  bool showView(CardSoulMenu tab);
  void showShopMenuTips(CardSoulMenu tab);

  CardSoulPage* currentPage() const { return _page.get(); }

protected:
  void onEnter() override;

private:
  std::shared_ptr<CardSoulPage> makePage(CardSoulMenu tab);

  base::Weak<CardSoulHost> _host;
  base::Weak<CardSoulPage> _page;
};

}  // namespace client
