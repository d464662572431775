#pragma once

// The re-login reset: closes the game-server connection, stops the keep-alive and empties the
// stores of the previous login, in a fixed order. The clock, the recovery count-downs, the clan
// technologies, the friends, the local settings and the tables stay.
void resetGameData();
