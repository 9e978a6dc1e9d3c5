#pragma once

#include <memory>

#include "client/view/component/BaseView.h"

namespace client {

class HomeController;

// The home screen: the city, with the player's header, the shortcuts and the activity list over it.
// It takes no touch in its first second, and then opens whatever is due.
class HomeView : public BaseView, public WithDelegate<HomeController> {
public:
  HomeView();
  ~HomeView() override;

  // Brings the building with that guide component id to the middle of the screen.
  void scrollToMenu(int componentId);
  void updateMenuTips();

protected:
  void onEnter() override;
  void onExit() override;

private:
  struct Parts;

  void observe();
  void finishEntry();
  void triggerNewBird();
  bool showActivityPop();
  void reopenPanel();
  void systomRefresh();

  std::unique_ptr<Parts> _parts;
  base::Weak<engine::Node> _entryMask;
};

}  // namespace client
