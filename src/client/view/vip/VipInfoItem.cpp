/*
 * Builds one row of the VIP list with a title, a rich text description and a button, whose press
 * it passes on to a VipInfoView together with the row's index.
 */
#include "client/view/vip/VipInfoItem.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/view/vip/VipInfoView.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr Color kTitleColor{255, 234, 0};
constexpr Color kDescColor{69, 20, 1};
constexpr float kDescFont = 20;

}  // namespace

VipInfoItem::VipInfoItem(std::optional<int> parity) : Node(kSize) {
  Node* firstBackground = nullptr;
  Node* secondBackground = nullptr;
  LayoutBinding binding(*this, "VipInfoItemCCB");
  binding.outlet("node_desc", _desc)
      .outlet("label_title", _title)
      .outlet("sprite9_bg1", firstBackground)
      .outlet("sprite9_bg2", secondBackground)
      .outlet("bn_chakan", _go)
      .on("gotoCallback", this, &VipInfoItem::gotoCallback);
  addChild(Layouts::Instance().load("VipInfoItem.ccbi", binding.requireEveryOutlet()));
  // Only 1 or no value picks the first background. The argument must be a parity and not a row
  // index, as 3 would pick the second.
  const bool isOdd = parity.value_or(1) == 1;
  firstBackground->setVisible(isOdd);
  secondBackground->setVisible(!isOdd);
}

void VipInfoItem::setTitle(const std::string* title) {
  if (!title) return;
  // The layout's own label is emptied and serves as the model for the size, anchor and place of an
  // outlined one, which is made at the first title and reused for later ones.
  _title->setText("");
  if (!_outlinedTitle) {
    _outlinedTitle = _title->parent()->add<Label>("", _title->fontSize(), kTitleColor);
    _outlinedTitle->setOutline(colors::kBlack, 2);
    _outlinedTitle->setAnchor(_title->anchor());
    _outlinedTitle->setPosition(_title->position());
  }
  _outlinedTitle->setText(*title);
}

void VipInfoItem::setDescString(const std::string* markup) {
  if (!markup) return;
  auto* label = _desc->add<RichLabel>(*markup, kDescFont, _desc->size());
  label->setColor(kDescColor);
  label->setPosition(0, _desc->size().height);
}

void VipInfoItem::setBtnPriority(int priority) { _go->setTouchPriority(priority); }

void VipInfoItem::gotoCallback() {
  _playSnd(SFX_CLICK);
  // With no popup behind _delegate the press makes its sound and does nothing more.
  if (VipInfoView* popup = _delegate.get()) popup->gotoViewByVipInfoIdx(_index);
}

}  // namespace client
