#include "client/controller/collection/CardIllustratedController.h"

namespace client {

const ScreenDeclaration<CardIllustratedController, route::Collection> kCollectionScreen;

}  // namespace client
