#pragma once

#include "client/model/account/LoginNews.h"
#include "client/view/component/BaseView.h"

namespace shell {
struct HttpResponse;
}

namespace client {

// The board with the game's news, which it fetches itself:
// `runningScene().addChildView(make<LoginNoticeView>())`.
class LoginNoticeView : public BaseView {
public:
  LoginNoticeView();

private:
  void onEnter() override;
  void onExit() override;
  void giveUp();
  void onAnswer(const shell::HttpResponse& answer);
  void addEnterButton();
  void buildPicList(const std::vector<NewsPage>& pages);

  engine::Timer _timeOut;
  bool _isWaiting = false;
};

}  // namespace client
