#pragma once

#include "base/Callback.h"
#include "client/framework/Localization.h"
#include "client/model/item/Reward.h"
#include "engine/scene/Geometry.h"

namespace client {

// Short messages that float up over the running scene, fade, and remove themselves.
// For a finished text in one of the usual places, `prompts().toast` is enough.
class Toast {
public:
  using Action = base::Callback<void()>;

  static constexpr char kNumberFont[] = "img/client/widget/words/float_number/number.fnt";

  // A text beside an icon. Without an icon it is that of the item of this type and config id.
  struct IconNum {
    std::string text;
    IconId icon;
    int itemType = 0;
    int configId = 0;
    engine::Vec2 position;
    std::string font = kNumberFont;

    // "+" and the count.
    static IconNum of(const GainedItem& gain, engine::Vec2 position);
  };

  // The text hangs from the position, and is shown as it stands.
  static void showText(const std::string& text, engine::Vec2 position, Action onEnd = {});
  // The format may be a text key.
  template <class... Args>
  static void showString(const TextKey& format, engine::Vec2 position, const Args&... arguments) {
    showText(formatText(format, arguments...), position);
  }
  template <class... Args>
  static void showStringWithEndAction(const TextKey& format, engine::Vec2 position, Action onEnd,
                                      const Args&... arguments) {
    showText(formatText(format, arguments...), position, std::move(onEnd));
  }

  static void showIconNum(const IconNum& toast);
  static void showIconNumWithDelay(const IconNum& toast, double seconds);
  static void showStringNum(const std::string& text, engine::Vec2 position,
                            const std::string& font = kNumberFont);
  static void showIcon(const std::string& picture, engine::Vec2 position);
};

}  // namespace client
