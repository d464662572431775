#pragma once

namespace testsupport {

// Puts the stores that live for the whole process back as a new process finds them: the start-up
// steps, the server list, the server's clock, the scenes the player went through and the settings store. A test program
// runs many clients one after another in one process; each starts as the process's first.
void resetProcessState();

// Ends the client's game-server connection as the client stops. Closed by the client, it leaves
// nothing queued; left open, the server's closing it (the world stops after the client) would reach
// the next client of the process, whose login page would then show the connection lost.
void closeGameConnection();

}  // namespace testsupport
