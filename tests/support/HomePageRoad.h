#pragma once

#include <string>

namespace testsupport {

class UIDriver;

// The road to the home page of the demo player as a player walks it: the loading scene's start-up up
// to its login page (the start-up notice answered), the login on the account page typed as a player
// types it, the enter button, the token, the game server, the demo role and the home page the
// loading scene opens when the task list of the initial burst is in. False with the reason in the
// driver's lastError().
bool enterHomePage(UIDriver& driver);
// The same road for another account of the world.
bool enterHomePageAs(UIDriver& driver, const std::string& email, const std::string& password);

// The start-up notice's alert, which takes every touch until it is answered, answered with its
// first button; true once no alert is up.
bool answerStartupNotice(UIDriver& driver);

}  // namespace testsupport
