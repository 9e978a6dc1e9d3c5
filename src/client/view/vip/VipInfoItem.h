#pragma once

#include <optional>
#include <string>

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

class VipInfoView;

// One way of using VIP privileges: its title, what it gives, and the button that leads there.
class VipInfoItem : public engine::Node {
public:
  static constexpr engine::Size kSize{540, 120};

  // Rows alternate their backgrounds by parity; row 0 takes the second.
  explicit VipInfoItem(std::optional<int> parity);

  void setDelegate(base::Weak<VipInfoView> popup) { _delegate = std::move(popup); }
  void setIdx(int row) { _index = row; }
  int getIdx() const { return _index; }
  void setTitle(const std::string* title);
  void setDescString(const std::string* markup);
  void setBtnPriority(int priority);

private:
  void gotoCallback();

  int _index = 0;
  base::Weak<VipInfoView> _delegate;
  engine::Node* _desc = nullptr;
  engine::Label *_title = nullptr, *_outlinedTitle = nullptr;
  engine::Button* _go = nullptr;
};

}  // namespace client
