#pragma once

#include <span>

#include "base/Service.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class EditBox;
class Menu;
}  // namespace engine

namespace client {

// Small services that screens of every feature share.
class UIHelper : public base::Service<UIHelper> {
public:
  struct Faces {
    engine::SpriteFrame normal;
    engine::SpriteFrame selected;
    engine::SpriteFrame disabled;
  };
  struct MenuWithItem {
    std::shared_ptr<engine::Menu> menu;
    engine::Button* item;
  };
  struct EditOptions {
    std::string placeholder;
    float fontSize = 10;
    engine::Color color = engine::colors::kWhite;
    bool isPassword = false;
    size_t maxLength = 0;  // In characters; 0 is no limit.
  };

  // The first node whose box holds the point moved by `anchor` times the node's size. With the default a
  // node answers half its size down and to the left of its box, which suits one drawn about its origin.
  static engine::Node* getTouchedNode(std::span<engine::Node* const> nodes, engine::Vec2 point,
                                      engine::Vec2 anchor = {0.5, 0.5});

  static std::shared_ptr<engine::Button> ccMenuItemImageWithSprite(const Faces& faces,
                                                                   base::Callback<void()> onTap = {});
  static MenuWithItem ccMenuWithSprite(const Faces& faces, base::Callback<void()> onTap = {});

  // Puts an edit box in the place of a layout's input background. Null without a background.
  static std::shared_ptr<engine::EditBox> convertBgToEditBox(engine::Node* background,
                                                             const EditOptions& options);

  // Makes the first screenful of the next list that is filled fly in, from left and right in turn.
  static void setIsNeedScrollList(bool isNeeded) { Instance()._isNeedScrollList = isNeeded; }
  // For each row that is filled: `totalCount` rows show at once, of `totalCells`.
  static void showScrollListView(engine::Node& row, int index, int totalCount,
                                 std::optional<int> totalCells = {});

private:
  bool _isNeedScrollList = false;
};

// The scene's request spinner.
void _showLoading();
void _hideLoading();

}  // namespace client
