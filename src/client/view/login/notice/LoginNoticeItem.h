#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class Label;
}

namespace client {

// One title bar of the notice board, anchored at its centre.
class LoginNoticeItem : public BaseView {
public:
  // The index counts from 1, at the bottom of the page.
  explicit LoginNoticeItem(int index);

  int getIndex() const { return _index; }
  const std::string& getState() const { return _state; }
  void setState(std::string state);
  bool getIsHot() const { return _hotBadge->isVisible(); }
  void setIsHot(bool isHot) { _hotBadge->setVisible(isHot); }
  bool getIsOpened() const { return _isOpened; }
  void setIsOpened(bool isOpened) { _isOpened = isOpened; }
  const std::string& getLabelText() const;
  void setLabelText(const std::string& text);

private:
  engine::Node* addBadge(const char* frame);

  int _index;
  std::string _state;
  bool _isOpened = false;
  engine::Node* _hotBadge;
  engine::Node* _newBadge;
  engine::Label* _label;
};

}  // namespace client
