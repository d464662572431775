#pragma once

#include <ctime>

namespace devserver {

// The time of day the world's rules reckon with (cool-downs, shields, the server's time sent at the
// login): the machine's, or the one a test plays the client on, so that the world and the client
// count the same seconds however fast the machine steps the frames.
std::time_t worldNow();
// Null goes back to the machine's time.
void setWorldClock(std::time_t (*clock)());

}  // namespace devserver
