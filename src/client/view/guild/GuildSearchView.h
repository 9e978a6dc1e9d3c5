#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class EditBox;
class Label;
}  // namespace engine

namespace client {

// Finds a guild by its id among those that the client knows; nothing is asked of the server.
class GuildSearchView : public BaseView {
public:
  GuildSearchView();

  void searchHandler();

private:
  engine::EditBox* _field = nullptr;
  engine::Node* _result = nullptr;
  engine::Label *_tip = nullptr, *_rank = nullptr, *_info = nullptr;
};

}  // namespace client
