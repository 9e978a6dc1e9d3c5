/*
 * Finds touched nodes, builds image buttons, swaps input backgrounds for edit boxes and slides
 * list rows in. The slide hangs on one flag shared by all lists: it is raised before a list is
 * filled, read by each row, and lowered by the last row of the first screenful.
 */
#include "client/helper/UIHelper.h"

#include "client/model/Prompts.h"
#include "engine/action/Actions.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"

namespace client {
using namespace engine;
namespace {

constexpr float kSlideDistance = 800;
constexpr double kSlideDelay = 0.1;
constexpr double kSlideSecondsPerRow = 0.05;

}  // namespace

Node* UIHelper::getTouchedNode(std::span<Node* const> nodes, Vec2 point, Vec2 anchor) {
  for (Node* node : nodes) {
    // The box is compared in the parent's coordinates, so a node without a parent cannot be hit.
    if (!node || !node->parent()) continue;
    const Vec2 shifted = point + Vec2{node->size().width * anchor.x, node->size().height * anchor.y};
    if (node->boundingBox().contains(node->parent()->toLocal(shifted))) return node;
  }
  return nullptr;
}

std::shared_ptr<Button> UIHelper::ccMenuItemImageWithSprite(const Faces& faces,
                                                            base::Callback<void()> onTap) {
  auto item = make<Button>(faces.normal, faces.selected, faces.disabled);
  item->tapped.connect(item.get(), std::move(onTap));
  return item;
}

UIHelper::MenuWithItem UIHelper::ccMenuWithSprite(const Faces& faces, base::Callback<void()> onTap) {
  auto menu = make<Menu>();
  return {menu, menu->addChild(ccMenuItemImageWithSprite(faces, std::move(onTap)))};
}

std::shared_ptr<EditBox> UIHelper::convertBgToEditBox(Node* background, const EditOptions& options) {
  if (!background) return nullptr;
  // Noted before the box receives the background, so the box lands in the old place whatever
  // becomes of the background.
  Node* parent = background->parent();
  const Vec2 position = background->position();

  auto box = make<EditBox>(background->size(), background->shared_from_this());
  box->setAnchor({0, 0});
  box->setPosition(position);
  box->setPlaceholder(options.placeholder);
  box->setFontSize(options.fontSize);
  box->setTextColor(options.color);
  box->setMaxLength(options.maxLength);
  box->setPassword(options.isPassword);
  if (parent) parent->addChild(box);
  return box;
}

void UIHelper::showScrollListView(Node& row, int index, int totalCount, std::optional<int> totalCells) {
  if (!Instance()._isNeedScrollList || index >= totalCount) return;
  row.setPosition(index % 2 == 0 ? -kSlideDistance : kSlideDistance, 0);
  // Later rows move for longer and so settle one after another: row 0 takes 0.05 seconds, row 3
  // takes 0.2.
  row.run(sequence(delay(kSlideDelay), moveTo(kSlideSecondsPerRow * (index + 1), {0, 0})));
  // The smaller count decides: with 6 rows showing but 4 cells, index 3 lowers the flag. Otherwise
  // a short list would leave it up for the next one.
  if (index + 1 >= std::min(totalCount, totalCells.value_or(totalCount))) setIsNeedScrollList(false);
}

void _showLoading() { prompts().showLoading(); }

void _hideLoading() { prompts().hideLoading(); }

}  // namespace client
