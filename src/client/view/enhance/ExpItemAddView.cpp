#include "client/view/enhance/ExpItemAddView.h"

#include <algorithm>
#include <string>

#include "client/config/AllConfig.h"
#include "client/view/component/card/DropItemView.h"
#include "config/item.pb.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kIconScale = 0.9f;
constexpr float kMinusBelow = 75;
constexpr float kSelectedAbove = 58;
constexpr int kExperienceOfOneUnit = 2;  // The third value of the item's bonus.
constexpr char kSelectedFont[] = "client/widget/words/card_name/number_skillup.fnt";

int64_t experienceOf(int configId) {
  const auto* row = AllConfig::item().find(configId);
  return row && row->bonus_size() > kExperienceOfOneUnit ? row->bonus(kExperienceOfOneUnit) : 0;
}

}  // namespace

ExpItemAddView::ExpItemAddView(int configId, int count, Reduce onReduce)
    : BaseView("ExpItemAddView"),
      _configId(configId),
      _count(count),
      _eachExp(experienceOf(configId)),
      _onReduce(std::move(onReduce)) {
  _icon = add<DropItemView>(configId, count);
  _icon->setScale(kIconScale);
  setSize(_icon->getContentSize());
  _icon->setPosition(size().center());
  _selectedLabel = add<BitmapLabel>("", kSelectedFont);
  _selectedLabel->setPosition({size().width / 2, size().height / 2 + kSelectedAbove});
  _minus = add<Button>(SpriteFrame("#shangzhen_jian0.png"), SpriteFrame("#shangzhen_jian2.png"),
                       SpriteFrame("#shangzhen_jian2.png"));
  _minus->setName("expItemMinus");
  _minus->setPosition({size().width / 2, size().height / 2 - kMinusBelow});
  _minus->setTouchPriority(-256);
  _minus->tapped.connect(this, [this](Button&) { _onReduce(*this); });
  setSelectedCount(0);
}

void ExpItemAddView::setSelectedCount(int count) {
  _selected = count;
  _minus->setVisible(count > 0);
  _selectedLabel->setText(count > 0 ? std::to_string(count) : std::string());
  showCount();
}

void ExpItemAddView::setCount(int count) {
  _count = count;
  showCount();
}

// The cells stand close to each other and the last close to the area's edge: the count keeps inside its icon.
// The popup lists the four items whether they are owned or not, so what is left is written even when it is
// one or none, which an icon elsewhere leaves blank: an item that is not owned must not look like one that
// is.
void ExpItemAddView::showCount() {
  const int left = std::max(_count - _selected, 0);
  _icon->setCount(left);
  if (left <= 1) _icon->setShowString(std::to_string(left));
  _icon->keepCountInside();
}

}  // namespace client
