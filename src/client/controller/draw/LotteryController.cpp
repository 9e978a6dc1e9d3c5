/*
 * Declares the draw hall's screen under the lottery view type, without view data.
 */
#include "client/controller/draw/LotteryController.h"

namespace client {

const ScreenDeclaration<LotteryController, route::Lottery> kLotteryScreen{{ViewType::lottery}};

}  // namespace client
