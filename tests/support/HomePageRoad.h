#pragma once

#include <string>

namespace testsupport {

class UIDriver;

// The road to the home page as far as the client walks it now: the loading scene's tables read and
// its login page up, the dispatcher on the network with the game server's frame key, the demo
// account logged in through the login handler, and the home page the loading scene opens when the
// task list of the initial burst is in. False with the reason in the driver's lastError().
bool enterHomePage(UIDriver& driver, const std::string& frameKey);

// The tour's stop on the home page: reached as above, the player's name on the bar awaited, and
// "homepage.png" left in the screenshot directory.
bool tourHomePage(UIDriver& driver, const std::string& frameKey, const std::string& screenshots);

}  // namespace testsupport
