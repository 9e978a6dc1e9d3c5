#pragma once

#include "client/model/account/LoginNews.h"
#include "client/view/component/BaseView.h"

namespace client {

// The board with the game's news, fetched as it opens:
// `runningScene().addChildView(make<LoginNoticeView>())`.
class LoginNoticeView : public BaseView {
public:
  LoginNoticeView();

private:
  void onEnter() override;
  void onExit() override;
  void giveUp();
  void onAnswer(const LoginNotices::Pages& pages);
  void addEnterButton();
  void buildPicList(const std::vector<NewsPage>& pages);

  engine::Timer _timeOut;
};

}  // namespace client
