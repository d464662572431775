#pragma once

#include <string>

class LoginPage;

namespace testsupport {

class UIDriver;

// The steps of the road from the start-up to the home page as a player walks them, for the tests
// and the headless tour. Each steps frames until its end holds and is false with the reason in the
// driver's lastError() when it does not.

// The loading scene while it reads the tables, its percentage on screen.
bool awaitLoadingTables(UIDriver& driver);

// The end of the start-up: the server list in, the login page on the loading scene, no reply of the
// start-up on its way any more and the start-up notice's alert answered; null when it does not come.
LoginPage* awaitLoginPage(UIDriver& driver);

// Registers a publisher account on the account pages: the account button, "New account", the
// e-mail and the password typed twice into the form's fields, "Create"; back on the login page
// with the new account shown.
bool registerAccount(UIDriver& driver, LoginPage* page, const std::string& email, const std::string& password);

// Logs in with a publisher account on the account page as a player does: the account row, the
// e-mail typed into its field and Return, which goes on to the password, the password typed and
// Return, "Log in"; back on the login page with the account shown.
bool logInOnAccountPage(UIDriver& driver, LoginPage* page, const std::string& email, const std::string& password);
// How many taps on the account row opened nothing in this process, each tapped again.
int lostAccountRowTaps();

// Taps the login page's enter button.
bool tapEnter(UIDriver& driver);

// The opening a new player is shown, its skip button tapped until hero selection opens.
bool awaitOpening(UIDriver& driver);
bool skipOpening(UIDriver& driver);

// Confirms the picked and named hero (see HeroSelectionSteps.h) and waits for its presentation.
bool confirmHero(UIDriver& driver);
// The presented hero taken away with a tap once it asks for one, and the home page it opens.
bool leaveHeroPresentation(UIDriver& driver);

// The home page with its layout, the player's name on its information bar, and the notice pad
// closed when it opens by itself.
bool awaitHomePage(UIDriver& driver);

// The notice pad, which opens by itself a moment after the home page once a run for a role past the
// guide and level 12, awaited and closed with its enter-game button (an alert still up answered
// first), then the seven-day gifts it leads on to closed as well; true at once when it does not come.
bool enterGameFromNoticePad(UIDriver& driver);

// The start-up over (the login page up, its notice answered, no waiting indicator left), then an
// empty scene in the loading scene's place, for a test that puts a page of its own on the screen.
bool awaitEmptyStage(UIDriver& driver);

// Whether the scene manager's current scene has this name.
bool currentSceneIs(const std::string& name);

}  // namespace testsupport
