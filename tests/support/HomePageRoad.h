#pragma once

#include <string>

struct ClientOptions;

namespace testsupport {

class UIDriver;

// An account of the demo world a player logs in with.
struct PlayerAccount {
    std::string email;
    std::string password;
};
// The demo player, at the start of the game's road.
PlayerAccount demoAccount();
// The world's veteran: the demo hero at level 50 with every function open.
PlayerAccount veteranAccount();
// The world's elder: the demo hero at level 60 without a clan.
PlayerAccount elderAccount();

// The one way an end-to-end test comes to the game: the assembled client started with the options
// (as on its command line), the start-up notice the demo world always sends awaited and answered
// (it takes every touch, and comes when its web answer does, which may be after the login page),
// the account logged in on the account page and the road to the home page walked as a player
// walks it (enterHomePageAs). False with the reason in the driver's lastError().
bool startAtHomePage(UIDriver& driver, const ClientOptions& options, const PlayerAccount& account = demoAccount());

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
// The same once the notice has come: steps until an alert shows and answers it.
bool awaitStartupNotice(UIDriver& driver);

}  // namespace testsupport
