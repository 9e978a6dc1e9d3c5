#pragma once

#include <utility>

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/manager/GuideManager.h"
#include "client/model/Routes.h"

namespace client {

class HomeView;

// One visit to the home city.
class HomeController : public BaseController, public GuidedCity {
public:
  void enter(const route::Home& route);
  void exit() override;
  void scrollToMenu(int componentId) override;

  // Null once the screen has been left.
  HomeView* getHomeView() const { return _homeView.get(); }
  // The popup that the way back asked for; it is given out once.
  route::Home::Panel takePanel() { return std::exchange(_panel, route::Home::Panel::None); }

  void dispTaskView();
  void enterPlaystates(int index);

private:
  void displayHomeView();

  base::Weak<HomeView> _homeView;
  route::Home::Panel _panel = route::Home::Panel::None;
};

}  // namespace client
