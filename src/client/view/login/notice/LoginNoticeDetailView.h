#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class RichLabel;
}

namespace client {

// The panel that shows the text of an opened title, drawn about its origin.
class LoginNoticeDetailView : public BaseView {
public:
  LoginNoticeDetailView();

  const std::string& getLabelText() const;
  // The panel takes the height of the text.
  void setLabelText(const std::string& markup);
  // With the margins above and below the text.
  engine::Size getContentSize() const { return _contentSize; }

private:
  void setContentSize(engine::Size textSize);

  engine::Node* _background;
  engine::RichLabel* _label;
  engine::Size _contentSize;
};

}  // namespace client
