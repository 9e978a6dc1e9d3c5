#pragma once

namespace client {

class MessageBox;

// The dialogs that screens of every feature open when the player lacks something.
namespace Common {

// Offers to use one of the item, or to buy one from the collection store and use it at once.
void CommonFastBuy(int configId);
void CommonFastBuySpirit();
void CommonFastBuyToken();
// Offers to go to the recharge page.
MessageBox& Jump4AddMoney();

}  // namespace Common
}  // namespace client
