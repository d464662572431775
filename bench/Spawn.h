#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// Starts the program args[0] with its standard output on outputFd (/dev/null when negative) and
// its standard error on /dev/null; the child's pid, or -1 when it cannot start.
pid_t spawnProgram(std::vector<std::string> args, int outputFd);

}  // namespace bench
