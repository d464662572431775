#pragma once

namespace testsupport {

// Puts the stores that live for the whole process back as a new process finds them: the start-up
// steps, the server list, the server's clock and the scenes the player went through. A test program runs many clients
// one after another in one process; each starts as the process's first.
void resetProcessState();

}  // namespace testsupport
