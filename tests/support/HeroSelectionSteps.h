#pragma once

#include <string>

namespace testsupport {

class UIDriver;

// Hero selection as a new player goes through it, for the tests and the headless tour.

// Waits for the hero selection page, taps the avatar of the hero index (0 to 5: three heroines, then
// three heroes), rolls the dice and replaces the offered name with the typed one (backspaces, then
// the keys, then Done). False with the driver's error when a step fails.
bool pickHeroAndName(UIDriver& driver, int heroIndex, const std::string& name);

}  // namespace testsupport
