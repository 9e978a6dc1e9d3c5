#pragma once

namespace client {

class ControllerFactory;

// Tells the factory of every controller and the routes that lead into it.
void addScreens(ControllerFactory& factory);

}  // namespace client
