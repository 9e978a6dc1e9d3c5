#pragma once

#include <string>

#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

// Tells where a card or an item is to be had, and leads there. The caller adds it; it closes itself.
class ItemSourceView : public BaseView {
public:
  static constexpr int kDefaultPriority = -300;

  explicit ItemSourceView(int configId, int priority = kDefaultPriority);

  void showTipView(int configId);

private:
  void showName(const std::string& name, int rarity);
  void sourceCallback();
  void combineCallback();
  void buildSourceList();
  bool isOutside(engine::Vec2 point) const;

  int _configId = 0;
  int _priority;
  float _startX = 0;
  bool _isSourceShown = false;
  engine::Node* _nodeTip = nullptr;
  engine::Node* _nodeOption = nullptr;
  engine::Node* _nodeSource = nullptr;
  engine::Node* _nodeContainer = nullptr;
  engine::Node* _noSource = nullptr;
  engine::Label* _itemName = nullptr;
  engine::Button* _combine = nullptr;
};

}  // namespace client
