/*
 * Declares the flash-sale route's screen and gives it no view type.
 */
#include "client/controller/draw/CardFlashSaleController.h"

namespace client {

const ScreenDeclaration<CardFlashSaleController, route::FlashSale> kCardFlashSaleScreen;

}  // namespace client
