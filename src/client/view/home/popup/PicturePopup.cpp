/*
 * Builds a popup around a single sprite: the picture is centred, made the popup's board and given
 * a close button as its child, so the button's position is relative to the picture.
 */
#include "client/view/home/popup/PicturePopup.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBackdropOpacity = 200;
constexpr int kCloseZ = 20;

}  // namespace

PicturePopup::PicturePopup(std::string name, SpriteFrame picture, Vec2 closeInset, bool closesOnOutsideTap)
    : ModalPopup(std::move(name), kPriority), _picture(content().add<Sprite>(std::move(picture))) {
  setMaskColorAndOpacity(colors::kBlack, kBackdropOpacity);
  _picture->setPosition(screenCenter());
  setBoard(*_picture);
  if (!closesOnOutsideTap) letTouchesPass();

  auto* button =
      _picture->addChild(make<Button>("#pop_zhongqiu_close0.png", "#pop_zhongqiu_close1.png"), kCloseZ);
  button->setName("bn_close");
  // A 600 by 800 picture with an inset of {40, 20} gets its button at (560, 780).
  button->setPosition(Vec2(_picture->size().width, _picture->size().height) - closeInset);
  button->setTouchPriority(kPriority - 1);
  button->tapped.connect(this, [this] { close(); });
  setCloseButton(*button);
}

}  // namespace client
