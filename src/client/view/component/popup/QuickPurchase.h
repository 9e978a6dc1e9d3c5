#pragma once

#include "engine/scene/Node.h"
#include "schema/Messages.h"

namespace client {

class MessageBox;
class ShopItem;

// Works the dialog that uses one item, buying it first if need be. It is an unseen child of that dialog.
class QuickPurchase : public engine::Node {
public:
  static void open(std::shared_ptr<ShopItem> item);

  explicit QuickPurchase(std::shared_ptr<ShopItem> item) : _item(std::move(item)) {}

private:
  bool isBuff() const;
  std::string hint() const;
  void begin(MessageBox& dialog);
  void arrangeForBuff();
  void showIcon();
  void refresh();
  void showCount(int count);

  void buy();
  void use();
  void onBuyResult(const proto::PlayerBuyFormStoreResultS2C& reply);
  void onUseResult(const proto::UseItemResultS2C& reply);

  std::shared_ptr<ShopItem> _item;
  MessageBox* _dialog = nullptr;
  int64_t _shownPrice = 0;
  int _shownCount = -1;
};

}  // namespace client
