// The test that comes before every purchase over the network.
#pragma once

namespace velmora {

/// When the device says that it is offline, tells the player so in a box of that height and answers false.
bool requireConnection(int messageHeight);

}  // namespace velmora
