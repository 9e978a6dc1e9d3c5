#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "client/view/home/popup/RequestMask.h"
#include "schema/Messages.h"

namespace engine {
class Button;
}
namespace Trelvonic::Protocol {
class PlayerSummary;
}

namespace client {

class Home;

// Yesterday's top recharger, whom the others praise for a reward and who claims a bonus for their praises.
class RechargeTopView : public ModalPopup {
public:
  static constexpr float kGrowFrom = kFullSize;

  explicit RechargeTopView(int priority = PRIORITY);

  // It has no close button; the back key ends it as a touch beside it does.
  bool closeByBackKey() override;

private:
  void closeOnTouchOutside(engine::Node& background);
  void showInfo();
  void updateInfo();
  void showPlayer(const proto::PlayerSummary& top, int praises);
  void showLine(const char* holderName, const std::string& text);
  void ask(void (Home::*request)());
  template <class Reply>
  void onResult(const Reply& reply, engine::Button& tapped);
  void rechargeCallback();

  engine::Layout* _layout;
  engine::Button* _bnPraise = nullptr;
  engine::Button* _bnFetch = nullptr;
  RequestMask _requestMask;
};

}  // namespace client
