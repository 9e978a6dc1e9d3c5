#pragma once

#include "client/view/component/BaseView.h"
#include "schema/Messages.h"

namespace engine {
class EditBox;
}

namespace client {

// Where a new player takes a nickname, typed or suggested by the server.
class CreatePlayerNameView : public BaseView {
public:
  CreatePlayerNameView();

private:
  void confirmBtnCallBack();
  void onRandomName(const proto::PlayerQueryRndNameS2C& reply);
  void onBindResult(const proto::BindGameNickNameResult& reply);

  engine::EditBox* _fieldUserName = nullptr;
};

}  // namespace client
