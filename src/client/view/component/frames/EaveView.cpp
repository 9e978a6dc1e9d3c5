/*
 * Loads the roof's layout at the frame's width and the screen's height, binds its parts to the
 * members and hands its two buttons on to the delegate. Once it is loaded, arrange stacks what
 * lies beneath the roof from the top down, and can be called again whenever the tab menu or the
 * canvas changes height.
 */
#include "client/view/component/frames/EaveView.h"

#include "base/Files.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

Action pulse() {
  constexpr double kBeatSeconds = 0.15;
  constexpr double kRestSeconds = 3;
  const Action beat = sequence(scaleTo(kBeatSeconds, 1.15f, 1.1f), scaleTo(kBeatSeconds, 1));
  // One round lasts 3.6 seconds: two beats of 0.3 and the rest of 3.
  return repeatForever(sequence(beat, beat, delay(kRestSeconds)));
}

// Empty, without complaint, for a name that is no picture's.
SpriteFrame titlePicture(std::string_view name) {
  // The frame cache is asked without the "#", the file lookup with the name as given.
  const std::string_view frame = name.substr(name.starts_with('#') ? 1 : 0);
  if (FrameCache::Instance().hasFrame(frame)) return FrameCache::Instance().frame(frame);
  return base::Files::Instance().exists(std::string(name)) ? SpriteFrame(name) : SpriteFrame();
}

}  // namespace

EaveView::EaveView(float width) : BaseView("EaveView"), _frameWidth(width) {
  const Size frame{width, screenSize().height};
  engine::LayoutBinding binding(*this);
  binding.outlet("titleSprite", _title)
      .outlet("sprite_largebg", _largeBackground)
      .outlet("sprite_shortbg", _shortBackground)
      .outlet("spriteEmpty", _emptyPicture)
      .outlet("scale9spriteBoader", _border)
      .outlet("sizeContent", _sizeContent)
      .outlet("nodeContainer", _nodeContainer)
      .outlet("nodeListViewContainer", _listContainer)
      .outlet("btnHelp", _btnHelp)
      .outlet("btnBack", _btnBack)
      .on("backHandler",
          [this] {
            // The delegate is read at each press, so it may be set after construction or be
            // absent.
            if (getDelegate()) getDelegate()->onBackHandler();
          })
      .on("helpHandler", [this] {
        if (getDelegate()) getDelegate()->onHelpHandler();
      });
  Node* layout =
      addChild(engine::Layouts::Instance().load("EaveView.ccbi", binding.requireEveryOutlet(), frame));
  // The frame stands in the middle; what the screens lay on it keeps the whole screen.
  const float margin = (screenSize().width - width) / 2;
  layout->setPositionX(margin);
  // With a frame of 640 on a screen of 800 the layout moves right by 80, and the two containers
  // move back by 80.
  _listContainer->setPositionX(-margin);
  _nodeContainer->setPositionX(-margin);
  _btnHelp->run(pulse());
}

void EaveView::setTitleTextureName(const std::string& name) {
  _titleName = name;
  _title->setFrame(titlePicture(name));
}

void EaveView::arrange(float tabMenuHeight, float canvasHeight, float footClearance) {
  // Heights count upwards from the bottom. With a view of 1000, a roof of 100, tabs of 80 and a
  // canvas of 700, the canvas runs from 820 down to 120; a foot clearance of 20 takes the border
  // down to 100.
  const float canvasTop = size().height - getRoofHeight() - tabMenuHeight;
  _largeBackground->setVisible(tabMenuHeight > 0);
  _sizeContent->setSize({_frameWidth, _sizeContent->position().y - canvasTop});
  _border->setSize({_frameWidth, canvasHeight + footClearance});
  _border->setPositionY(canvasTop - canvasHeight - footClearance);
  _listContainer->setSize({screenSize().width, canvasHeight});
  _listContainer->setPositionY(canvasTop - canvasHeight);
  // Comes last, as it reads the border's new size and position.
  _emptyPicture->setPosition(_border->boundingBox().center());
}

}  // namespace client
