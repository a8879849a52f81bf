// The stand-in server inside the game, for a run that names no other. It lasts as long as the application.
#pragma once

namespace velmora {

/// Starts it unless the launch options name a server, and puts its address and secret into them. Where it cannot start
/// the game plays offline.
void startEmbeddedServer();

}  // namespace velmora
