#include "client/controller/collection/CardIllustratedController.h"

namespace client {

// The book leads only back to the city: it stands in the back stack as the city does, so that back, from
// the book or from a screen opened over it, goes home.
const ScreenDeclaration<CardIllustratedController, route::Collection> kCollectionScreen{{ViewType::home}};

}  // namespace client
