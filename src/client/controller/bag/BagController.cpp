#include "client/controller/bag/BagController.h"

namespace client {

// Going back to the bag opens it on its items, whichever tab was shown.
const ScreenDeclaration<BagController, route::Bag> kBagScreen{{ViewType::bag}};

}  // namespace client
