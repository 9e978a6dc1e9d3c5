/*
 * Declares the card bag's screen and keeps in its view data whether the equipment list was asked
 * for.
 */
#include "client/controller/card_bag/CardBagController.h"

namespace client {

const ScreenDeclaration<CardBagController, route::CardBag> kCardBagScreen{
    {ViewType::card_bag, [](const route::CardBag& bag) { return ViewData{.flag = bag.equipment}; }}};

}  // namespace client
