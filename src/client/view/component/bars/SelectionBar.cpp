/*
 * Shows either the scene's bottom menu or the bar, and starts the slide only if the bar was
 * hidden, so repeated calls with something chosen do not restart it.
 */
#include "client/view/component/bars/SelectionBar.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr double kRiseSeconds = 0.6;

}  // namespace

bool raiseSelectionBar(Node& bar, bool anyChosen) {
  if (!anyChosen) {
    runningScene().setBottomVisible(true);
    // Ends a rise still under way, so that it does not go on moving the hidden bar.
    bar.stopAllActions();
    bar.setVisible(false);
    return false;
  }
  runningScene().setBottomVisible(false);
  if (bar.isVisible()) return true;
  const float x = (screenSize().width - bar.size().width) / 2;
  bar.setPosition(x, -bar.size().height);
  bar.setVisible(true);
  bar.run(easeExponentialOut(moveTo(kRiseSeconds, {x, 0})));
  return true;
}

}  // namespace client
